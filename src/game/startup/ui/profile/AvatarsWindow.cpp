#include <memory>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowWhole.h"
#include "engine/ui/Toggle.h"
#include "game/cast/CastPictures.h"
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
        fields("whole", whole);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        // Each portrait is ordered once its figure is made on a worker, so that the frames that order the portraits
        // only draw them.
        _figures = std::make_unique<CastPictures::AvatarFiguresAhead>(atlas.Names());
        for (const std::string& name : atlas.Names()) {
            AddChoice(name).SetIsOn(name == args.GetOr<std::string>(0));
        }
        acceptButton->onClick.Add(*this, &AvatarsWindow::ApplyAvatar);
        if (_waiting.empty()) {
            AnimatedWindow::Init(windows, args);
            return;
        }
        // Until every portrait is there the window stays unseen and lets taps through, the screen beneath showing as
        // it was, and only then enters, whole: a player never sees the empty ring of a portrait still to come.
        whole->Withhold(true);
        GetNode().SetInteractive(false);
        _showing = ShowPortraits(windows, args);
    }

private:
    Toggle& AddChoice(const std::string& name) {
        auto& toggle = avatarTemplate.Instantiate<Toggle>(avatars->GetNode());
        toggle.GetNode().SetName(name);
        auto& image = toggle.GetNode().Require<Image>();
        if (_figures->IsReady(name)) {
            image.SetSprite(atlas.Find(name));
        } else {
            // An image without its sprite would show a blank square meanwhile.
            _waiting.push_back({name, &image, image.Alpha()});
            image.SetAlpha(0.0F);
        }
        toggle.SetGroup(avatars.Get());
        toggle.onValueChanged.Add(*this, [this, name](bool isOn) {
            if (isOn) {
                _newAvatarName = name;
            }
        });
        return toggle;
    }

    Task<> ShowPortraits(IWindowManager& windows, WindowArgs args) {
        while (!_waiting.empty()) {
            co_await NextFrame();
            std::erase_if(_waiting, [this](const Waiting& waiting) {
                if (!_figures->IsReady(waiting.name)) {
                    return false;
                }
                waiting.image->SetSprite(atlas.Find(waiting.name));
                waiting.image->SetAlpha(waiting.alpha);
                return true;
            });
        }
        // The renderer still holds it back until the last portraits' pixels are there, a frame or two.
        whole->Withhold(false);
        GetNode().SetInteractive(true);
        AnimatedWindow::Init(windows, args);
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
    /// The whole window, which appears once all of its portraits can.
    Ref<ShowWhole> whole;
    std::string _newAvatarName;
    std::unique_ptr<CastPictures::AvatarFiguresAhead> _figures;
    /// A portrait whose figure is still on its way, with the image that shows it and that image's own alpha.
    struct Waiting {
        std::string name;
        Image* image = nullptr;
        float alpha = 1.0F;
    };
    std::vector<Waiting> _waiting;
    Task<> _showing;
};

}  // namespace

HOLLYFEN_COMPONENT(AvatarsWindow);

}  // namespace hollyfen
