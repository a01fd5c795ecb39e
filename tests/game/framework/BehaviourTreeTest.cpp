/*
 * Builds small behaviour trees and compares the results of their ticks with a string of letters.
 * Leaves made by Say append to the text that the fixture holds, so a test sees both what a tree
 * returned and which children ran, in order. A tree moves on only when a test ticks it; time,
 * random draws and errors come from the engine fixture.
 */
#include "game/framework/behaviour/BT.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

class BehaviourTreeTest : public EngineTest {
public:
    /// One letter for each tick's result.
    static std::string Ticks(const BehTreeNode::Pointer& tree, int count) {
        std::string results;
        for (int tick = 0; tick < count; ++tick) {
            // The result's numeric value is the index, so the letters must stand in the order of
            // the enum's values.
            results += "FSCA"[static_cast<int>(tree->Tick())];
        }
        return results;
    }

    BehTreeNode::Pointer Say(char letter) {
        return BT::Call([this, letter] { said += letter; });
    }

    std::string said;
};

TEST_F(BehaviourTreeTest, BranchesRunTheirChildrenByTheirOwnRules) {
    const auto fail = [] { return BT::Condition([] { return false; }); };
    struct Case {
        BehTreeNode::Pointer tree;
        std::string results;
        std::string said;
    };
    // Root goes through its children in one tick and passes over a failure, while Sequence and
    // Selector run one child a tick. If tests its condition only as a pass begins, so 'b' still
    // runs when said is "a". While tests it before each child: after "aba" the size is 3, and the
    // fourth tick fails in the middle of a pass.
    const Case cases[] = {
        {BT::Root()->OpenBranch({Say('a'), fail(), Say('b')}), "SS", "abab"},
        {BT::Root()->OpenBranch({Say('a'), BT::Terminate(), Say('b')}), "AA", "a"},
        {BT::Sequence()->OpenBranch({Say('a'), Say('b'), Say('c')}), "CCSC", "abca"},
        {BT::Sequence()->OpenBranch({Say('a'), fail(), Say('b')}), "CFC", "aa"},
        {BT::Selector()->OpenBranch({fail(), Say('a'), Say('b')}), "CSCS", "aa"},
        {BT::Selector()->OpenBranch({fail(), fail()}), "CF", ""},
        {BT::Repeat(2)->OpenBranch({BT::Terminate(), Say('a')}), "CCCSC", "aa"},
        {BT::Repeat(0)->OpenBranch({Say('a')}), "S", ""},
        {BT::If([this] { return said.empty(); })->OpenBranch({Say('a'), Say('b')}), "CSF", "ab"},
        {BT::While([this] { return said.size() < 3; })->OpenBranch({Say('a'), Say('b')}), "CCCF", "aba"},
    };
    for (const Case& each : cases) {
        // The conditions of If and While read said, so each tree must start with it empty.
        said.clear();
        EXPECT_EQ(Ticks(each.tree, static_cast<int>(each.results.size())), each.results) << each.tree->ToString();
        EXPECT_EQ(said, each.said) << each.tree->ToString();
    }
}

TEST_F(BehaviourTreeTest, ARandomSequenceDrawsByWeight) {
    // Weight 3 gives 'a' the draws 0 to 2; the draw 3 falls to 'b', which has no weight in the
    // list.
    random.QueueInts({0, 2, 3, 0});
    Ticks(BT::RandomSequence({3})->OpenBranch({Say('a'), Say('b')}), 3);
    EXPECT_EQ(said, "aab");
}

TEST_F(BehaviourTreeTest, ARoutineIsMadeAgainAfterItEnds) {
    // Steps 1 and 2 continue and step 3 ends the routine. If it were kept, the next tick would
    // count 4 and end at once.
    const auto twoSteps = BT::RunRoutine(
        [] { return [step = 0]() mutable { return ++step < 3 ? std::optional(BtState::Continue) : std::nullopt; }; });
    EXPECT_EQ(Ticks(twoSteps, 6), "CCSCCS");
}

TEST_F(BehaviourTreeTest, OnlyAWaitInGameTimeFollowsTheTimeScale) {
    const auto scaled = BT::Wait(2s);
    const auto unscaled = std::make_shared<WaitNode>(2s, true);
    scheduler.SetTimeScale(0.5);
    EXPECT_EQ(Ticks(scaled, 1) + Ticks(unscaled, 1), "CC");
    // At half speed, 2.1 s bring 1.05 s of game time; the 2 s after that make it 2.05 s, which
    // ends the scaled wait.
    Advance(2.1s);
    EXPECT_EQ(Ticks(scaled, 1) + Ticks(unscaled, 1), "CS");
    Advance(2s);
    EXPECT_EQ(Ticks(scaled, 2), "SC");
}

TEST_F(BehaviourTreeTest, ATreeDrivesAnAnimatorAndWaitsForItsSignal) {
    Node& door = Show("<Node/>");
    auto& animator = door.AddComponent<Animator>();
    animator.AddLayer({.name = "Base",
                       .states = {{.name = "Shut", .transitions = {{.target = "Opening", .parameter = "Open"}}},
                                  {.name = "Opening",
                                   .length = 1s,
                                   .transitions = {{.target = "Shut", .parameter = "Done"}},
                                   .hooks = {std::make_shared<SendSignal>("Creak", 0.5F)}}}});
    const auto tree = BT::Root()->OpenBranch(
        {BT::Trigger(animator, "Open"), BT::WaitForAnimatorState(animator, "Base.Opening"),
         BT::WaitForAnimatorSignal(animator, "Creak", "Opening"), Say('!'), BT::SetBool(animator, "Done", true),
         BT::WaitForAnimatorState(animator, "Shut"), BT::SetActive(door, false)});
    const Seconds start = scheduler.GameTime();
    EXPECT_TRUE(StepUntil([&] { return tree->Tick() == BtState::Success; }, 1s));
    // The signal is sent halfway through the one-second state, so the tree ends near 0.5 s instead
    // of after the full second.
    EXPECT_NEAR((scheduler.GameTime() - start).count(), 0.55, 0.05);
    // One "!" over many ticks shows that Root resumes at the child it waits for and does not start
    // again.
    EXPECT_EQ(said, "!");
    EXPECT_FALSE(door.IsActive());

    // Building the node already reports the error; neither node is ticked.
    BT::WaitForAnimatorSignal(animator, "Slam", "Opening");
    BT::WaitForAnimatorSignal(animator, "Creak", "Opening", 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Signal does not exist in animator: Slam",
                                                   "The animator does not have state: Opening"));
}

}  // namespace
}  // namespace hollyfen
