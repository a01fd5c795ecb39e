#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "engine/draw/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

constexpr float ChestDrop = 250.0F;
constexpr float ChestGrowth = 2.0F;
constexpr Seconds ChestTravel = 0.66s;
constexpr Seconds BeforeOpening = 0.5s;
constexpr Seconds PopTime = 0.3s;
constexpr float PopPeak = 1.15F;
constexpr double GrowShare = 0.33;
constexpr double SettleShare = 0.66;
constexpr Seconds BetweenRewards = 0.2s;
constexpr float RewardRise = 100.0F;
constexpr Seconds RewardFade = 0.3s;
constexpr Seconds BeforeClosing = 0.3s;

/// The bought costume chest opens: its coins, its energy and, when one dropped, a costume piece. A tap lets the rewards
/// go, and then the window hands back to the event window.
class HalloweenChestWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("graphic", graphic);
        fields("objects", objects);
        fields("text", text);
        fields("tapToContinue", tapToContinue);
        fields("cloth", cloth);
        fields("clothSprite", clothSprite);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _opening = Open();
        const auto texts = args.GetOr<std::vector<std::string>>(0);
        for (std::size_t index = 0; index < text.size() && index < texts.size(); ++index) {
            text[index]->SetText(texts[index]);
        }
        _callback = args.GetOr<Action>(1);
        if (const auto* piece = args.TryGet<Sprite>(2); piece != nullptr && *piece) {
            cloth->SetActive(true);
            clothSprite->SetSprite(*piece);
        } else {
            cloth->SetActive(false);
        }
    }

private:
    /// A tap does not close the window at once: it lets the closing run its course.
    void OnCloseRequested() override { _backClicked = true; }

    /// However the window went, the event window hears of it once.
    void OnClose() override {
        AnimatedWindow::OnClose();
        RunIfSet(std::exchange(_callback, {}));
    }

    Task<> Open() {
        for (const Ref<Node>& reward : objects) {
            reward->SetScale(0.0F);
        }
        tapToContinue->SetActive(false);
        Node& chest = graphic->GetNode();
        Tween::Move(chest, chest.Position() - Vec2{0.0F, ChestDrop}, ChestTravel);
        co_await Tween::Scale(chest, ChestGrowth, ChestTravel);
        co_await Delay(BeforeOpening);
        co_await graphic->Play("open");
        graphic->SetAnimation(0, "idle_open", true);
        co_await CloseInTurn();
    }

    Task<> CloseInTurn() {
        for (const Ref<Node>& reward : objects) {
            if (reward->IsActive()) {
                PopScale(*reward, PopPeak, PopTime * GrowShare, PopTime * SettleShare);
                co_await Delay(BetweenRewards);
            }
        }
        tapToContinue->SetActive(true);
        co_await WaitUntil([this] { return _backClicked; });
        PopScale(*tapToContinue, PopPeak, PopTime * GrowShare, PopTime * SettleShare, 0.0F);
        for (const Ref<Node>& reward : objects) {
            Tween::Fade(*reward, 0.0F, RewardFade);
            Tween::Move(*reward, reward->Position() + Vec2{0.0F, RewardRise}, RewardFade);
            co_await Delay(BetweenRewards);
        }
        co_await Delay(BeforeClosing);
        RunIfSet(std::exchange(_callback, {}));
        AnimatedWindow::OnCloseRequested();
    }

    Ref<SkeletonGraphic> graphic;
    std::vector<Ref<Node>> objects;
    std::vector<Ref<Label>> text;
    Ref<Node> tapToContinue;
    Ref<Node> cloth;
    Ref<Image> clothSprite;

    Task<> _opening;
    Action _callback;
    bool _backClicked = false;
};

}  // namespace

HOLLYFEN_COMPONENT(HalloweenChestWindow);

}  // namespace hollyfen
