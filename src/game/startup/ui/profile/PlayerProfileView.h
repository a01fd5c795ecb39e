#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "core/wire/ApiRecords.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "game/common/TournamentUtils.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Image;
class InputField;
class Label;
class NakamaServer;
struct ChangeAvatarSignal;

/// Shows the player's name and avatar, lets both be changed, and keeps the server's account in step with them.
class PlayerProfileView final : public Component {
public:
    static constexpr std::string_view DefaultUsername = TournamentUtils::UnchosenUsername;
    static constexpr std::size_t MinUsernameLength = 3;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnDestroyed() override { UpdateAccount(); }

    Task<> TryLoadAccountInfo();
    void OnInfoCollected(const ApiUser& user);
    std::string ChooseRandomAvatar() const;
    void ShowUsername(std::string_view name);
    void EditUsername() const;
    void SaveUsername(const std::string& name);
    void SaveAvatar(const ChangeAvatarSignal& signal);
    void UpdateAccount() const;

    /// Without it the name can always be edited.
    OptionalRef<Button> changeUsernameButton;
    Ref<InputField> usernameInputField;
    OptionalRef<Label> usernameText;
    Ref<Button> changeAvatarButton;
    Ref<Image> avatarIcon;
    SpriteAtlas avatarAtlas;

    GameManagerReference<NakamaServer> _nakamaServer;
    std::string _username;
    std::string _avatarName;
    /// A late reply from the server must not undo what the player has just chosen.
    bool _nameEdited = false;
    bool _avatarEdited = false;
};

}  // namespace hollyfen
