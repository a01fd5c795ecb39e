/*
 * Plays the tutorial's guides on several screen sizes and in two languages, and checks by geometry
 * that what a step shows stays uncovered. Play commands bring the game to a step, then
 * ExpectFramed gathers the rectangles of the bubble and the guide and the turned picture of the
 * hand, and compares them with one another and with the controls that the step lists. A test walks
 * through its guide in one session, so its commands rely on the state that the earlier ones left
 * and can't be reordered.
 */
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/math/Affine.h"
#include "core/math/Rect.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "game/framework/GameManagerReference.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialEvent.h"
#include "play/Screen.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

/// The guide's figure is drawn in a frame much wider than she is: her body and arms take its middle part.
constexpr float GuideBodyShare = 0.55F;
/// Where the tapping hand is drawn around its fingertip, which is its node's place, over the whole of its tap.
const Rect HandPicture{{-69.0F, -272.0F}, {121.0F, 10.0F}};

// Rounds to whole units, so two rectangles that a failure message shows as touching may still
// overlap by a fraction.
std::string Show(const Rect& rect) {
    return fmt::format("({:.0f} {:.0f})-({:.0f} {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Places a point along an axis. The axis needn't have length one, since Covers compares only
// values taken along the same axis.
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The hand's picture on the screen, turned as it is.
struct Hand {
    // The corners go round the picture in order, so corner 0 has corners 1 and 3 as its
    // neighbours. Covers takes its two side directions from that, and would test a diagonal if the
    // order changed. The world transform is applied to the corners one by one because a turned
    // picture is no longer an upright rectangle.
    explicit Hand(const Node& node) {
        const Affine world = node.WorldTransform();
        const Rect& p = HandPicture;
        corners = {world.Apply(p.min), world.Apply({p.max.x, p.min.y}), world.Apply(p.max),
                   world.Apply({p.min.x, p.max.y})};
    }

    /// Whether the picture and the rectangle share a point: no side of either parts them.
    bool Covers(const Rect& rect) const {
        const std::array<Vec2, 4> box = {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max,
                                         Vec2{rect.min.x, rect.max.y}};
        // Projects both shapes onto the axis and asks whether their spans are apart. Spans that
        // only touch count as apart: an unturned hand with its fingertip at x = 0 reaches from -69
        // to 121, so a box that starts at 121 is not covered.
        const auto apart = [&](Vec2 axis) {
            const auto spread = [axis](const std::array<Vec2, 4>& points) {
                // Starts from a real point and not from zero, since a span may lie wholly on one
                // side of zero.
                float low = Dot(points[0], axis);
                float high = low;
                for (const Vec2& point : points) {
                    low = std::min(low, Dot(point, axis));
                    high = std::max(high, Dot(point, axis));
                }
                return std::pair{low, high};
            };
            const auto [a0, a1] = spread(corners);
            const auto [b0, b1] = spread(box);
            return a1 <= b0 || b1 <= a0;
        };
        // Two convex shapes are apart if some axis square to one of their sides separates them.
        // The upright box gives the x and y axes, and the picture gives the other two. A side's
        // own direction serves as the axis for its neighbour, which holds as long as the transform
        // keeps the corners square.
        const Vec2 along = corners[1] - corners[0];
        const Vec2 across = corners[3] - corners[0];
        return !apart({1.0F, 0.0F}) && !apart({0.0F, 1.0F}) && !apart(along) && !apart(across);
    }

    std::string Describe() const {
        return fmt::format("({:.0f} {:.0f}) turned to ({:.0f} {:.0f})", corners[0].x, corners[0].y, corners[2].x,
                           corners[2].y);
    }

    std::array<Vec2, 4> corners;
};

/// What a step shows: the control under its hand, and what it points at or speaks of.
struct Framing {
    std::string step;
    std::vector<std::string> shown;
    /// The hand lies on this one, on what is inside it and on what holds it. Without one, hands are not looked at.
    std::string pointedAt;
};

/// A screen's size, and the language of what the guide says.
using ScreenAndLanguage = std::tuple<const char*, const char*>;

class TutorialFramingTest : public GameTest, public testing::WithParamInterface<ScreenAndLanguage> {
public:
    /// The commands that make the screen and the language.
    static std::string ScreenAndLanguageCommands() {
        const auto [size, language] = GetParam();
        return fmt::format("size {} \n language {} \n", size, language);
    }

    // For upright rectangles only; the turned hand needs Hand::Covers, as its bounding rectangle
    // would also take in empty corners.
    static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

    static Rect GuideBody(const Node& guide) {
        const Rect frame = guide.WorldRect();
        // Cuts the same strip from the left and the right and keeps the full height. A frame 400
        // wide loses 400 * 0.45 / 2 = 90 on either side, which leaves 220, or 55 percent.
        const float cut = frame.Width() * (1.0F - GuideBodyShare) / 2.0F;
        return {{frame.min.x + cut, frame.min.y}, {frame.max.x - cut, frame.max.y}};
    }

    /// The bubble and all that it shows, her name on its edge too.
    static void ExpectOnScreen(const Node& node) {
        // A rectangle that its intersection with the view leaves unchanged lies wholly inside the
        // view.
        const Rect rect = node.WorldRect();
        EXPECT_EQ(rect.Intersection(Stage::Current().View()), rect)
            << Screen::Describe(node) << " leaves the screen: " << Show(rect);
        // Children are checked too because one may stick out of its parent's rectangle. An
        // inactive child is passed over together with all that it holds.
        for (const Node* child : node.Children()) {
            if (child->IsActiveInScene()) {
                ExpectOnScreen(*child);
            }
        }
    }

    /// The side event on top, or else the running step.
    std::string Shown() {
        // With no controller or no running event, the answer is the main step's name from the play
        // session.
        const GameManagerReference<TutorialController> tutorial;
        if (tutorial && !tutorial->CurrentEvents().empty()) {
            return tutorial->CurrentEvents().back()->Name();
        }
        return Get("step");
    }

    /// Neither the guide, her bubble nor the hand covers what the step shows, nor one another, and the bubble is on
    /// the screen. The hand may only lie on the control that it taps.
    void ExpectFramed(const Framing& framing) {
        // Names the step in the failures below, since a single test goes through many steps. The
        // ASSERT that follows leaves only this method when it fails: the calling test plays on to
        // its next step.
        SCOPED_TRACE(framing.step);
        // A step whose overlay is up counts as shown even where a later step's end has cleared the list of events.
        ASSERT_TRUE(Shown() == framing.step || Get("visible " + framing.step) != "0") << "it is " << Shown();
        // Holds what may hide something, with a name for the messages. Hands are kept in a list of
        // their own, because they need the test for turned shapes and because they alone may lie
        // on the control that is pointed at.
        std::vector<std::pair<std::string, Rect>> cover;
        for (const Node* speech : Screen::FindVisible("speech")) {
            cover.emplace_back("the bubble", speech->WorldRect());
            ExpectOnScreen(*speech);
            for (const Node* face : Screen::FindVisible("speech/face")) {
                // The intersection equals the head only if the head is wholly inside the bubble.
                EXPECT_EQ(face->WorldRect().Intersection(speech->WorldRect()), face->WorldRect())
                    << "her head " << Show(face->WorldRect()) << " stands out of the bubble";
            }
        }
        for (const Node* guide : Screen::FindVisible("guide")) {
            cover.emplace_back("the guide", GuideBody(*guide));
        }
        std::vector<Hand> hands;
        // A step that points at nothing ignores any hand in the scene, while a step that names a
        // control fails if no hand is visible.
        if (!framing.pointedAt.empty()) {
            for (const Node* hand : Screen::FindVisible("hand")) {
                hands.emplace_back(*hand);
            }
            EXPECT_FALSE(hands.empty()) << "no hand points at " << framing.pointedAt;
        }
        for (const Hand& hand : hands) {
            for (const auto& [what, rect] : cover) {
                EXPECT_FALSE(hand.Covers(rect))
                    << "the hand " << hand.Describe() << " lies on " << what << " " << Show(rect);
            }
        }
        // Starting the inner loop at i + 1 compares each pair once and nothing with itself.
        for (std::size_t i = 0; i < cover.size(); ++i) {
            for (std::size_t j = i + 1; j < cover.size(); ++j) {
                EXPECT_FALSE(Overlap(cover[i].second, cover[j].second))
                    << cover[i].first << " " << Show(cover[i].second) << " lies on " << cover[j].first << " "
                    << Show(cover[j].second);
            }
        }
        // An empty name is never sent as a query; the empty list then exempts no node from the
        // hand check, which has no hands to go through either.
        const auto pointed = framing.pointedAt.empty() ? std::vector<Node*>{} : Screen::FindVisible(framing.pointedAt);
        const auto isPointed = [&pointed](const Node* node) {
            // Looks both ways in the tree. With "coach" pointed at, "coach/figure" is exempt as it
            // lies inside; with "LocationPurchasesItemView[1]/buy", the whole item view is exempt
            // as it holds the button.
            return std::ranges::any_of(
                pointed, [node](const Node* target) { return node->IsWithin(*target) || target->IsWithin(*node); });
        };
        for (const std::string& query : framing.shown) {
            SCOPED_TRACE(query);
            const auto nodes = Screen::FindVisible(query);
            // Without this check, a control that has vanished would pass, as the loop below would
            // have nothing to compare.
            EXPECT_FALSE(nodes.empty()) << "it is not in view";
            for (const Node* node : nodes) {
                const Rect rect = node->WorldRect();
                // Comes before the exemption below, so the bubble and the guide must keep clear of
                // the pointed control as well. Only the hand is let off.
                for (const auto& [what, over] : cover) {
                    EXPECT_FALSE(Overlap(over, rect)) << what << " " << Show(over) << " covers it " << Show(rect);
                }
                if (isPointed(node)) {
                    continue;
                }
                for (const Hand& hand : hands) {
                    EXPECT_FALSE(hand.Covers(rect)) << "the hand " << hand.Describe() << " covers it " << Show(rect);
                }
            }
        }
    }

    void ExpectInView(const std::string& step, const std::vector<std::string>& shown) {
        // The empty last field is what leaves the hands out of the check.
        ExpectFramed({step, shown, {}});
    }

    /// A step that only tells something asks for a tap with its "Tap to continue", on the screen and clear of the
    /// window under it.
    static void ExpectPromptClearOf(const std::string& window) {
        const Rect prompt = Screen::RequireVisible("continue/TapPrompt").WorldRect();
        const Rect under = Screen::RequireVisible(window).WorldRect();
        // The prompt is measured apart from the bubble, since ExpectFramed looks only at what a
        // step lists.
        EXPECT_EQ(prompt.Intersection(Stage::Current().View()), prompt) << "it leaves the screen: " << Show(prompt);
        EXPECT_FALSE(Overlap(prompt, under))
            << "\"Tap to continue\" " << Show(prompt) << " lies on " << window << " " << Show(under);
    }
};

TEST_P(TutorialFramingTest, TheGuideLeavesInViewWhatSheShowsAndTheWomenSheSpeaksOf) {
    LaunchAsNewPlayer();
    // The checks read positions once and don't retry, so the passages wait a second after their
    // last condition. A bubble or hand still on the move would be measured wherever it happened to
    // be.
    Play(ScreenAndLanguageCommands() +
         "until open PrivacyPolicyWindow \n tap accept \n until tappable continue \n wait 1");
    const std::vector<std::string> women = {"girl1/button", "girl2/button", "girl3/button"};

    ExpectInView("Step1_Greetings", women);
    Play("tap continue \n until tappable fileButton \n wait 1");
    // A copy, as the plain list of women is needed again for later steps.
    auto withFiles = women;
    withFiles.emplace_back("fileButton");
    ExpectFramed({"Step2_GirlsInfo", withFiles, "fileButton"});

    Play("tap fileButton \n until open GirlsFileWindow \n until tappable continue \n wait 1");
    const std::vector<std::string> file = {"GirlsFileWindow/girl", "GirlsFileWindow/previous", "GirlsFileWindow/next",
                                           "GirlsFileWindow/portrait"};
    // Built from a copy of the common part, so that the bio is not demanded again when the
    // relations are shown.
    auto withBio = file;
    withBio.emplace_back("GirlsFileWindow/bio");
    ExpectInView("Step2_GirlsInfo_bio", withBio);
    ExpectPromptClearOf("GirlsFileWindow/panel");
    Play("tap continue \n until tappable continue \n wait 1");
    auto withRelations = file;
    withRelations.emplace_back("GirlsFileWindow/relations");
    ExpectInView("Step2_GirlsInfo_relations", withRelations);
    ExpectPromptClearOf("GirlsFileWindow/panel");

    Play("tap continue \n until tappable GirlsFileWindow/close \n wait 1");
    ExpectFramed({"Step2_GirlsInfo_back",
                  {"GirlsFileWindow/girl", "GirlsFileWindow/portrait", "GirlsFileWindow/name", "GirlsFileWindow/job",
                   "GirlsFileWindow/ageBox", "GirlsFileWindow/biography", "GirlsFileWindow/close"},
                  "GirlsFileWindow/close"});

    Play("tap GirlsFileWindow/close \n until tappable purchasesButton \n wait 1");
    auto withDate = women;
    withDate.emplace_back("purchasesButton");
    ExpectInView("Step1_Menu", withDate);

    Play("tap purchasesButton \n until open LocationPurchasesWindow \n wait 1");
    ExpectFramed({"Step2_BuyGift",
                  {"LocationPurchasesItemView[1]", "LocationPurchasesItemView[1]/buy"},
                  "LocationPurchasesItemView[1]/buy"});

    // Her photo has flown to the chat, which shows from now on.
    Play("tap LocationPurchasesItemView[1]/buy \n until tappable purchasesButton \n wait 1");
    // Where only her head speaks, her bubble leaves the coins and energy in view.
    const std::vector<std::string> counters = {"counters/coins", "counters/energy"};
    auto withChat = withDate;
    withChat.emplace_back("chat");
    withChat.insert(withChat.end(), counters.begin(), counters.end());
    ExpectInView("Step3_Menu", withChat);

    Play("tap purchasesButton \n until open LocationPurchasesWindow \n wait 1");
    ExpectFramed({"Step4_Dialog",
                  {"LocationPurchasesItemView[0]", "LocationPurchasesItemView[1]", "LocationPurchasesItemView[1]/buy"},
                  "LocationPurchasesItemView[1]/buy"});
    Play("tap LocationPurchasesItemView[1]/buy");
    // Each answer brings up a hint that has to be tapped away before the next answer is waited
    // for. The finish button is tapped only after the third round.
    for (int answer = 0; answer < 3; ++answer) {
        Play("until tappable answer1 \n tap answer1 \n until visible DialogWindow/hint \n tap touchLocker");
    }
    Play(
        "tap finish \n until visible GirlsFileWindow/coinOverlay \n wait 3 \n tap 640 360 \n"
        "until tappable GirlsFileWindow/collect \n tap GirlsFileWindow/collect \n until tappable continue \n wait 1");
    ExpectInView("Step6_CompleteLocations", women);
    Play("tap continue \n until tappable toSlot \n wait 1");
    auto withPlay = women;
    withPlay.emplace_back("toSlot");
    withPlay.insert(withPlay.end(), counters.begin(), counters.end());
    ExpectInView("Step7_Swipe", withPlay);
}

/// The teachers of the secret room, and what else of it a step speaks of.
std::vector<std::string> Teachers(std::vector<std::string> more = {}) {
    // The caller's list comes by value and grows by six entries, so Teachers({"back"}) gives seven
    // queries. Their order doesn't matter, since ExpectFramed looks each of them up by itself.
    for (const char* teacher : {"coach", "principal", "nurse"}) {
        more.push_back(std::string(teacher) + "/figure");
        more.push_back(std::string(teacher) + "/name");
    }
    return more;
}

TEST_P(TutorialFramingTest, TheRoomsTourLeavesInViewWhatItShows) {
    Launch();
    Play(ScreenAndLanguageCommands() + "relaunch \n relaunch \n wait 2");
    // The key sits under the teachers' day's tasks, which the hand must leave alone, and the bubble keeps under the
    // coins and energy, which stand further left on a wide screen.
    ExpectFramed({"SecretRoom1_rework",
                  {"secretRoomButton", "teachersDayButton", "counters/coins", "counters/energy"},
                  "secretRoomButton"});

    Play("tap secretRoomButton \n until tappable coach/pick \n wait 1");
    // Pointing at the whole coach lets the hand lie on her figure and name, while those of the
    // principal and the nurse must stay clear of it.
    ExpectFramed({"SecretRoom2_rework", Teachers(), "coach"});

    Play("tap coach/pick \n until tappable free \n wait 1");
    ExpectFramed({"SecretRoom3_rework", Teachers({"free", "coach/level"}), "free"});

    Play("tap free \n until tappable roomTold \n wait 1");
    // The empty name means that no hand is expected here. The prompt is listed among the controls
    // instead, so the bubble and the guide may not cover it.
    ExpectFramed(
        {"SecretRoom4_rework", Teachers({"about", "levelUp", "coach/level", "crystals", "roomTold/TapPrompt"}), ""});

    Play("tap roomTold \n until tappable dossier \n wait 1");
    ExpectFramed({"SecretRoom5_rework", Teachers({"dossier", "coach/level"}), "dossier"});

    Play("tap dossier \n until open DossierWindow \n until tappable DossierWindow/close \n wait 1");
    ExpectFramed({"SecretRoom6_rework",
                  {"DossierWindow/close", "DossierWindow/Card", "DossierWindow/locked", "DossierWindow/level",
                   "DossierWindow/next", "DossierWindow/tab1", "DossierWindow/tab2", "DossierWindow/tab3"},
                  "DossierWindow/close"});

    Play("tap DossierWindow/close \n until closed DossierWindow \n until tappable back \n wait 1");
    ExpectFramed({"SecretRoom7_rework", Teachers({"back"}), "back"});
}

TEST_P(TutorialFramingTest, TheCardGamesGuideLeavesInViewWhatItShows) {
    Launch();
    // The flag goes into the data before the relaunches, so that the game comes up with it already
    // set and the room opens without its tour. Crystals are set before the dossier is opened,
    // ahead of the two purchases that precede the wait for the card game button.
    Play(ScreenAndLanguageCommands() +
         "set data tEvent_SecretRoomRework true \n relaunch \n relaunch \n wait 2 \n tap secretRoomButton \n"
         "until tappable dossier \n set Crystals 30 \n tap dossier \n until tappable DossierWindow/buy \n"
         "tap DossierWindow/buy \n until open DossierWindow \n until tappable DossierWindow/next \n"
         "tap DossierWindow/next \n until tappable DossierWindow/buy \n tap DossierWindow/buy \n"
         "until open DossierWindow \n until tappable DossierWindow/close \n tap DossierWindow/close \n"
         "until closed DossierWindow \n until tappable cardGame \n wait 1");
    ExpectFramed({"CardGameTeacher1", Teachers({"cardGame"}), "cardGame"});

    Play("tap cardGame \n until open CardGameWindow \n until tappable opponent1/play \n wait 1");
    ExpectFramed({"CardGame2", {"opponent1", "opponent2", "opponent3"}, "opponent1"});

    Play("tap opponent1/play \n until tappable card2 \n wait 1");
    ExpectFramed({"CardGame3", {"card1", "card2", "card3", "card4"}, "card1"});
}

TEST_P(TutorialFramingTest, TheCrystalsGuideLeavesInViewWhatItShows) {
    Launch();
    // The flags must be stored before the relaunches, while the coins are set after them, in the
    // running session that goes on to spin. The long wait gives the spin time to end before the
    // popup is looked for.
    Play(ScreenAndLanguageCommands() +
         "set data tEvent_Raid true \n set data tEvent_Dressing true \n set data tEvent_Jackpot true \n"
         "set data tEvent_SecretRoomRework true \n relaunch \n relaunch \n set TeachersDayCoins 10 \n"
         "until visible teachersDayButton \n tap teachersDayButton \n until open TeachersDayWindow \n"
         "until tappable spin \n tap spin \n wait 8 \n until open CrystalsWinPopup \n"
         "until tappable CrystalsWinPopup/spend \n wait 1");
    ExpectFramed({"TeachersDayEvent0",
                  {"CrystalsWinPopup/crystalText", "CrystalsWinPopup/continue", "CrystalsWinPopup/spend"},
                  "CrystalsWinPopup/spend"});

    Play("tap CrystalsWinPopup/spend \n until open DossierWindow \n until tappable DossierWindow/buy \n wait 1");
    ExpectFramed({"TeachersDayEvent1",
                  {"DossierWindow/buy", "DossierWindow/locked", "DossierWindow/currentLevel", "DossierWindow/nextLevel",
                   "DossierWindow/Card", "DossierWindow/level"},
                  "DossierWindow/buy"});

    // The last event doesn't follow at once: TutorialTest finds it still absent 2.9 seconds after
    // the second one completes and present at 3.1. The closing wait of 3 covers that delay.
    Play(
        "tap DossierWindow/buy \n until closed DossierWindow \n until open DossierWindow \n wait 1 \n"
        "until tappable DossierWindow/close \n tap DossierWindow/close \n until closed DossierWindow \n"
        "until tappable tasksButton \n wait 3");
    ExpectFramed({"TeachersDayEvent2", Teachers({"tasksButton"}), "tasksButton"});
}

TEST_P(TutorialFramingTest, TheVipClubsGuideLeavesInViewWhatItShows) {
    // Must come before Launch, so that the game starts at this moment. A fixed clock keeps
    // anything that depends on the day the same on every run.
    session.Options().now = DateTime{2026, 3, 4, 14, 0, 0};
    Launch();
    Play(ScreenAndLanguageCommands() + "until tappable SpinButton");
    for (int spin = 0; spin < 14; ++spin) {
        // Three different items, so none of the fourteen spins is a triple that would start a
        // feature in between. The wait for idle keeps one spin from running into the next.
        Play("next-spin Money Wallet Energy \n until tappable SpinButton \n tap SpinButton \n until idle");
    }
    // The hint and the event window that appear after the spins are closed first, as they would
    // lie over what follows. The out of money window is opened by command, and the purchase made
    // in it leads to the club's button.
    Play(
        "until tappable closeHint \n tap closeHint \n until open CandyTaleWindow \n"
        "until tappable CandyTaleWindow/close \n tap CandyTaleWindow/close \n until closed CandyTaleWindow \n wait 3 \n"
        "open OutOfMoneyWindow \n tap OutOfMoneyWindow/buy \n until tappable StoreSheet/confirm \n"
        "tap StoreSheet/confirm \n wait 3.5 \n tap OutOfMoneyWindow/coinOverlay/dim \n until closed OutOfMoneyWindow \n"
        "until tappable vipButton \n wait 1");
    // The club's badge sits under the secret room's key, which the hand must leave alone.
    ExpectFramed({"Vip1", {"vipButton", "secretRoomButton"}, "vipButton"});

    // She speaks of the level's gifts and of taking them, under the bubble that lay over both.
    Play(
        "tap vipButton \n until open VipClubWindow \n until closed VipNewLevelWindow \n until tappable next \n"
        "wait 1");
    ExpectFramed({"Vip2",
                  {"VipClubWindow/take", "VipClubWindow/photo", "VipClubWindow/money", "VipClubWindow/energy",
                   "VipClubWindow/pageTitle", "VipClubWindow/next"},
                  "VipClubWindow/next"});

    Play("tap next \n until tappable previous \n wait 1");
    ExpectFramed({"Vip3",
                  {"VipClubWindow/pageTitle", "VipClubWindow/previous", "VipClubWindow/bonusMaxEnergy"},
                  "VipClubWindow/previous"});
}

// Three sizes times two languages make six runs of each test.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialFramingTest,
                         testing::Combine(testing::Values("1280x720", "1024x768", "2520x1080"),
                                          testing::Values("en", "es")),
                         [](const testing::TestParamInfo<ScreenAndLanguage>& info) {
                             std::string name = fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                             // Turns "1280x720_en" into "1280_720_en". GoogleTest accepts only
                             // letters, digits and underscores here, and the names must differ
                             // from one another, so a new value must keep to both.
                             std::ranges::replace(name, 'x', '_');
                             return name;
                         });

}  // namespace
}  // namespace hollyfen
