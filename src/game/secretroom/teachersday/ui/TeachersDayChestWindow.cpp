#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {
namespace {

/// Opens the bought teachers' day chest over what it paid: coins, energy and the wheel's coins, already in the wallet.
/// Its arguments are the money, the energy, the wheel's coins and what to do when the player takes them.
class TeachersDayChestWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("chest", chest);
        fields("rewardObjects", rewardObjects);
        fields("tapToContinue", tapToContinue);
        fields("moneyText", moneyText);
        fields("energyText", energyText);
        fields("coinsText", coinsText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        _opening = Open();
        const std::vector<Label*> texts{moneyText.Get(), energyText.Get(), coinsText.Get()};
        for (std::size_t index = 0; index < texts.size(); ++index) {
            const int* amount = args.TryGet<int>(index);
            if (amount == nullptr) {
                return;
            }
            texts[index]->SetText(std::to_string(*amount));
        }
        if (const auto* callback = args.TryGet<Action>(texts.size())) {
            _callback = *callback;
        }
    }

    /// The back key, like the back bar, only ends the showing, which then closes the window and so always reaches the
    /// callback.
    void Back() override { _onBackClicked = true; }

protected:
    void OnCloseRequested() override { _onBackClicked = true; }

private:
    static constexpr float Peak = 1.15F;
    static constexpr Seconds PopTime = 0.3s;

    static Tween Pop(Node& node, float end) { return PopScale(node, Peak, 0.33F * PopTime, 0.66F * PopTime, end); }

    Task<> Open() {
        for (const Ref<Node>& reward : rewardObjects) {
            reward->SetScale(0.0F);
        }
        Node& graphic = chest->GetNode();
        Tween::Move(graphic, graphic.Position() - Vec2{0.0F, 250.0F}, 0.66s);
        co_await Tween::Scale(graphic, graphic.Scale() * 2.0F, 0.66s);
        co_await Delay(0.5s);
        co_await chest->Play("Open");
        chest->SetAnimation(0, "Idle_open", true);
        co_await Reveal();
    }

    Task<> Reveal() {
        for (const Ref<Node>& reward : rewardObjects) {
            if (reward->IsActive()) {
                Pop(*reward, 1.0F);
                co_await Delay(0.2s);
            }
        }
        co_await WaitUntil([this] { return _onBackClicked; });
        Pop(*tapToContinue, 0.0F);
        RunIfSet(std::exchange(_callback, {}));
        for (const Ref<Node>& reward : rewardObjects) {
            Tween::Fade(*reward, 0.0F, 0.3s);
            Tween::Move(*reward, reward->Position() + Vec2{0.0F, 100.0F}, 0.3s);
            co_await Delay(0.2s);
        }
        co_await Delay(0.3s);
        AnimatedWindow::OnCloseRequested();
    }

    Ref<SkeletonGraphic> chest;
    std::vector<Ref<Node>> rewardObjects;
    Ref<Node> tapToContinue;
    Ref<Label> moneyText;
    Ref<Label> energyText;
    Ref<Label> coinsText;

    bool _onBackClicked = false;
    Action _callback;
    Task<> _opening;
};

}  // namespace

HOLLYFEN_COMPONENT(TeachersDayChestWindow);

}  // namespace hollyfen
