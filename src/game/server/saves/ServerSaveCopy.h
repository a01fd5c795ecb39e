#pragma once

#include <optional>

#include "core/async/Owner.h"
#include "core/async/Task.h"
#include "core/async/Worker.h"
#include "game/framework/GameManagerReference.h"
#include "game/server/saves/SaveContainer.h"
#include "platform/SaveFile.h"

namespace hollyfen {

class NakamaServer;

/// The copy of the save in the player's storage on the game server. It may be all that is left of a player's
/// progress, so it is never written over unseen.
class ServerSaveCopy final : public Owner {
public:
    /// For the comparison with the local save, which then has the say: uploads are free from here on. An absent or
    /// undecodable copy is an empty container, and so is one that could not be read, which stays protected.
    Task<SaveContainer> ReadForComparison();
    bool IsUnread() const { return _state == State::Unread; }

    /// One upload runs at a time, and the newest of those asked for meanwhile follows it. `saveTime` is the one in the
    /// bytes.
    void Upload(SaveFile::Bytes bytes, DateTime saveTime);

    /// Whether the copy is the last one that this device put there, so that the local save can only have gone on from
    /// it, however long ago it was made.
    static bool IsOwnLastUpload(const SaveContainer& copy);
    /// For a game that starts without the file, which has gone on from nothing.
    static void ForgetOwnUploads();

    /// Waits for an upload under way, which would otherwise bring the copy back.
    Task<> Delete();

private:
    enum class State {
        Unread,
        Replaceable,
        /// Found in mid-play to be further on than this game. It is kept for the choice at the next start.
        Ahead,
    };

    /// None when the server could not be asked.
    Task<std::optional<SaveContainer>> Read();
    Task<> UploadWhileWaiting();
    Task<bool> MayReplaceWith(SaveFile::Bytes bytes);

    GameManagerReference<NakamaServer> _server;
    State _state = State::Unread;
    SaveFile::Bytes _waiting;
    DateTime _waitingSaveTime;
    Task<> _uploading;
    Worker _encoder;
};

}  // namespace hollyfen
