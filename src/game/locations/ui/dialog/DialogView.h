#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/common/LocationSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/locations/dialogs/DialogsProvider.h"

namespace hollyfen {

class AnswerView;
class Button;
class DialogsRewardController;
class EnergyRewardAnimation;
class Label;
class RewardsView;

namespace Dialogs {
class ProgressView;
}

/// Plays one dialog: types her lines, offers the answers, and shows the hearts that each has earned.
class DialogView final : public Component {
public:
    /// A stored setting of the developer panel. Above 0, the correct answers are marked from the start.
    static constexpr std::string_view AnswerCheatKey = "IsCorrectAnswerVisible";

    void Describe(Fields& fields) override;

    /// Plays the text of a dialog file to its end. One that cannot be read is logged, and ends at once.
    Task<> Play(std::string config, std::string girlNameKey);

    /// Makes a hint to go on breathe.
    static Tween Pulse(Node& hint);

    /// True while a question is being typed, and false when it stands.
    Event<bool> onAsking;

private:
    using Reaction = DialogSystem::Reaction;

    void OnCreated() override;
    void OnQuit() override;
    void OnTouch() const;

    void Introduce(std::string_view girlNameKey) const;
    Task<> SetDialog(DialogSystem::DialogNode question);
    void UpdateCounterText() const;
    void FillAnswers(const std::vector<Reaction>& reactions) const;
    Task<> TypeAnimation(std::string text);
    Task<> ShowAnswers(std::size_t count);
    void HideAnswers(std::size_t chosen, std::size_t count) const;
    Task<> React(Reaction reaction);
    Task<> ShowRewards(DialogProgressSignal paid);
    Task<> WaitForNextDialog();

    Ref<Label> girlsReplica;
    Ref<Node> questionTransform;
    Ref<Node> titleTransform;
    Ref<Label> girlName;
    std::vector<Ref<AnswerView>> answers;
    Ref<Dialogs::ProgressView> progress;
    Ref<RewardsView> rewards;
    /// Covers the screen whenever a tap skips the typing or goes on.
    Ref<Button> touchLocker;
    Ref<Node> continueText;
    Ref<Node> content;
    Ref<Label> counter;
    /// {0} is the question's number, and {1} how many there are.
    std::string counterTextTemplate = "{0}/{1}";
    Ref<EnergyRewardAnimation> energyRewardAnimation;
    Sprite normalBackground;
    Sprite selectedBackground;
    AudioClip levelUpClip;
    /// For each character.
    Seconds typingSpeed = 0.02s;
    Seconds messageAppearDuration = 0.4s;
    float messageStartScale = 0.0F;
    float messageEndScale = 1.0F;
    Ease messageEaseType = Ease::OutBack;

    GameManagerReference<DialogsRewardController> _dialogRewardController;
    DialogSystem::DialogsProvider _dialogsProvider;
    int _dialogsCount = 0;
    Completion<std::size_t> _selectedAnswer;
    Completion<> _goOn;
    Tween _typing;
    Task<> _rewardShow;
};

}  // namespace hollyfen
