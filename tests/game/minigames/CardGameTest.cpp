/*
 * Plays the card game through its real window with scripted taps, and checks the continue price
 * and the look stages as plain functions. The scripted tests launch the game, prepare the deck or
 * the config, and only then open the table. They follow the money and the owed rewards through
 * restart, continue, collect and the chest windows.
 */
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Stage.h"
#include "game/collection/ChestRewardProvider.h"
#include "game/collection/CollectionWindows.h"
#include "game/common/RewardData.h"
#include "game/framework/DataStorage.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "game/minigames/card_game/CardGameRules.h"
#include "game/minigames/card_game/ui/CardGameWindow.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

class CardGameTest : public GameTest {
protected:
    /// With the first teacher just unlocked, and the others one level short.
    void PlayFirstTeacher() {
        const auto& teachers = GetManager<CardGameRewardsProvider>().Config().girlConfigs;
        for (const CardGameGirlConfig& teacher : teachers) {
            // Comparing addresses picks out the first teacher, which works because the loop
            // variable is a reference into the same list. The others stay one level short, so two
            // locks must show.
            const int level = teacher.unlockLevel - (&teacher == &teachers.front() ? 0 : 1);
            GetManager<TeacherBonusManager>().GetBonus(teacher.bonusType)->SetLevel(level);
        }
        Play("set Money 0 \n open CardGameWindow 0 \n wait 2 \n expect visible teacherLock = 2");
        Play("tap opponent1/play \n wait 3");
    }

    static CardGameWindow& Window() { return *Stage::Current().Root().GetComponentInChildren<CardGameWindow>(); }
};

TEST(CardGameContinueTest, EachContinueDoublesThePriceUntilTheTriesRunOut) {
    CardGameConfig config;
    config.continuePrice = 3;
    config.continueTryAmount = 2;
    struct Row {
        int tries;
        bool canContinue;
        int price;
    };
    // The price is 3 doubled once per try used: 3, 6, 12, and 3 * 32 = 96 after five. Two tries
    // are allowed, so continuing ends at 2 although a price is still worked out.
    for (const Row& row : {Row{0, true, 3}, Row{1, true, 6}, Row{2, false, 12}, Row{5, false, 96}}) {
        EXPECT_EQ(CanContinueCardGame(config, row.tries), row.canContinue) << row.tries;
        EXPECT_EQ(CardGameContinuePrice(config, row.tries), row.price) << row.tries;
    }
    // 2^30 doubled four times would be 2^34, far beyond an int, so the result stays at the largest
    // int instead of wrapping round.
    config.continuePrice = 1 << 30;
    EXPECT_EQ(CardGameContinuePrice(config, 4), std::numeric_limits<int>::max()) << "it stops at the largest price";
    config.continueTryAmount = 0;
    EXPECT_FALSE(CanContinueCardGame(config, 0));
}

TEST(CardGameLookTest, ChangesAtEachThreshold) {
    // The stage is the number of thresholds reached, and a level equal to a threshold counts:
    // level 2 gives 1, level 3 still 1, level 4 gives 2.
    const CardGameConfig config{.stateChangeLevels = {2, 4}};
    std::vector<int> stages;
    for (int level = 0; level <= 5; ++level) {
        stages.push_back(CardGameLookStage(config, level));
    }
    EXPECT_THAT(stages, ElementsAre(0, 0, 1, 1, 2, 2));
}

TEST_F(CardGameTest, RestartPaysOnceAndOffersAVideoInTheNextGame) {
    Launch();
    // The deck has to be stacked before the table opens.
    Play("stack-deck Money 700 Joker");
    PlayFirstTeacher();
    Play("tap CardTable/card1 \n until tappable takeRewards \n tap takeRewards");
    Play("until tappable CardGameWindow/collect \n tap CardGameWindow/collect \n until tappable done");

    // The handler is called directly and the done button is tapped after it, so two ways out of
    // the same finished game are used. The balance must still be 700, not 1400.
    Window().OnRestartButtonClicked();
    Play("wait 3 \n tap done \n wait 3");
    EXPECT_EQ(Get("Money"), "700");
    EXPECT_EQ(Get("text winnings/money"), "0");

    Play("tap CardTable/card1 \n wait 8 \n tap CardTable/card1 \n until tappable CardGameWindow/watch");
    Play("tap CardGameWindow/watch \n until visible PlaceholderVideo \n until hidden PlaceholderVideo");
    Play("tap CardTable/card2 \n until tappable CardGameWindow/collect \n tap CardGameWindow/collect");
    // 700 from the first game is joined by 701 from the second, whose joker was survived by
    // watching the video.
    EXPECT_EQ(Get("Money"), "1401");
}

TEST_F(CardGameTest, ALevelWithOnlyAJokerEndsAfterItsContinue) {
    Launch();
    CardGameConfig config = GetManager<CardGameRewardsProvider>().Config();
    // Only the copy is changed, and a new provider is registered with it before the window opens.
    // With a single joker on the level, no card is left to turn once the continue is bought.
    config.levels = {{{std::make_shared<CardGameLoseRewardConfig>()}}};
    ManagersHolder::Create<CardGameRewardsProvider>(config);
    PlayFirstTeacher();

    Play("tap CardTable/card1 \n until tappable buyTry \n tap buyTry \n tap StoreSheet/confirm");
    Play("until visible winPage");
}

TEST_F(CardGameTest, ChestsAreOwedDuringTheFlight) {
    Launch();
    Play("unlock-collection \n stack-deck Chest 3 Chest 2");
    PlayFirstTeacher();
    Play("tap CardTable/card1 \n wait 8 \n tap CardTable/card1 \n until tappable CardGameWindow/collect");
    EXPECT_EQ(Get("text won"), "2");
    Play("tap CardGameWindow/collect");

    // Read straight after the tap, with no wait between, so the reward is still on its way. The
    // ledger must already name it, or quitting now would lose it.
    const auto owed = GetManager<DataStorage>().TryGetData<OwedRewards::Ledger>(OwedRewards::StorageKey);
    ASSERT_TRUE(owed);
    ASSERT_EQ(owed->entries.size(), 1U);
    EXPECT_EQ(owed->entries[0].reward.kind, OwedReward::ChestKind);
    // Of the stacked chests 3 and 2, the single entry is expected to be chest 3.
    EXPECT_EQ(owed->entries[0].reward.id, 3);
}

TEST_F(CardGameTest, AChestWithoutAPictureCanBeClosed) {
    Launch();
    // Chest 4 is the one without a picture; the window must reach its continue button all the
    // same.
    GetManager<IWindowManager>().Open(WindowsList::ChestOpenWindow, {4, std::vector<RewardCardInfo>{{.id = 11}}});
    Play("until tappable ChestOpenWindow/continue \n tap ChestOpenWindow/continue \n until closed ChestOpenWindow");
}

TEST_F(CardGameTest, AnExchangedChestShowsCoinsAndEnergyAndPaysNothing) {
    Launch();
    Play("set Money 0");
    // Jewels are passed in but not shown, so three rewards give two items. 1500 coins read as 1K
    // with the remainder dropped, while 1000 energy is written out in full.
    const std::vector<RewardData> rewards{
        {Meta::RewardType::Dollars, "1500"}, {Meta::RewardType::Jewels, "3"}, {Meta::RewardType::Energy, "1000"}};
    GetManager<IWindowManager>().Open(WindowsList::ChestWithRewardsWindow, {2, rewards});
    Play("wait 1 \n tap ChestWithRewardsWindow/continue \n wait 3");

    EXPECT_EQ(Get("visible DailyRewardItem"), "2");
    EXPECT_EQ(Get("text DailyRewardItem[0]"), "1K");
    EXPECT_EQ(Get("text DailyRewardItem[1]"), "1000");
    Play("tap ChestWithRewardsWindow/continue \n until closed ChestWithRewardsWindow");
    // The window only displays what it is given, so the balance stays at zero.
    EXPECT_EQ(Get("Money"), "0");
}

}  // namespace
}  // namespace hollyfen
