/*
 * Compares the save file's write failure with `_failing` on each update and acts on the change
 * between them, so text and sound come once per spell. The reason shown is the one that began the
 * spell, even if a later error differs.
 */
#include "game/server/saves/ui/SaveNotice.h"

#include <cerrno>

#include "core/async/Wait.h"
#include "engine/ui/Label.h"
#include "game/framework/sound/AudioCommands.h"
#include "platform/SaveFile.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SaveNotice);

void SaveNotice::Describe(Fields& fields) {
    fields("notice", notice);
    fields("message", message);
    fields("failedAudio", failedAudio);
    fields("recoveredAudio", recoveredAudio);
}

const char* SaveNotice::ReasonKey(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Saves/DiskFull";
        case EACCES:
        case EPERM:
        case EROFS:
            return "Saves/NoAccess";
        default:
            return "Saves/WriteFailed";
    }
}

void SaveNotice::OnUpdate() {
    const std::optional<int>& failure = SaveFile::Current().WriteFailure();
    if (failure && !_failing) {
        _failing = true;
        // Ends a countdown left from the last recovery, which would otherwise run on in the branch
        // below and hide this failure's strip after at most four seconds.
        _recoveredLeft = {};
        Show(Translate("Saves/CannotSave", Translate(ReasonKey(*failure))), failedAudio);
    } else if (!failure && _failing) {
        _failing = false;
        _recoveredLeft = RecoveredTime;
        Show(Translate("Saves/SavedAgain"), recoveredAudio);
    } else if (_recoveredLeft > Seconds{}) {
        _recoveredLeft -= DeltaTime();
        // The update that uses up the time also hides the strip, and later ones skip this branch.
        notice->SetActive(_recoveredLeft > Seconds{});
    }
}

void SaveNotice::Show(const std::string& text, const AudioClip& sound) {
    message->SetText(text);
    notice->SetActive(true);
    AudioCommands::Play(sound);
}

}  // namespace hollyfen
