/*
 * Shows the trophy animation starter, the full-screen points show and the tournament button over a
 * live TournamentManager, and checks what is visible as simulated time passes. Signals or a direct
 * StartAnimation call set the animations going, and their callbacks tell when control is handed
 * back. The button is instead tested through restarts, in which the joined id, the schedule and
 * the configuration disagree for a while. Views find their nodes by name, and the animation
 * manager has to exist before they are shown.
 */
#include "CompetitionTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/TournamentSignals.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/competition/quest/TournamentQuest.h"
#include "game/framework/ui/SmartTagManager.h"

namespace hollyfen {
namespace {

class TournamentViewsTest : public CompetitionTest {
public:
    TournamentViewsTest() {
        FinishTutorial();
        // The points show counts as active in this manager while it runs, which the tests read
        // through AnyAnimationActive.
        ManagersHolder::Create<SlotAnimationManager>();
    }

    void Launch() {
        ManagersHolder::Create<TournamentQuest>(ShippedConfig<TournamentQuestConfig>("TournamentQuestConfig"));
        StartTournaments();
        server.Connect();
        Advance(1s);
    }

    /// The Strawberry Cup, joined with the points of three trophies.
    void JoinStrawberryCup() {
        server.SkipTo(Tournament::StrawberryTournament);
        Launch();
        // The flag is false here, unlike for the points that a girl brings, which are fired with
        // true.
        Signals::Fire(AddTournamentItemsSignal{15, false});
        Advance(1s);
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(tournaments->HaveTournamentId());
    }

    bool Shown(std::string_view name) const { return Named(name).IsActive(); }

    GameManagerReference<TournamentManager> tournaments;
};

TEST_F(TournamentViewsTest, ThreeTrophiesAfterTheTournamentEndedStillHandTheMachineBack) {
    Show(R"(<TournamentAnimationStarter tournamentItemsAnimation="#badge">
              <Use id="badge" template="Competition/PointsBadge"/>
            </TournamentAnimationStarter>)");
    // The Monday after a tournament: nothing runs that trophies could count for.
    server.SkipTo(Tournament::StrawberryTournament);
    clock.Advance(73h);
    Launch();
    ASSERT_EQ(tournaments->CurrentTournament(), Tournament::None);
    int handedBack = 0;
    const auto& texts = Listen<TournamentRewardTextSignal>();
    // The callback gives the machine back to the player. It has to run exactly once even with
    // nothing to animate, or the machine would stay blocked.
    Signals::Fire(SlotTournamentRewardedSignal{3, [&handedBack] { ++handedBack; }});
    Advance(3s);
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(texts.empty());
    EXPECT_FALSE(windows.IsOpenAnyWindow());

    // Points that a girl brings show no badge without a tournament, and do with one.
    Signals::Fire(AddTournamentItemsSignal{10, true});
    EXPECT_FALSE(Shown("badge"));
    // The manager ends before the schedule jumps, so the new tournament is met by a fresh start.
    tournaments->EndLifetime();
    server.SkipTo(Tournament::ImperialTournament);
    Launch();
    // The second starter's badge has a name of its own, since the first badge is still in the
    // scene and a lookup by name could find that one.
    Show(R"(<TournamentAnimationStarter tournamentItemsAnimation="#badge2">
              <Use id="badge2" template="Competition/PointsBadge"/>
            </TournamentAnimationStarter>)");
    Signals::Fire(AddTournamentItemsSignal{10, true});
    EXPECT_TRUE(Shown("badge2"));
    EXPECT_EQ(Named("badge2").Find("points")->Require<Label>().Text(), "+10");
    Advance(3s);
    EXPECT_FALSE(Shown("badge2"));
}

TEST_F(TournamentViewsTest, TheFullScreenShowFliesOneIconLessThanItsItemsToTheButtonAndThenRisesTheTotalOnce) {
    server.SkipTo(Tournament::ImperialTournament);
    Launch();
    ASSERT_NE(tournaments->CurrentTournament(), Tournament::None);
    // The tag manager has to be there before the tagged node is shown, because the show takes its
    // own button's position from the node tagged tournament_button.
    ManagersHolder::Create<SmartTagManager>();
    const Node& button = Show(R"(<Node component="SmartTag" tagName="tournament_button" anchor="top-right"
                                       at="-300 -200" size="128"/>)");
    auto& show = Show(R"(<Use template="Competition/PointsShow"/>)").Require<SlotAnimation>();
    const Node& flight = *show.GetNode().Find("flight");
    const Label& counter = show.GetNode().Find("counter")->Require<Label>();
    const auto& background = show.GetNode().Find("dim")->Require<Image>();
    // The pairs are the total and the icons expected to fly: 3 gives 2, and 1 gives none but must
    // still complete. 40 gives 9 and not 39, so the number of icons is capped while the counter
    // shows the full total.
    for (const auto& [total, flown] : {std::pair{3, 2}, {40, 9}, {1, 0}}) {
        SCOPED_TRACE(total);
        int completed = 0;
        show.StartAnimation([&completed] { ++completed; }, {}, {.amount = total});
        StepFrames();
        EXPECT_TRUE(GetManager<SlotAnimationManager>().AnyAnimationActive());
        EXPECT_EQ(show.GetNode().Find("button")->WorldPosition(), button.WorldPosition());
        Advance(0.55s);  // the screen has dimmed, and the items wait to leave
        std::vector<const Node*> items;
        for (const Node* child : flight.Children()) {
            // The flight node also holds the pattern that the flying icons are made from, under
            // the same name. It is left out, or every count would be one too high.
            if (child->Name() == "item" && child != flight.Find("item")) {
                items.push_back(child);
            }
        }
        ASSERT_EQ(std::ssize(items), flown);
        for (const Node* item : items) {
            EXPECT_EQ(item->Require<Image>().GetSprite().Name(), "slot/symbols/tournament_1") << "the Imperial's own";
        }

        // The total comes up once, as the first item lands, and rises from beside the button.
        std::set<std::string> shown;
        float highest = 0.0F;
        EXPECT_TRUE(StepUntil([&] {
            if (counter.Alpha() > 0.0F) {
                shown.insert(counter.Text());
                highest = std::max(highest, counter.GetNode().Position().y);
            }
            return completed > 0;
        }));
        EXPECT_EQ(shown, std::set<std::string>{"+" + std::to_string(total)});
        EXPECT_GT(highest, 90.0F);
        // The extra two seconds would reveal a second completion. They also let the dimming fade
        // and the node switch off, which the next round needs, as it starts the same show again.
        Advance(2s);
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(background.Alpha(), 0.0F);
        EXPECT_FALSE(show.GetNode().IsActive());
        EXPECT_FALSE(GetManager<SlotAnimationManager>().AnyAnimationActive());
    }
}

TEST_F(TournamentViewsTest, TheButtonShowsNoIconForAJoinedKindThatHasNoRow) {
    ASSERT_NO_FATAL_FAILURE(JoinStrawberryCup());
    Show(R"(<Use template="Competition/Button"/>)");
    Advance(0.1s);
    EXPECT_TRUE(Shown("icon0"));
    EXPECT_FALSE(Shown("icon1"));

    // The week moves on, and the configuration of the next start no longer knows the kind that was joined.
    auto config = ShippedConfig<TournamentConfig>("TournamentConfig");
    // Without this row the manager still keeps the joined id but can no longer name the current
    // kind, which is the mismatch that the button has to withstand.
    std::erase_if(config.items, [](const TournamentItem& row) { return row.type == Tournament::StrawberryTournament; });
    tournaments->EndLifetime();
    clock.Advance(24h);
    // The manager is created by hand, because Launch would not use the changed configuration.
    ManagersHolder::Create<TournamentManager>(config);
    server.Connect();
    Advance(1s);
    ASSERT_TRUE(tournaments->HaveTournamentId());
    ASSERT_EQ(tournaments->CurrentTournament(), Tournament::None);
    for (const char* icon : {"icon0", "icon1", "icon2", "icon3"}) {
        EXPECT_FALSE(Shown(icon)) << icon;
    }
}

TEST_F(TournamentViewsTest, AtAStartTheButtonWaitsUntilItKnowsWhetherTheJoinedTournamentStillRuns) {
    ASSERT_NO_FATAL_FAILURE(JoinStrawberryCup());

    // The next start finds the joined cup at once, and the schedule that says it still runs only later.
    tournaments->EndLifetime();
    // The refusal is set before the manager exists, so its first request for the schedule already
    // fails.
    server.cannedReplies[ServerCommand::GetEventsList] = {.error = "busy"};
    ManagersHolder::Create<TournamentManager>(ShippedConfig<TournamentConfig>("TournamentConfig"));
    Show(R"(<Use template="Competition/Button"/>)");
    Advance(2s);
    // A joined id without a current tournament looks just like a finished cup. The button must
    // therefore stay hidden until the schedule is known, instead of judging by these two values
    // alone.
    ASSERT_TRUE(tournaments->HaveTournamentId());
    EXPECT_FALSE(Shown("tournamentButton")) << "not \"Completed\" while the cup runs";

    server.cannedReplies.clear();
    // Six seconds leave room for the schedule to be requested again. Nothing else prompts it: the
    // manager recovers without a new connection or a restart.
    Advance(6s);
    ASSERT_NE(tournaments->CurrentTournament(), Tournament::None);
    EXPECT_TRUE(Shown("tournamentButton"));
    EXPECT_NE(Named("label").Require<Label>().Text(), Translate("Body/Completed"));
}

}  // namespace
}  // namespace hollyfen
