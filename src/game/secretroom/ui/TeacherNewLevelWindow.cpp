#include <string>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Wait.h"
#include "core/text/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/SecretRoomSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/motion/FadeElements.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/ui/motion/PopIn.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/WindowAnimators.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/SecretRoomRules.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeStep = 0.4s;
constexpr Seconds Pause = 0.2s;
constexpr Seconds ProgressTime = 0.5s;
constexpr Seconds RewardHold = 3s;
constexpr Seconds EndPause = 0.5s;

class TeacherNewLevelWindow;

/// Brings the new level in piece by piece: the window, the teacher, the level with its bar filling up, and the reward;
/// then takes the level away and says that it has finished.
class TeacherNewLevelAnimator final : public WindowAnimator {
public:
    void Describe(Fields& fields) override {
        fields("mainCanvas", mainCanvas);
        fields("girlCanvas", girlCanvas);
        fields("pulsingElement", pulsingElement);
        fields("levelFadeIn", levelFadeIn);
        fields("levelPopIn", levelPopIn);
        fields("rewardFadeIn", rewardFadeIn);
        fields("rewardPopIn", rewardPopIn);
        fields("levelMove", levelMove);
        fields("onAnimationFinished", onAnimationFinished);
    }

    void Appear(const Action& done) override {
        RunIfSet(done);
        _run = Run(done);
    }

    /// A window closed before its end stops here, and nothing calls back into it.
    void Disappear(const Action& done) override {
        _run.Cancel();
        RunIfSet(done);
    }

    /// Told how to show the bar's progress from 0 to 1.
    std::function<void(float)> showProgress;

private:
    Task<> Run(Action done) {
        mainCanvas->FadeCanvas(1.0F);
        co_await Delay(FadeStep);
        girlCanvas->FadeCanvas(1.0F);
        co_await Delay(FadeStep);
        co_await Delay(Pause);
        pulsingElement->SetActive(true);
        levelFadeIn->FadeIn();
        co_await Delay(FadeStep);
        co_await levelPopIn->Appear([this] {
            if (showProgress) {
                Tween::Progress(*this, ProgressTime, showProgress);
            }
        });
        rewardFadeIn->FadeCanvas(1.0F);
        rewardPopIn->Appear();
        co_await Delay(RewardHold);
        co_await levelMove->Disappear();
        co_await Delay(EndPause);
        onAnimationFinished.Raise();
        // The window is closing by now: the callback ends with it.
        if (IsAlive()) {
            RunIfSet(done);
        }
    }

    Ref<CanvasFadeElement> mainCanvas;
    Ref<CanvasFadeElement> girlCanvas;
    Ref<Node> pulsingElement;
    Ref<FadeInElement> levelFadeIn;
    Ref<PopInElement> levelPopIn;
    Ref<CanvasFadeElement> rewardFadeIn;
    Ref<PopInElement> rewardPopIn;
    Ref<MoveElement> levelMove;
    Event<> onAnimationFinished;
    Task<> _run;
};

/// Celebrates a level bought while the room was not on screen. The room's teachers and controls are hidden while it is
/// open, and come back however it closes. Takes the `TeacherNewLevelArgs`.
class TeacherNewLevelWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("levelText", levelText);
        fields("nameText", nameText);
        fields("bonusText", bonusText);
        fields("bonusValue", bonusValue);
        fields("maxExp", maxExp);
        fields("progressSlider", progressSlider);
        fields("animations", animations);
        fields("animator", animator);
        fields.Method("OnLevelShow", *this, &TeacherNewLevelWindow::OnLevelShow);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        _args = args.GetOr<TeacherNewLevelArgs>(0);
        _data = GetManager<TeacherBonusManager>().GetBonus(_args.type);
        animator->showProgress = [this](float progress) { ShowProgress(progress); };
        AnimatedWindow::Init(windows, args);
        if (_data != nullptr) {
            levelText->SetText(std::to_string(_data->CurrentLevel() - 1));
            nameText->SetText(Translate(_data->NameAlias()));
            bonusText->SetText(ReplaceAll(Translate(_data->ShortDescriptionAlias()), "{0}", ""));
            bonusValue->SetText(SecretRoomRules::BonusValueText(_args.type, _data->Reward()));
        }
        progressSlider->SetMaxValue(static_cast<float>(_args.oldMaxXp));
        ShowProgress(0.0F);
        const auto index = static_cast<std::size_t>(_args.type);
        if (index > 0 && index < animations.size()) {
            animations[index]->SetActive(true);
        }
        Signals::Fire(TeacherHideSignal{true});
    }

private:
    void ShowProgress(float progress) const {
        if (progress < 1.0F) {
            const int value =
                _args.oldXp + static_cast<int>(static_cast<float>(_args.oldMaxXp - _args.oldXp) * progress);
            progressSlider->SetValue(static_cast<float>(value));
            maxExp->SetText(std::to_string(value) + "/" + std::to_string(_args.oldMaxXp));
            return;
        }
        if (_data != nullptr) {
            levelText->SetText(std::to_string(_data->CurrentLevel()));
        }
        progressSlider->SetValue(0.0F);
        if (_data == nullptr || _data->IsLastLevel()) {
            maxExp->GetNode().SetActive(false);
        } else {
            maxExp->SetText("0/" + std::to_string(_args.newMaxXp));
        }
    }

    void OnLevelShow() {
        ShowRoom();
        Close();
    }

    /// However the window goes, the room must not be left without its teachers and its way out.
    void OnDestroyed() override { ShowRoom(); }

    void ShowRoom() {
        if (!std::exchange(_roomShown, true)) {
            Signals::Fire(TeacherHideSignal{false});
        }
    }

    Ref<Label> levelText;
    Ref<Label> nameText;
    Ref<Label> bonusText;
    Ref<Label> bonusValue;
    Ref<Label> maxExp;
    Ref<Slider> progressSlider;
    /// One for each teacher, by her type; the first is not used.
    std::vector<Ref<Node>> animations;
    Ref<TeacherNewLevelAnimator> animator;

    TeacherNewLevelArgs _args;
    TeacherBonusNew* _data = nullptr;
    bool _roomShown = false;
};

}  // namespace

HOLLYFEN_COMPONENT(TeacherNewLevelAnimator);
HOLLYFEN_COMPONENT(TeacherNewLevelWindow);

}  // namespace hollyfen
