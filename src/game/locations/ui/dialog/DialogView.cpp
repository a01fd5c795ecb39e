/*
 * Plays a dialog as one long coroutine: `Play` takes question after question from the provider,
 * and `SetDialog` types it, offers the answers, types the girl's reply and waits for a touch.
 * Input reaches the coroutine through two completions, `_selectedAnswer` for the answer buttons
 * and `_goOn` for the touch layer, and each is renewed before it is awaited. Rewards come in by
 * signal and play beside the reply, but the next question waits for both.
 */
#include "game/locations/ui/dialog/DialogView.h"

#include <algorithm>

#include "core/Log.h"
#include "core/math/Random.h"
#include "core/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/locations/dialogs/DialogsRewardController.h"
#include "game/locations/ui/dialog/AnswerView.h"
#include "game/locations/ui/dialog/EnergyRewardAnimation.h"
#include "game/locations/ui/dialog/ProgressView.h"
#include "game/locations/ui/dialog/RewardsView.h"
#include "platform/StoredSettings.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view StartTag = "<color=#00000000>";
constexpr std::string_view EndTag = "</color>";
constexpr Seconds AnswerInterval = 0.1s;
constexpr Seconds ChosenAnswerStay = 1s;

/// The rest of the line is there but transparent, so that words do not jump from row to row as they are typed.
std::string PartlyTyped(std::string_view text, std::size_t characters) {
    // The prefix is cut by characters but measured in bytes, so a letter is never split: three
    // characters of "Olá!" take four bytes, and only "!" is left transparent.
    const std::string_view typed = Utf8::Prefix(text, characters);
    return fmt::format("{}{}{}{}", typed, StartTag, text.substr(typed.size()), EndTag);
}

}  // namespace

HOLLYFEN_COMPONENT(DialogView);

void DialogView::Describe(Fields& fields) {
    fields("girlsReplica", girlsReplica);
    fields("questionTransform", questionTransform);
    fields("titleTransform", titleTransform);
    fields("girlName", girlName);
    fields("answers", answers);
    fields("progress", progress);
    fields("rewards", rewards);
    fields("touchLocker", touchLocker);
    fields("continueText", continueText);
    fields("content", content);
    fields("counter", counter);
    fields("counterTextTemplate", counterTextTemplate);
    fields("energyRewardAnimation", energyRewardAnimation);
    fields("normalBackground", normalBackground);
    fields("selectedBackground", selectedBackground);
    fields("levelUpClip", levelUpClip);
    fields("typingSpeed", typingSpeed);
    fields("messageAppearDuration", messageAppearDuration);
    fields("messageStartScale", messageStartScale);
    fields("messageEndScale", messageEndScale);
    fields("messageEaseType", messageEaseType);
}

Tween DialogView::Pulse(Node& hint) {
    return Tween::Scale(hint, 0.9F, 1s).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void DialogView::OnCreated() {
    content->SetActive(false);
    touchLocker->SetActive(false);
    touchLocker->onClick.Add(*this, &DialogView::OnTouch);
    continueText->SetActive(false);
    Pulse(*continueText);
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // The listener is added once and completes whichever `_selectedAnswer` is current at the
        // press, since each question installs a new one.
        answers[index]->AddListener(*this, [this, index] { _selectedAnswer.Complete(index); });
        answers[index]->SetInteractable(false);
        // Scaled to nothing, the answers stay out of sight until `ShowAnswers` pops them up.
        answers[index]->GetNode().SetScale(0.0F);
    }
    // The running show is kept so that `React` can wait for it.
    Signals::Subscribe<DialogProgressSignal>(
        *this, [this](const DialogProgressSignal& paid) { _rewardShow = ShowRewards(paid); });
}

void DialogView::OnQuit() {
    // The stage is paid for and will not be played again.
    if (_dialogRewardController && _dialogsProvider.NodesCount() > 0) {
        // The provider's count holds only what is left, so questions already answered are not
        // handed over again.
        _dialogRewardController->SkipDialogs(_dialogsProvider.NodesCount());
    }
}

void DialogView::OnTouch() const {
    // One touch layer serves two purposes: a touch during typing completes the line, and only a
    // touch after that moves the dialog on.
    if (_typing.IsPlaying()) {
        _typing.Complete();
    } else {
        _goOn.Complete();
    }
}

Task<> DialogView::Play(std::string config, std::string girlNameKey) {
    LogFailure([&] { _dialogsProvider.Initialize(config); });
    // Taken before the first question, because the provider's count shrinks as the dialog advances
    // and the counter needs the full number.
    _dialogsCount = _dialogsProvider.NodesCount();
    Introduce(girlNameKey);
    while (const auto* question = _dialogsProvider.GetDialogNode()) {
        co_await SetDialog(*question);
    }
    content->SetActive(false);
}

void DialogView::Introduce(std::string_view girlNameKey) const {
    content->SetActive(true);
    progress->Initialize(_dialogRewardController ? _dialogRewardController->DialogProgress() : 0.0F);
    girlName->SetText(Translate(girlNameKey));
    for (const Ref<Node>& block : {questionTransform, titleTransform}) {
        block->SetScale(messageStartScale);
        PopScale(*block, messageEndScale, messageAppearDuration, PopCurve(messageEaseType));
    }
}

// Takes the question by value: it is shuffled and cut here without changing the provider's node,
// and it is still needed after the provider has moved on.
Task<> DialogView::SetDialog(DialogSystem::DialogNode question) {
    UpdateCounterText();
    std::vector<Reaction>& reactions = question.reactions;
    // Shuffled before the cut, so when there are more reactions than buttons, chance decides which
    // are shown.
    Random::Shuffle(reactions);
    reactions.resize(std::min(reactions.size(), answers.size()));

    // Listeners hear of asking only while the question is typed; the reply goes through the same
    // typing without this signal.
    onAsking.Raise(true);
    co_await TypeAnimation(Translate(question.question.value));
    onAsking.Raise(false);

    if (reactions.empty()) {
        // Each question must be advanced exactly once, here or in `React`, or `Play` would be
        // given the same one again.
        _dialogsProvider.GetNext();
    } else {
        FillAnswers(reactions);
        co_await ShowAnswers(reactions.size());
        // A fresh completion, as the old one still holds the choice made for the previous
        // question.
        _selectedAnswer = {};
        const std::size_t chosen = co_await _selectedAnswer;
        HideAnswers(chosen, reactions.size());
        if (reactions[chosen].isCorrect.value) {
            // The chosen button lingers for a second before it shrinks, long enough for this
            // background to be seen.
            answers[chosen]->SetBackground(selectedBackground);
        }
        co_await React(reactions[chosen]);
    }
    co_await WaitForNextDialog();
}

void DialogView::UpdateCounterText() const {
    // Correct only while the current question is still among those left: with 5 in all and 3 left,
    // 5 - 3 + 1 shows question 3.
    counter->SetText(FormatText(counterTextTemplate, _dialogsCount - _dialogsProvider.NodesCount() + 1, _dialogsCount));
}

void DialogView::FillAnswers(const std::vector<Reaction>& reactions) const {
    const bool marksCorrect = StoredSettings::Current().GetInt(AnswerCheatKey) > 0;
    for (std::size_t index = 0; index < reactions.size(); ++index) {
        const Reaction& reaction = reactions[index];
        answers[index]->SetText(Translate(reaction.playerReply.value));
        // Set for each button in use, which also clears the highlight left from an earlier
        // question.
        answers[index]->SetBackground(marksCorrect && reaction.isCorrect.value ? selectedBackground : normalBackground);
    }
}

Task<> DialogView::TypeAnimation(std::string text) {
    const auto length = static_cast<float>(Utf8::Length(text));
    const auto show = [this, text, length](float share) {
        // The fraction is dropped, so half of a nine-letter line shows four letters.
        girlsReplica->SetText(PartlyTyped(text, static_cast<std::size_t>(share * length)));
    };
    show(0.0F);
    touchLocker->SetActive(true);
    // `typingSpeed` is the time per character, so a higher value types more slowly: 0.05 seconds
    // over 40 characters takes 2 seconds.
    _typing = Tween::Progress(*this, typingSpeed * length, show).SetEase(Ease::Linear);
    co_await _typing;
    // Replaces the last typed state with the plain line, free of colour tags and of any letter
    // lost to rounding.
    girlsReplica->SetText(text);
    touchLocker->SetActive(false);
}

Task<> DialogView::ShowAnswers(std::size_t count) {
    const Sequence steps(*this);
    for (std::size_t index = 0; index < count; ++index) {
        Node& answer = answers[index]->GetNode();
        // The button chosen last time may still be waiting to shrink, and that tween would take
        // the new answer away.
        Tween::KillAll(answer);
        answer.SetScale(messageStartScale);
        const Tween pop = PopScale(answer, PopPeak * messageEndScale, messageAppearDuration * 0.33F,
                                   messageAppearDuration * 0.66F, messageEndScale);
        // Each button starts a tenth of a second after the one before, so the third begins at 0.2
        // seconds.
        steps.Insert(AnswerInterval * static_cast<float>(index), pop.SetEase(Ease::InQuad));
    }
    co_await steps;
    for (std::size_t index = 0; index < count; ++index) {
        // Presses are accepted only once all the answers have popped up.
        answers[index]->SetInteractable(true);
    }
}

void DialogView::HideAnswers(std::size_t chosen, std::size_t count) const {
    for (std::size_t index = 0; index < count; ++index) {
        answers[index]->SetInteractable(false);
        // These tweens are not awaited, so the buttons shrink while the reply is already being
        // typed. The chosen one waits a second first.
        Tween::Scale(*answers[index], messageStartScale, messageAppearDuration * 0.25F)
            .SetEase(Ease::InQuad)
            .SetDelay(index == chosen ? ChosenAnswerStay : Seconds{});
    }
}

Task<> DialogView::React(Reaction reaction) {
    // Started before the answer is announced and awaited last, so the reply is typed while the
    // rewards play.
    const Task<> reply = TypeAnimation(Translate(reaction.girlReply.value));
    // The walk moves on before the answer is paid, so that quitting now does not pay for this question again.
    _dialogsProvider.GetNext();
    Signals::Fire(DialogAnswerSelectedSignal{reaction.isCorrect.value});
    // Waits for the show that the `DialogProgressSignal` handler last stored.
    co_await _rewardShow;
    co_await reply;
}

Task<> DialogView::ShowRewards(DialogProgressSignal paid) {
    // Hearts play to the end before the bar moves, and the energy animation follows. An amount of
    // zero skips its step.
    if (paid.heartsValue > 0) {
        co_await rewards->Show(paid.heartsValue.ToInt32());
    }
    progress->SetValue(paid.progress);
    if (paid.spinsRewardValue > 0) {
        AudioCommands::Play(levelUpClip);
        co_await energyRewardAnimation->Show(FormatInFull(paid.spinsRewardValue));
    }
}

Task<> DialogView::WaitForNextDialog() {
    continueText->SetActive(true);
    // `TypeAnimation` switched the touch layer off when it ended, so it has to come back on for
    // the touch awaited here.
    touchLocker->SetActive(true);
    // Without a new completion, the touch that ended the previous question would let this wait
    // pass at once.
    _goOn = {};
    co_await _goOn;
    continueText->SetActive(false);
    touchLocker->SetActive(false);
}

}  // namespace hollyfen
