/*
 * Turns the words of a script into taps, drags, text and key presses. Points come from pixels or
 * from a query that Screen resolves, and the gestures then go through the session or the input
 * system, so that controls respond as they would to a player.
 */
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

/// How far a swipe goes to each side of the screen's centre, in design units.
constexpr float SwipeReach = 400.0F;

/// A node, or two numbers: pixels of a screenshot.
Vec2 TakePoint(PlayArguments& arguments) {
    const std::string word = arguments.Word();
    // A first word that parses as a number is taken as x, and y is read after it; only other words
    // are treated as queries.
    const auto x = TryParseFloat(word);
    return x ? Stage::Current().ScreenToWorld({*x, arguments.Number()}) : Screen::AimAt(word);
}

void Tap(PlaySession& session, PlayArguments& arguments) {
    session.Tap(TakePoint(arguments));
}

void Hold(PlaySession& session, PlayArguments& arguments) {
    // Taken before the time, which follows it on the line; as arguments of one call the two could
    // be read in either order.
    const Vec2 point = TakePoint(arguments);
    session.Tap(point, arguments.Time());
}

void Swipe(PlaySession& session, PlayArguments& arguments) {
    // For "left" the end is at -400 and the start, its negation, at 400.
    const Vec2 end{arguments.Either("left", "right") ? -SwipeReach : SwipeReach, 0.0F};
    session.Drag(-end, end);
}

void Drag(PlaySession& session, PlayArguments& arguments) {
    const Vec2 from = Screen::RequireVisible(arguments.Word()).WorldRect().Center();
    // The centre is used without a check that a control hears there. The braces make sure DX is
    // read before DY.
    session.Drag(from, from + Vec2{arguments.Number(), arguments.Number()});
}

void Type(PlaySession& session, PlayArguments& arguments) {
    // Goes by whole characters, not bytes, so "ñ" is entered in one piece, with a step after each
    // character.
    for (const char32_t character : Utf8::Decode(arguments.Rest())) {
        Input::Current().EnterText(Utf8::Encode({&character, 1}));
        session.Step();
    }
}

void Key(PlaySession& session, PlayArguments& arguments) {
    const std::string key = arguments.Word();
    Input::Current().PressKey(key);
    // This step lets the game run once with the key down before it is released.
    session.Step();
    Input::Current().ReleaseKey(key);
    session.Step();
}

const PlayCommands commands{
    {"tap", "NODE | X Y", "taps a node, or a pixel of the screen", Tap},
    {"hold", "NODE SECONDS", "presses for that long", Hold},
    {"swipe", "left|right", "moves a finger that way across the middle of the screen", Swipe},
    {"drag", "NODE DX DY", "drags from a node's centre, in design units with y up", Drag},
    {"type", "TEXT", "types into the field that has the focus", Type},
    {"key", "NAME", "presses a key: Escape, Return, Backspace, Space, A", Key},
};

}  // namespace
}  // namespace hollyfen
