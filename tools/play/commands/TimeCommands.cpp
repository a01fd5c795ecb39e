/*
 * Lets a script pass time in the game and change what surrounds it: its clock, its network, and
 * whether it is running. The waiting commands hand the session a condition to check while it steps
 * the game. Those conditions capture the handler's locals by reference, which relies on Until
 * returning only when the wait is over.
 */
#include "core/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

void Wait(PlaySession& session, PlayArguments& arguments) {
    session.Wait(arguments.Time());
}

void UntilScene(PlaySession& session, PlayArguments& arguments) {
    const std::string name = arguments.Word();
    session.Until("that scene", [&] { return Stage::Current().SceneName() == name; });
}

// One body serves both commands by comparing "nothing found" with Visible. For UntilVisible<true>,
// a match gives false != true, which ends the wait; for UntilVisible<false>, finding nothing gives
// true != false.
template <bool Visible>
void UntilVisible(PlaySession& session, PlayArguments& arguments) {
    const std::string query = arguments.Word();
    session.Until("that node", [&] { return Screen::FindVisible(query).empty() != Visible; });
}

/// Also waits for it to stand still, so that the release lands where the press did.
bool IsDisabledButton(const Node* node) {
    // A missing node, or one without a Button, counts as not disabled, so only a Button can hold
    // the tap back here.
    const Button* button = node != nullptr ? node->GetComponent<Button>() : nullptr;
    return button != nullptr && !button->IsInteractable();
}

void UntilTappable(PlaySession& session, PlayArguments& arguments) {
    const std::string query = arguments.Word();
    std::optional<Vec2> previous;
    session.Until("that control", [&] {
        const std::optional<Vec2> point = Screen::TryAimAt(query);
        // The first check has no previous point, so at least two are needed. If the control
        // vanishes, previous becomes empty again and the comparison starts over.
        const bool still = point && previous && Distance(*point, *previous) < 1.0F;
        previous = point;
        // The point is read only when still is true, which implies that it exists.
        return still && !IsDisabledButton(Input::Current().PointerTargetAt(*point));
    });
}

/// One activity often hands over to the next a few frames later, so the calm has to last.
void UntilIdle(PlaySession& session, PlayArguments& /*arguments*/) {
    constexpr int CalmFrames = 12;
    int calm = 0;
    session.Until("the game to be idle", [&] {
        // One busy check throws away the whole count, so the wait ends at the 13th idle check in a
        // row.
        calm = session.IsIdle() ? calm + 1 : 0;
        return calm > CalmFrames;
    });
}

void MoveClock(PlaySession& session, PlayArguments& arguments) {
    session.GetClock().Advance(std::chrono::seconds(ParseInt64(arguments.Word())));
}

void SetOnline(PlaySession& session, PlayArguments& arguments) {
    session.SetOnline(arguments.Either("on", "off"));
}

void Relaunch(PlaySession& session, PlayArguments& arguments) {
    session.Quit();
    // The clock moves while the game is down, so that the game meets the later time at its start,
    // as after a real absence.
    if (!arguments.IsEmpty()) {
        MoveClock(session, arguments);
    }
    session.Launch();
}

const PlayCommands commands{
    {"wait", "SECONDS", "steps the game", Wait},
    {"until scene", "NAME", "steps until that scene is loaded; every \"until\" fails after 60 s", UntilScene},
    {"until visible", "NODE", "steps until the node is visible", UntilVisible<true>},
    {"until hidden", "NODE", "steps until it is not", UntilVisible<false>},
    {"until tappable", "NODE", "steps until a tap would reach it", UntilTappable},
    {"until idle", "", "steps until no spin, overlay or lock is under way", UntilIdle},
    {"clock", "+SECONDS", "moves the calendar's clock without stepping", MoveClock},
    {"online", "on|off", "connects the device to the network, or cuts it off", SetOnline},
    {"relaunch", "[+SECONDS]", "quits, and starts again on the same data that much later", Relaunch},
};

}  // namespace
}  // namespace hollyfen
