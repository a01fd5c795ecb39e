/*
 * Binds a label's countdown to the quiz manager: one lambda supplies the time left, the other
 * turns the formatted time into the label's text or a placeholder.
 */
#include "game/minigames/true_false/ui/TurnTimer.h"

#include <string>

#include "game/common/ui/Countdown.h"
#include "game/framework/GameManagerReference.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view NoTurn = "--:--:--";

bool TurnRuns() {
    const TrueFalseManager& quiz = GetManager<TrueFalseManager>();
    return quiz.HasCooldown() && quiz.TimeLeft() > TimeSpan::Zero();
}

}  // namespace

void FollowQuizTurn(Label& label, bool worded) {
    Countdown& countdown = Countdown::On(label);
    // The flag is captured by value, since the countdown uses the lambda after this function has
    // returned.
    countdown.SetWording([worded](const std::string& time) {
        if (!TurnRuns()) {
            return std::string(NoTurn);
        }
        return worded ? Translate("Body/Timeleft") + " " + time : time;
    });
    countdown.Follow([] { return GetManager<TrueFalseManager>().TimeLeft(); });
}

}  // namespace hollyfen
