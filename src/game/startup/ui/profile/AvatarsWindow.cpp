#include <string>

#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/common/ProfileSignals.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// Lets the player pick an avatar. Its argument is the name of the present one.
class AvatarsWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("atlas", atlas);
        fields("avatarTemplate", avatarTemplate);
        fields("avatars", avatars);
        fields("acceptButton", acceptButton);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        for (const std::string& name : atlas.Names()) {
            AddChoice(name).SetIsOn(name == args.GetOr<std::string>(0));
        }
        acceptButton->onClick.Add(*this, &AvatarsWindow::ApplyAvatar);
    }

private:
    Toggle& AddChoice(const std::string& name) {
        auto& toggle = avatarTemplate.Instantiate<Toggle>(avatars->GetNode());
        toggle.GetNode().SetName(name);
        toggle.GetNode().Require<Image>().SetSprite(atlas.Find(name));
        toggle.SetGroup(avatars.Get());
        toggle.onValueChanged.Add(*this, [this, name](bool isOn) {
            if (isOn) {
                _newAvatarName = name;
            }
        });
        return toggle;
    }

    void ApplyAvatar() {
        if (!_newAvatarName.empty() && !IsClosing()) {
            Signals::Fire(ChangeAvatarSignal{_newAvatarName});
        }
        Close();
    }

    SpriteAtlas atlas;
    Prefab avatarTemplate;
    Ref<ToggleGroup> avatars;
    Ref<Button> acceptButton;
    std::string _newAvatarName;
};

}  // namespace

HOLLYFEN_COMPONENT(AvatarsWindow);

}  // namespace hollyfen
