/*
 * Shows the stored name and avatar at once, then lets the server's account replace them unless the
 * player has been quicker. Edits are stored on the device, announced by signal and sent to the
 * server through UpdateAccount, which builds its request from _username and _avatarName. Both
 * members must therefore hold the new value before it is called. SendAccountUpdate runs apart from
 * the view and reports a replaced name through UserNameChangedSignal, which the views listen to.
 */
#include "game/startup/ui/profile/PlayerProfileView.h"

#include <utility>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/math/Random.h"
#include "core/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/common/PlainName.h"
#include "game/common/ProfileSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/server/NakamaServer.h"
#include "game/startup/PlayerProfile.h"
#include "game/startup/StartupWindows.h"
#include "platform/server/ServerErrors.h"

namespace hollyfen {
namespace {

// Judges single characters as they are entered, so spaces, punctuation and accented letters are
// kept out. The length is checked in SaveUsername.
bool ValidateUsername(char32_t character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') || Utf8::IsDigit(character);
}

/// The profile is kept on the device as well, so a failure costs nothing. A name that the server refuses, most likely
/// because another player has it, gives way to the account's own, and the rest of the update still goes.
Task<> SendAccountUpdate(NakamaServer& server, ApiAccountUpdate update) {
    // C++ allows no co_await inside a catch handler, so the handler only leaves this note and the
    // second attempt follows after it.
    bool nameRefused = false;
    try {
        co_await server.UpdateAccountAsync(update);
    } catch (const ApiError& error) {
        Log::Warning("[PlayerProfileView] The account was not updated: {}", error.what());
        // An update without a name cannot have had its name refused, so it is not tried again.
        nameRefused = update.username.has_value();
    } catch (const Error& error) {
        Log::Warning("[PlayerProfileView] The account was not updated: {}", error.what());
    }
    if (!nameRefused) {
        co_return;
    }
    try {
        update.username.reset();
        // With the name gone, an update without an avatar would be empty, so only the account's
        // own name is fetched.
        if (update.avatarUrl) {
            co_await server.UpdateAccountAsync(update);
        }
        if (const auto account = co_await server.GetAccountAsync()) {
            PlayerProfile::TakeAccountUsername(account->user.username);
            Signals::Fire(UserNameChangedSignal{account->user.username});
        }
    } catch (const Error& error) {
        Log::Warning("[PlayerProfileView] The account was not updated: {}", error.what());
    }
}

}  // namespace

HOLLYFEN_COMPONENT(PlayerProfileView);

void PlayerProfileView::Describe(Fields& fields) {
    fields("changeUsernameButton", changeUsernameButton);
    fields("usernameInputField", usernameInputField);
    fields("usernameText", usernameText);
    fields("changeAvatarButton", changeAvatarButton);
    fields("avatarIcon", avatarIcon);
    fields("avatarAtlas", avatarAtlas);
}

void PlayerProfileView::OnStarted() {
    TryLoadAccountInfo();
    if (changeUsernameButton) {
        // The field stays locked until the change button is pressed; SaveUsername locks it again.
        usernameInputField->SetReadOnly(true);
        changeUsernameButton->onClick.Add(*this, &PlayerProfileView::EditUsername);
    }
    // _avatarName is read at the time of the tap, so the window marks the present avatar even
    // after several changes. Its choice comes back as ChangeAvatarSignal.
    changeAvatarButton->onClick.Add(
        *this, [this] { GetManager<IWindowManager>().Open(WindowsList::AvatarsWindow, {_avatarName}); });
    usernameInputField->SetFilter(ValidateUsername);
    usernameInputField->onEndEdit.Add(*this, &PlayerProfileView::SaveUsername);
    Signals::Subscribe<ChangeAvatarSignal>(*this, &PlayerProfileView::SaveAvatar);
    // Every view follows a rename, or another would write the old name back into the account.
    Signals::Subscribe<UserNameChangedSignal>(*this, [this](const UserNameChangedSignal& signal) {
        // Marks renames made in other views too, so a late account reply cannot bring the old name
        // back in this one.
        _nameEdited = true;
        ShowUsername(signal.value);
    });
}

Task<> PlayerProfileView::TryLoadAccountInfo() {
    ShowUsername(PlayerProfile::Username(DefaultUsername));
    const auto storedAvatar = PlayerProfile::Avatar();
    // The name is set before the server is asked, since OnInfoCollected may send it to an account
    // that has no avatar.
    _avatarName = storedAvatar ? *storedAvatar : ChooseRandomAvatar();
    avatarIcon->SetSprite(avatarAtlas.Find(_avatarName));

    if (_nakamaServer) {
        if (const auto account = co_await _nakamaServer->GetAccountAsync()) {
            OnInfoCollected(account->user);
        }
    }
}

void PlayerProfileView::OnInfoCollected(const ApiUser& user) {
    // A focused field is left alone, or the reply would wipe out what the player is typing.
    if (!user.username.empty() && !_nameEdited && !usernameInputField->IsFocused()) {
        ShowUsername(user.username);
    }
    // A name that the atlas does not know gives no sprite, and the avatar shown so far stays.
    if (const Sprite avatar = avatarAtlas.Find(user.avatarUrl); avatar && !_avatarEdited) {
        avatarIcon->SetSprite(avatar);
    }
    if (user.avatarUrl.empty()) {
        // Otherwise other players would see no face until this one has picked another.
        UpdateAccount();
    }
}

std::string PlayerProfileView::ChooseRandomAvatar() const {
    const auto names = avatarAtlas.Names();
    const std::string name = Random::Pick(names);
    // Stored at once, so that the next start shows the same face instead of picking anew.
    PlayerProfile::SetAvatar(name);
    return name;
}

void PlayerProfileView::ShowUsername(std::string_view name) {
    _username = PlainName(name);
    usernameInputField->SetText(_username);
    if (usernameText) {
        usernameText->SetText(ShownName(_username));
    }
}

void PlayerProfileView::EditUsername() const {
    usernameInputField->SetReadOnly(false);
    usernameInputField->Focus();
}

void PlayerProfileView::SaveUsername(const std::string& name) {
    // Comes before the length check, so that a rejected name locks the field as well. Without a
    // change button the value is false and the field stays editable.
    usernameInputField->SetReadOnly(static_cast<bool>(changeUsernameButton));
    // "Al" has two characters and is replaced by the previous name; "Ann" has three and is
    // accepted.
    if (Utf8::Length(name) < MinUsernameLength) {
        usernameInputField->SetText(_username);
        return;
    }
    PlayerProfile::ChooseUsername(name);
    // This view's own subscription sets _username through ShowUsername, so the signal must come
    // before UpdateAccount, which would otherwise send the old name.
    Signals::Fire(UserNameChangedSignal{name});
    UpdateAccount();
}

void PlayerProfileView::SaveAvatar(const ChangeAvatarSignal& signal) {
    _avatarEdited = true;
    _avatarName = signal.avatarName;
    avatarIcon->SetSprite(avatarAtlas.Find(_avatarName));
    PlayerProfile::SetAvatar(_avatarName);
    UpdateAccount();
    Signals::Fire(UserAvatarChangedSignal{_avatarName});
}

// Also called on every change: the main screen's view goes only when the game quits, too late for a request, and the
// next start would show the account's old name again.
void PlayerProfileView::UpdateAccount() const {
    ApiAccountUpdate update;
    // The default name stands for no choice, so it is left out and never claimed for an account.
    if (!_username.empty() && _username != DefaultUsername) {
        update.username = _username;
    }
    if (!_avatarName.empty()) {
        update.avatarUrl = _avatarName;
    }
    if (_nakamaServer && (update.username || update.avatarUrl)) {
        // The coroutine gets its own copy of the update and uses nothing of this view, which
        // matters because OnDestroyed sends one too.
        SendAccountUpdate(*_nakamaServer, std::move(update));
    }
}

}  // namespace hollyfen
