/*
 * Plays a timed announcement of a VIP level and closes the window after it. Init writes the level
 * before the show; the animator treats the whole sequence, including the fade-out, as its
 * appearance and reports done only at its end. OnAppearComplete then completes the tutorial step
 * and closes.
 */
#include <string>

#include "core/async/Wait.h"
#include "engine/ui/Label.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/motion/FadeElements.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowAnimators.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeInWait = 0.4s;
constexpr Seconds StepWait = 0.3s;
constexpr Seconds LevelUpHold = 1.5s;

/// Announces a new VIP level line by line, holds it, takes it down in reverse and then lets the window go.
class VipNewLevelAnimator final : public WindowAnimator {
public:
    void Describe(Fields& fields) override {
        fields("mainCanvas", mainCanvas);
        fields("levelMove", levelMove);
        fields("congratulationsMove", congratulationsMove);
        fields("levelUpMove", levelUpMove);
    }

    void Appear(const Action& done) override { Announce(done); }

private:
    // Takes the action by value, because the coroutine goes on after Appear has returned and a
    // reference could be gone by then.
    Task<> Announce(Action done) {
        // Not awaited: the first line follows after FadeInWait, whatever the fade's own length.
        mainCanvas->FadeCanvas(1.0F);
        co_await Delay(FadeInWait);
        congratulationsMove->Appear();
        co_await Delay(StepWait);
        levelMove->Appear();
        co_await Delay(StepWait);
        levelUpMove->Appear();
        co_await Delay(LevelUpHold);
        levelUpMove->Disappear();
        co_await Delay(StepWait);
        levelMove->Disappear();
        co_await Delay(StepWait);
        congratulationsMove->Disappear();
        co_await Delay(StepWait);
        // Awaited, unlike the fade-in, so that done runs on an empty canvas. The waits before it
        // add up to 3.4 s.
        co_await mainCanvas->FadeCanvas(0.0F);
        RunIfSet(done);
    }

    Ref<CanvasFadeElement> mainCanvas;
    Ref<MoveElement> levelMove;
    Ref<MoveElement> congratulationsMove;
    Ref<MoveElement> levelUpMove;
};

/// Says which VIP level the player has just reached, and closes itself once it has been said. Takes the level.
class VipNewLevelWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("levelText", levelText);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        // Shows 0 if the window is opened without a level.
        levelText->SetText(std::to_string(args.GetOr<int>(0)));
    }

private:
    void OnAppearComplete() override {
        Signals::Fire(CompleteEventStep{"Vip0"});
        AnimatedWindow::OnAppearComplete();
        // Last, after the base class has finished its own handling of the appearance.
        Close();
    }

    Ref<Label> levelText;
};

}  // namespace

HOLLYFEN_COMPONENT(VipNewLevelAnimator);
HOLLYFEN_COMPONENT(VipNewLevelWindow);

}  // namespace hollyfen
