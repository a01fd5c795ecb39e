/*
 * Builds small dialog files as JSON text and checks the route DialogsProvider takes through them.
 * Walk joins the nodes into an array, starts the provider and notes each question with the count
 * reported at that point. Actions between questions are passed without a step of their own and
 * show only in the counts and the log.
 */
#include <fmt/core.h>

#include "core/records/JsonValue.h"
#include "core/text/Strings.h"
#include "game/locations/dialogs/DialogsProvider.h"
#include "support/core/CoreTest.h"

namespace hollyfen::DialogSystem {
namespace {

using DialogGraphTest = CoreTest;

// Doubled braces are how fmt writes a literal brace. The nodeId under reactions is there to show
// that only nodeReference is followed.
std::string Question(std::string_view id, std::string_view next = "") {
    return fmt::format(R"({{"$type": "Dialogs.DialogNode, Hollyfen", "id": "{}", "nodeReference": {{"nodeId": "{}"}},
                           "reactions": [{{"nodeId": "ignored"}}]}})",
                       id, next);
}

std::string ActionTo(std::string_view id, std::string_view next) {
    return fmt::format(R"({{"$type": "GameCore.DialogSystem.Nodes.AnswerActionNode, Hollyfen", "id": "{}",
                           "nodeReference": {{"nodeId": "{}"}}}})",
                       id, next);
}

/// The first few questions, each with the number of nodes that are then still ahead.
std::string Walk(const std::vector<std::string>& nodes) {
    DialogsProvider provider;
    std::vector<std::string> steps;
    // Two questions that link to each other would keep this loop going for ever, so it stops after
    // four steps.
    for (auto* question = provider.Initialize("[" + Join(nodes, ",") + "]"); question != nullptr && steps.size() < 4;
         question = provider.GetNext()) {
        steps.push_back(fmt::format("{}:{}", question->id, provider.NodesCount()));
    }
    return Join(steps, " ");
}

TEST_F(DialogGraphTest, FollowsTheLinksFromTheFirstNodeThatNothingLinksTo) {
    // Of two nodes with one id the first wins: in the fifth case b ends the walk and a2 is never
    // reached, although the count at a is 4, every node in the file. Null entries are not counted.
    // No walk starts if every node is linked to, or if the starting node is an action.
    const std::pair<std::vector<std::string>, std::string_view> cases[] = {
        {{Question("b", "c"), Question("c"), Question("a", "b")}, "a:3 b:2 c:1"},
        {{Question("a"), Question("ignored")}, "a:2"},
        {{Question("a", "x"), ActionTo("x", "y"), ActionTo("y", "b"), Question("b")}, "a:4 b:1"},
        {{Question("a", "b"), Question("b", "c"), Question("c", "b")}, "a:3 b:2 c:2 b:2"},
        {{Question("a", "b"), Question("b"), Question("b", "a2"), Question("a2")}, "a:4 b:1"},
        {{Question("a", "plain"), R"({"id": "plain"})"}, "a:2"},
        {{Question("a", "missing"), "null"}, "a:1"},
        {{Question("a", "b"), Question("b", "a")}, ""},
        {{ActionTo("x", "a"), Question("a")}, ""},
        {{}, ""},
    };
    for (const auto& [nodes, walk] : cases) {
        EXPECT_EQ(Walk(nodes), walk) << Join(nodes, ",\n");
    }
}

TEST_F(DialogGraphTest, RunsActionsOnTheWayButNotAtTheRoot) {
    // The action is the starting node here, so there is no question to begin with and it is not
    // run. In the second walk it is met on the way from a and runs.
    Walk({ActionTo("x", "a"), Question("a")});
    EXPECT_FALSE(Logged("Invoke"));
    Walk({Question("a", "x"), ActionTo("x", "")});
    EXPECT_TRUE(Logged("Invoke"));
}

TEST_F(DialogGraphTest, ACircleOfActionsEndsTheDialog) {
    // The two actions lead only to each other, so no further question can come. The search has to
    // notice this, log one error and end, where it could otherwise circle without end.
    EXPECT_EQ(Walk({Question("a", "x"), ActionTo("x", "y"), ActionTo("y", "x")}), "a:3");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(DialogGraphTest, RefusesABrokenFile) {
    for (const char* text : {"[{", R"([{"$type": "Dialogs.Unheard, Hollyfen"}])", R"([{"id": []}])"}) {
        DialogsProvider provider;
        EXPECT_THROW(provider.Initialize(text), JsonError) << text;
        // A count of -1 marks a provider without a dialog, and a failed Initialize leaves it at
        // that.
        EXPECT_EQ(provider.NodesCount(), -1);
    }
}

}  // namespace
}  // namespace hollyfen::DialogSystem
