/*
 * Commands that draw, change or question what is on the screen. Those that change something step
 * the session afterwards, so the next command meets a game that has already reacted. The "get"
 * commands return text, and Expect runs one of them through PlayCommands to compare its answer
 * with a wanted value.
 */
#include <fmt/core.h>

#include "core/text/Strings.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"
#include "play/Screen.h"

namespace hollyfen {
namespace {

constexpr const char* ShownName = "Shown";
/// Above the windows.
constexpr int ShownOrder = 5000;

void Shot(PlaySession& session, PlayArguments& arguments) {
    session.GetRenderer().SaveScreenshot(session.DrawFrame(), arguments.Rest());
}

void Resize(PlaySession& session, PlayArguments& arguments) {
    session.SetScreenSize(arguments.Size());
    session.Step();
}

// Text that starts with "<" is a template itself and is first defined in the library under a
// made-up path; other text goes to Prefab::Parse as it is.
Prefab TakeTemplate(PlayArguments& arguments) {
    std::string text = arguments.Rest();
    if (!text.starts_with('<')) {
        return Prefab::Parse(text);
    }
    // The path comes from a hash of the text, so the same text gets the same path again. It has to
    // be built before the text is moved away in the next statement.
    const std::string path = fmt::format("Inline{}", StableHash(text));
    TemplateLibrary::Current().Define(path, std::move(text));
    return Prefab::Parse(path);
}

void Show(PlaySession& session, PlayArguments& arguments) {
    Node& root = Stage::Current().Root();
    // The holder is found again by its name, which is how one call removes what an earlier one
    // laid down. Without arguments nothing replaces it, so a bare "show" just clears the overlay.
    if (Node* previous = root.Find(ShownName)) {
        previous->Destroy();
    }
    if (!arguments.IsEmpty()) {
        Node& holder = root.AddChild(ShownName);
        // Anchors from corner to corner stretch the holder over the whole root.
        holder.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        holder.SetSortingOrder(ShownOrder);
        TakeTemplate(arguments).Instantiate(holder);
    }
    session.Step();
}

void SetLanguage(PlaySession& session, PlayArguments& arguments) {
    Translation::Current().SetLanguageCode(arguments.Word());
    session.Step();
}

std::string GetText(PlaySession& /*session*/, PlayArguments& arguments) {
    const auto* label = Screen::RequireVisible(arguments.Word()).GetComponentInChildren<Label>();
    if (label == nullptr) {
        throw Error("that node shows no text");
    }
    // A line break becomes a backslash and an n, which keeps the answer on one line and lets
    // "expect" match it.
    return ReplaceAll(label->Text(), "\n", "\\n");
}

std::string GetVisible(PlaySession& /*session*/, PlayArguments& arguments) {
    return std::to_string(Screen::FindVisible(arguments.Word()).size());
}

std::string GetDrawCalls(PlaySession& session, PlayArguments& /*arguments*/) {
    // Captures a newly drawn frame before reading the counter, so the number belongs to the
    // current picture.
    session.GetRenderer().Capture(session.DrawFrame());
    return std::to_string(session.GetRenderer().DrawCalls());
}

void Expect(PlaySession& session, PlayArguments& arguments) {
    const std::string line = arguments.Rest();
    // Splits at the first " =", so the value may contain further equals signs. "visible Foo = 2"
    // runs "get visible Foo" and compares its answer with "2"; nothing after the sign expects an
    // empty answer.
    const std::size_t equals = line.find(" =");
    if (equals == std::string::npos) {
        throw ArgumentError("expected \"= VALUE\"");
    }
    const std::string answer = PlayCommands::Run(session, "get " + line.substr(0, equals)).value();
    if (answer != Trim(std::string_view(line).substr(equals + 2))) {
        throw Error(fmt::format("it is \"{}\"", answer));
    }
}

/// A "get" that takes no arguments.
template <class Ask>
auto Asking(Ask ask) {
    // Adapts a function without parameters to the signature that the table wants, and keeps its
    // own copy of it.
    return [ask](PlaySession& /*session*/, PlayArguments& /*arguments*/) { return ask(); };
}

const PlayCommands commands{
    {"shot", "FILE.png", "draws the frame to a file", Shot},
    {"size", "1024x768", "resizes the screen", Resize},
    {"show", "[TEMPLATE | <Xml/>]", "lays a template over everything, in place of the one shown before", Show},
    {"language", "en|es", "changes the language", SetLanguage},
    {"expect", "... = VALUE", "a \"get\" that fails on a difference", Expect},
    {"get text", "NODE", "the text of the first label on or in the node", {}, GetText},
    {"get visible", "NODE", "how many such nodes are visible", {}, GetVisible},
    {"get draw-calls", "", "how many this frame takes", {}, GetDrawCalls},
    {"get buttons", "", "what can be tapped now", {}, Asking(Screen::ListControls)},
    {"get windows", "", "the keys of the open windows", {}, Asking(Screen::ListWindows)},
    {"get scene", "", "the name of the scene", {}, Asking([] { return Stage::Current().SceneName(); })},
    {"get link", "", "the link that was opened last", {}, Asking([] { return Links::Current().LastOpened(); })},
    {"get quitting", "", "whether the game has asked to end", {}, Asking([] {
         return std::string(Device::Current().quitRequested ? "true" : "false");
     })},
};

}  // namespace
}  // namespace hollyfen
