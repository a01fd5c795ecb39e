/*
 * Runs one quiz window from a `GameWindowContext`, which carries the question, the host's setup
 * and the answer handlers. A handler returns a points change, and CheckResult plays it out:
 * reaction, sprite, sound, bar and flying points first, then the manager's payment, then the next
 * question, the chest panel or closing. The answer buttons are off from the press until the next
 * question shows. After a purchase, OnPurchaseCompleted goes through the payment too and then back
 * to the questions. Both compare the manager's state before and after paying, so the order of
 * these calls matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/text/Utf8.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/skeleton/SkeletonAnimationExtensions.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/minigames/MinigameWindows.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "game/minigames/true_false/ui/PointsFlight.h"
#include "game/minigames/true_false/ui/TrueFalseStep.h"
#include "game/minigames/true_false/ui/TrueFalseWindowAnimator.h"
#include "game/minigames/true_false/ui/TurnTimer.h"
#include "game/minigames/true_false/ui/UIDividedProgressBar.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view GirlsFolder = "Prefabs/UI/TrueFalse/";
constexpr Seconds TypingStep = 0.03s;
constexpr Seconds BeforeNextQuestion = 2000ms;
// Caps the icons, not the points: a change of 12 sends 5 icons, while the bar still moves by 12.
constexpr int MostFlyingPoints = 5;
constexpr std::string_view Hidden = "<color=#00000000>";
constexpr std::string_view HiddenEnd = "</color>";

/// Types the text in, letter by letter; the letters still to come are there but clear, so the lines never move.
Tween TypeIn(const Owner& owner, Label& label, const std::string& text) {
    if (text.empty()) {
        return {};
    }
    label.SetText("");
    Sequence typing(owner);
    // Starts at 1 and includes the full length, so the last step shows everything: a three-letter
    // word takes three steps, 0.09 s.
    for (std::size_t shown = 1; shown <= Utf8::Length(text); ++shown) {
        // Each callback holds its own copy of the text, as the caller's string may be gone by the
        // time it runs.
        typing.AppendInterval(TypingStep).AppendCallback([&label, text, shown] {
            // `shown` counts characters, but substr cuts at bytes. For "é?" in UTF-8 with one
            // character shown, the prefix is two bytes long, so the cut falls at 2 and does not
            // split the letter.
            const std::size_t end = Utf8::Prefix(text, shown).size();
            label.SetText(fmt::format("{}{}{}{}", text.substr(0, end), Hidden, text.substr(end), HiddenEnd));
        });
    }
    return typing;
}

/// The quiz itself: the host and her reward steps, one true-or-false question after another while questions are in
/// hand, and the chest that sells more once they are used up. The manager scores and pays; the window only shows.
class TrueFalseWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("progressSlider", progressSlider);
        fields("questionText", questionText);
        fields("yesAnswer", yesAnswer);
        fields("noAnswer", noAnswer);
        fields("correctSprite", correctSprite);
        fields("wrongSprite", wrongSprite);
        fields("defaultSprite", defaultSprite);
        fields("girlRoot", girlRoot);
        fields("girlName", girlName);
        fields("rewardView", rewardView);
        fields("timer", timer);
        fields("steps", steps);
        fields("rewardButtons", rewardButtons);
        fields("questionCounter", questionCounter);
        fields("gamePanel", gamePanel);
        fields("chestPanel", chestPanel);
        fields("iapButton", iapButton);
        fields("dressObjects", dressObjects);
        fields("animator", animator);
        fields("rightClip", rightClip);
        fields("wrongClip", wrongClip);
        fields.Method("OnInfoButtonClicked", *this, &TrueFalseWindow::OnInfoButtonClicked);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        // Must come first: MakeGirl reads the host's path from it, and SetSkin needs the host that
        // MakeGirl creates.
        _context = args.Get<GameWindowContext>(0);
        MakeGirl();
        SetSkin(std::to_string(CurrentStage()));
        AnimatedWindow::Init(windows, args);
        iapButton->Init(_quiz->Config().productId);
        iapButton->onPurchaseComplete.Add(*this, &TrueFalseWindow::OnPurchaseCompleted);

        std::vector<float> thresholds;
        for (const RewardStep& step : _context.girlsConfig.rewardSteps) {
            thresholds.push_back(static_cast<float>(step.pointsRequired));
        }
        // The last step's points are the bar's full mark, so the steps must be in rising order.
        // Steps at 10, 30 and 60 give a target of 60; no steps give 0.
        const float target = thresholds.empty() ? 0.0F : thresholds.back();
        progressSlider->Initialize(thresholds, target, Guarded(*this, [this] { OnRewardCompleted(); }));
        // Points earned earlier are in the wallet, so the bar opens at that balance instead of
        // climbing to it.
        progressSlider->SetValueWithoutAnimation(
            static_cast<float>(_wallet->GetCurrency(TavelCurrencyType::TrueFalseCurrency).ToInt32Clamped()));

        for (std::size_t i = 0; i < dressObjects.size(); ++i) {
            dressObjects[i]->SetActive(static_cast<int>(i) == _context.id);
        }
        // Ids count from 0 and the translation keys from 1, so id 0 reads Host_1.
        girlName->SetText(Translate(fmt::format("TrueOrFalse/Host_{}", _context.id + 1)));
        SetUpQuestionCounter();
        yesAnswer->onClick.Add(*this, &TrueFalseWindow::OnYesClicked);
        noAnswer->onClick.Add(*this, &TrueFalseWindow::OnNoClicked);
        SetCompleted();
        BindRewardButtons();
        ShowAnswerPlates();
        FollowQuizTurn(*timer, true);
        TypeQuestion();
    }

    void Back() override { Close(); }

private:
    // RewardIdTaken is the index of the last step given, so one more is both the number of steps
    // given and the name of the skin to wear: index 1 gives skin "2".
    int CurrentStage() const { return _quiz->RewardIdTaken() + 1; }

    void MakeGirl() {
        const std::string path = std::string(GirlsFolder) + _context.girlsConfig.girlPath;
        // Without a prefab the weak reference stays empty; SetSkin and PlayAnimation then skip
        // their work, and the questions still run.
        if (const Prefab girl = Prefab::Find(path)) {
            _girlSkeletonGraphic = &girl.Instantiate(*girlRoot).Require<SkeletonGraphic>();
            animator->SetGirl(&*_girlSkeletonGraphic);
        } else {
            Log::Error("[TrueFalseWindow] There is no host at {}", path);
        }
    }

    void BindRewardButtons() {
        const std::vector<RewardStep>& rewardSteps = _context.girlsConfig.rewardSteps;
        for (std::size_t i = 0; i < rewardButtons.size() && i < rewardSteps.size(); ++i) {
            EventTrigger& button = *rewardButtons[i];
            // The step is copied into the handler, since ShowNextQuestion replaces the context
            // that holds the list.
            button.On(EventTriggerType::PointerDown).Add(*this, [this, &button, step = rewardSteps[i]] {
                Windows().Open(WindowsList::TrueFalseRewardInfoWindow, {step, button.GetNode().WorldPosition()});
            });
        }
    }

    // The handler runs before CheckResult begins and returns the points change: above zero counts
    // as right, zero or less as wrong.
    void OnYesClicked() { CheckResult(_context.onYesClicked(), *yesAnswer); }
    void OnNoClicked() { CheckResult(_context.onNoClicked(), *noAnswer); }

    void ShowNextQuestion() {
        // The answer handlers come with the question, so both are replaced together.
        _context = _quiz->GetGameContext();
        ShowAnswerPlates();
        TypeQuestion();
    }

    void TypeQuestion() {
        // A tween still typing the former question would go on writing to the same label.
        _typing.Kill();
        _typing = TypeIn(*this, *questionText, Translate(_context.localizationFormat));
    }

    void ShowAnswerPlates() const {
        PlateOf(*yesAnswer).SetSprite(defaultSprite);
        PlateOf(*noAnswer).SetSprite(defaultSprite);
    }

    static Image& PlateOf(const Button& answer) { return *answer.GetNode().GetComponentInChildren<Image>(); }

    void SetAnswersInteractable(bool interactable) const {
        yesAnswer->SetInteractable(interactable);
        noAnswer->SetInteractable(interactable);
    }

    void SetUpQuestionCounter() const {
        const int left = _quiz->GameCount();
        // The total is what is left plus what this window has seen answered: 3 left after 2
        // answers shows 3/5.
        questionCounter->SetText(fmt::format("{}/{}", left, left + _currentAnsweredCount));
    }

    void SetCompleted() const {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i]->Init(_quiz->RewardIdTaken() >= static_cast<int>(i));
        }
    }

    void OnRewardCompleted() {
        SetCompleted();
        RunIfSet(_context.onRewardCompleted);
    }

    Task<> CheckResult(int change, Button& clicked) {
        const int completedBefore = _quiz->CompletedGirls();
        _quiz->AnsweredOneQuestion();
        ++_currentAnsweredCount;
        const bool isReward = _quiz->IsReward(change);
        Task<> reaction;
        if (change <= 0) {
            reaction = PlayAnimation("false");
        } else if (isReward) {
            // The payment comes later, so the stage being reached is one above the current one.
            // With RewardIdTaken at 0 it is stage 2: clip takeoff2, then skin 2.
            reaction = ChangeOutfit(CurrentStage() + 1);
        }
        // This coroutine has awaited nothing yet, so a second press cannot get in before the
        // buttons are off.
        SetAnswersInteractable(false);
        PlateOf(clicked).SetSprite(change <= 0 ? wrongSprite : correctSprite);
        AudioCommands::Play(change <= 0 ? wrongClip : rightClip);
        progressSlider->SetValue(progressSlider->Value() + static_cast<float>(change));
        const bool close = _quiz->GameCount() == 0 || progressSlider->HasReachedMaxPoints();
        SetUpQuestionCounter();
        if (change > 0) {
            co_await rewardView->Show(std::min(change, MostFlyingPoints), clicked.GetNode());
        }
        // The reaction was started above and ran beside the flight, so this waits just for what is
        // left of it.
        co_await reaction;
        // The payment waits until the show is over; the marks are refreshed after it because it
        // may move RewardIdTaken.
        co_await _quiz->CheckResult(change);
        SetCompleted();
        // However many steps the answer passed, a completed host makes way for the next one.
        if (_quiz->CompletedGirls() != completedBefore) {
            Close();
            co_return;
        }
        if (close) {
            ShowChestPanel(true);
        }
        // When this fails the answer buttons stay off, until a purchase turns them on again.
        if (_quiz->GameCount() > 0 && !progressSlider->HasReachedMaxPoints()) {
            co_await Delay(BeforeNextQuestion);
            ShowNextQuestion();
            SetAnswersInteractable(true);
        }
    }

    Task<> ChangeOutfit(int stage) {
        co_await PlayAnimation(fmt::format("takeoff{}", stage));
        SetSkin(std::to_string(stage));
    }

    // Takes the name by value, because the coroutine can outlive the string passed in.
    Task<> PlayAnimation(std::string name) {
        Log::Info("[TrueFalseWindow] Playing {}", name);
        if (!_girlSkeletonGraphic) {
            co_return;
        }
        const Task<> played = SkeletonAnimationExtensions::PlayAnimation(*_girlSkeletonGraphic, name);
        // Queued before the await, so that idle follows the clip on track 0 without waiting for
        // this coroutine to resume.
        _girlSkeletonGraphic->AddAnimation(0, "idle", true);
        co_await played;
    }

    void SetSkin(const std::string& name) const {
        Log::Info("[TrueFalseWindow] Wearing {}", name);
        if (_girlSkeletonGraphic) {
            _girlSkeletonGraphic->SetSkin(name);
            _girlSkeletonGraphic->SnapToPose();
        }
    }

    void ShowChestPanel(bool shown) const {
        gamePanel->SetActive(!shown);
        chestPanel->SetActive(shown);
    }

    void OnInfoButtonClicked() { Windows().Open(WindowsList::TrueFalseChestInfoWindow); }

    Task<> OnPurchaseCompleted() {
        const int questions = co_await _quiz->OpenChest();
        SetUpQuestionCounter();
        // Read before the payment, which may complete the host. A different id afterwards means
        // that the girl and steps shown here belong to the former host, so the window closes.
        const int girl = _quiz->CurrentGirlId();
        co_await _quiz->CheckResult(questions);
        SetCompleted();
        if (_quiz->CurrentGirlId() != girl) {
            Close();
            co_return;
        }
        ShowChestPanel(false);
        ShowNextQuestion();
        SetAnswersInteractable(true);
    }

    Ref<UIDividedProgressBar> progressSlider;
    Ref<Label> questionText;
    Ref<Button> yesAnswer;
    Ref<Button> noAnswer;
    Sprite correctSprite;
    Sprite wrongSprite;
    Sprite defaultSprite;
    Ref<Node> girlRoot;
    Ref<Label> girlName;
    Ref<PointsFlight> rewardView;
    Ref<Label> timer;
    std::vector<Ref<TrueFalseStep>> steps;
    std::vector<Ref<EventTrigger>> rewardButtons;
    Ref<Label> questionCounter;
    Ref<Node> gamePanel;
    Ref<Node> chestPanel;
    Ref<InAppPurchaseButton> iapButton;
    std::vector<Ref<Node>> dressObjects;
    Ref<TrueFalseWindowAnimator> animator;
    AudioClip rightClip;
    AudioClip wrongClip;

    // Replaced for each question, so keep no references into it.
    GameWindowContext _context;
    Tween _typing;
    int _currentAnsweredCount = 0;
    Weak<SkeletonGraphic> _girlSkeletonGraphic;
    GameManagerReference<TrueFalseManager> _quiz;
    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseWindow);

}  // namespace hollyfen
