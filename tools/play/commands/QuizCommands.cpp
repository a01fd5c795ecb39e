/*
 * Answers the true-or-false quiz on purpose rightly or wrongly. IsTrueRight looks up the last
 * asked question in the quiz's configuration, and Answer turns that into a tap on one of the two
 * buttons.
 */
#include <memory>

#include "game/framework/GameManagerReference.h"
#include "game/minigames/true_false/TrueFalseManager.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

/// Whether "true" answers the question on screen, which is the last one that the quiz asked.
bool IsTrueRight() {
    auto& quiz = GetManager<TrueFalseManager>();
    const auto saved = std::static_pointer_cast<TrueFalseManager::SaveContainer>(quiz.GetSaveContainer());
    if (saved->questionsList.empty()) {
        throw Error("the quiz has asked nothing yet");
    }
    // Question numbers in the list start at 1, so question 3 reads answers[2]. A stored 0 means
    // that "true" is right.
    return quiz.Config().girlsConfigs.at(quiz.CurrentGirlId()).answers.at(saved->questionsList.back() - 1) == 0;
}

void Answer(PlaySession& session, PlayArguments& arguments) {
    const bool right = arguments.Either("right", "wrong");
    // Equal values mean "yes": a wrong answer where "true" is not right compares false with false,
    // and so taps yes.
    session.Tap(Screen::AimAt(right == IsTrueRight() ? "TrueFalseWindow/yes" : "TrueFalseWindow/no"));
}

const PlayCommands commands{
    {"answer", "right|wrong", "taps the quiz's answer that is right, or the one that is wrong", Answer},
};

}  // namespace
}  // namespace hollyfen
