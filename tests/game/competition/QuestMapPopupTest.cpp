/*
 * Opens the quest maps on a small made-up route and checks what their chests' popups, their next
 * prizes and their reward show display. A test opens a map with a gift index and a route, waits
 * for it to come in, and taps a chest. `ExpectOpen` then records which popup is up, and the
 * helpers that read nodes look inside that one, so it has to be called before them.
 */
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/common/QuestRecords.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

class QuestMapPopupTest : public ViewTest {
public:
    /// A route whose first gift pays all three prizes, and whose second pays energy and no coins.
    static QuestData Route() {
        QuestData route;
        // The second gift lists zero coins instead of leaving them out, so the tests cover an
        // amount of 0 that must be hidden. It has no photo either, yet its piece is still expected
        // to show.
        route.gifts = {
            {.pointsRequired = 120,
             .rewards = {{QuestRewardType::Money, 12500}, {QuestRewardType::Energy, 20}, {QuestRewardType::Photo, 1}}},
            {.pointsRequired = 300, .rewards = {{QuestRewardType::Money, 0}, {QuestRewardType::Energy, 15}}}};
        // One flag for each of the two gifts.
        route.questPuzzle = {false, false};
        return route;
    }

    /// Taps a chest of the map and gives its popup time to come in.
    void TapChest(std::string_view chest) {
        Tap(Named(chest));
        Advance(1s);
    }

    /// A node of the popup that is open.
    Node& Part(std::string_view name) const { return *Weak<Node>(Named(_popup).Find(name)); }
    // The name may belong to a node that merely contains the text, so the label is looked for from
    // that node downwards.
    std::string TextOf(std::string_view name) const { return Part(name).GetComponentInChildren<Label>()->Text(); }
    bool Shown(std::string_view name) const { return Part(name).IsActive(); }

    void ExpectOpen(std::string_view popup) {
        // The name is stored before the assertion, since `Part` searches under it. Calling this
        // again for another window redirects the later reads.
        _popup = popup;
        ASSERT_TRUE(windows.IsOpen(popup));
    }

private:
    std::string _popup;
};

TEST_F(QuestMapPopupTest, ATournamentRoutesChestOpensTheTournamentsPopupWithItsPointsAndTheSummerMapStillItsOwn) {
    // Index -1 stands before the first gift, so gift 0 is the next one to win.
    windows.Open("StrawberryQuestMapWindow", {-1, Route()});
    Advance(1s);
    ASSERT_TRUE(windows.IsOpen("StrawberryQuestMapWindow"));
    TapChest("chest0");
    ExpectOpen("TournamentMapPopupInfo");
    EXPECT_FALSE(windows.IsOpen("SummerChestInfoPopup"));
    EXPECT_EQ(TextOf("coins"), "12,500");
    EXPECT_EQ(TextOf("energy"), "20");
    EXPECT_TRUE(Shown("piece"));
    EXPECT_EQ(TextOf("cost"), "120");
    // The chest lies left of the middle and below it: the card sits above and to its right, pointing back down.
    EXPECT_TRUE(Shown("arrowBottomLeft"));
    EXPECT_FALSE(Shown("arrowTopRight"));
    // The popup is closed before the second chest is tapped, so the next check sees a popup opened
    // by that tap and not the one left from the first.
    windows.Close("TournamentMapPopupInfo");
    Advance(1s);

    TapChest("chest1");
    ExpectOpen("TournamentMapPopupInfo");
    EXPECT_FALSE(Shown("coins")) << "a gift of no coins shows none";
    EXPECT_EQ(TextOf("energy"), "15");
    EXPECT_TRUE(Shown("piece")) << "the piece is always shown";
    EXPECT_EQ(TextOf("cost"), "300");
    windows.CloseAllWindows();
    Advance(1s);

    windows.Open("SummerQuestMapWindow", {-1, Route()});
    Advance(1s);
    TapChest("chest0");
    ExpectOpen("SummerChestInfoPopup");
    EXPECT_FALSE(windows.IsOpen("TournamentMapPopupInfo"));
    EXPECT_EQ(TextOf("coins"), "12,500");
    // The bare search is used because `Part` dereferences what it finds, and here the node is
    // expected to be missing.
    EXPECT_EQ(Named("SummerChestInfoPopup").Find("cost"), nullptr) << "the summer quest's chests need no points";
}

/// The map itself shows what the next gift pays, as its chests' popups do, and nothing past the last gift.
TEST_F(QuestMapPopupTest, EscapeClosesTheGiftsPopupAloneAsATapBesideItDoes) {
    windows.Open("StrawberryQuestMapWindow", {-1, Route()});
    Advance(1s);
    TapChest("chest0");
    ExpectOpen("TournamentMapPopupInfo");
    // Press and release together make one full keystroke. It must reach just the topmost window:
    // the popup closes and the map under it stays.
    Input::Current().PressKey("Escape");
    Input::Current().ReleaseKey("Escape");
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen("TournamentMapPopupInfo"));
    EXPECT_TRUE(windows.IsOpen("StrawberryQuestMapWindow"));
}

TEST_F(QuestMapPopupTest, TheMapShowsTheNextGiftsPrizesUntilTheRouteEnds) {
    // The index names the last gift already won, so the prizes shown belong to the one after it:
    // -1 gives gift 0, 0 gives gift 1, and 1 is past the end of a route of two.
    const auto nextPrizes = [this](int questIndex) {
        windows.Open("SummerQuestMapWindow", {questIndex, Route()});
        Advance(1s);
        ExpectOpen("SummerQuestMapWindow");
        std::vector<std::string> shown;
        for (const std::string_view prize : {"nextCoins", "nextEnergy", "nextPiece"}) {
            // A hidden prize becomes "-". The piece is a picture with no amount to read, so a
            // fixed word stands for it.
            shown.push_back(!Shown(prize) ? "-" : prize == "nextPiece" ? "piece" : TextOf(prize));
        }
        windows.CloseAllWindows();
        Advance(1s);
        return shown;
    };
    EXPECT_EQ(nextPrizes(-1), (std::vector<std::string>{"12,500", "20", "piece"}));
    EXPECT_EQ(nextPrizes(0), (std::vector<std::string>{"-", "15", "piece"})) << "a gift of no coins shows none";
    EXPECT_EQ(nextPrizes(1), (std::vector<std::string>{"-", "-", "-"})) << "past the last gift";
}

TEST_F(QuestMapPopupTest, AChestsRewardsComeToRestInTheMiddleOfTheirBackingHoweverFewTheyAre) {
    // Returns how many rewards the map shows and how far the mean of their x positions lies from
    // the middle of the backing.
    const auto restingMiddle = [this](const std::vector<QuestRewardConfig>& won) {
        RewardResult result;
        for (const QuestRewardConfig& reward : won) {
            result.Add(reward);
        }
        windows.Open("StrawberryQuestMapWindow", {1, Route(), result});
        // The rewards fly in, so they are measured after four seconds, when they should be at
        // rest.
        Advance(4s);
        const Node& show = Named("chestRewards");
        const std::vector<Node*> rewards = Weak<Node>(show.Find("flying"))->Children();
        float sum = 0.0F;
        for (const Node* reward : rewards) {
            sum += reward->WorldPosition().x;
        }
        const float offCentre =
            sum / static_cast<float>(rewards.size()) - Weak<Node>(show.Find("backing"))->WorldPosition().x;
        windows.CloseAllWindows();
        Advance(1s);
        return std::pair{rewards.size(), offCentre};
    };
    // One, two and three rewards are tried, as a row laid out for a fixed number of places would
    // be off centre for the smaller ones.
    for (const auto& won :
         {std::vector<QuestRewardConfig>{{QuestRewardType::Money, 20000}},
          std::vector<QuestRewardConfig>{{QuestRewardType::Money, 20000}, {QuestRewardType::Photo, 1}},
          std::vector<QuestRewardConfig>{
              {QuestRewardType::Money, 20000}, {QuestRewardType::Energy, 10}, {QuestRewardType::Photo, 1}}}) {
        const auto [shown, offCentre] = restingMiddle(won);
        EXPECT_EQ(shown, won.size());
        // The tolerance is one unit either way, enough for rounding but not for a missing place in
        // the row.
        EXPECT_NEAR(offCentre, 0.0F, 1.0F) << won.size() << " rewards";
    }
}

}  // namespace
}  // namespace hollyfen
