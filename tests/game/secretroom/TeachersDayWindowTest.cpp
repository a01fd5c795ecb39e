#include <algorithm>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "core/text/Strings.h"
#include "engine/scene/Stage.h"
#include "game/framework/DataStorage.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/secretroom/RoomSignals.h"
#include "game/secretroom/teachersday/QuestTask.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/TeachersDaySignals.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class TeachersDayWindowTest : public GameTest {
public:
    /// The room opens on the third start once the first spins and triples are behind the player. Its tour and the
    /// guide to spending crystals are other tests'.
    void LaunchWithRoom() {
        Launch();
        Play(
            "set data tEvent_Raid true \n set data tEvent_Dressing true \n set data tEvent_Jackpot true \n"
            "set data tEvent_SecretRoomRework true \n set data tEvent_TeachersDay true \n relaunch \n relaunch \n wait "
            "1");
    }

    static DataStorage& Storage() { return GetManager<DataStorage>(); }
    static TaskManager& Tasks() { return GetManager<TaskManager>(); }

    void Open() { Play("until visible teachersDayButton \n tap teachersDayButton \n until open TeachersDayWindow"); }

    /// The quest boards built in the window, shown or not.
    static int Boards() {
        const Node* page = Stage::Current().Root().Find("questPage");
        if (page == nullptr) {
            return -1;
        }
        return static_cast<int>(std::ranges::count(page->Children(), std::string("board"), &Node::Name));
    }

    /// Spins once and waits for the wheel to settle, closing a photo that it shows and the crystals' popup after it,
    /// unless that is to stay.
    void SpinTheWheel(bool keepCrystalsPopup = false) {
        Play("until tappable spin \n tap spin \n wait 7");
        if (Get("windows").find("PhotoWindow") != std::string::npos) {
            Play("tap PhotoWindow/close \n until closed PhotoWindow");
        }
        Play("wait 2");
        if (!keepCrystalsPopup && Get("windows").find("CrystalsWinPopup") != std::string::npos) {
            Play("tap CrystalsWinPopup/continue \n until closed CrystalsWinPopup");
        }
    }
};

TEST_F(TeachersDayWindowTest, ATaskDoneOnTheSlotIsCollectedOnTheBoard) {
    LaunchWithRoom();
    Open();
    Play("tap questTab \n wait 0.5 \n tap TeachersDayWindow/close \n until closed TeachersDayWindow");
    ASSERT_EQ(Tasks().ActiveTasks().size(), 4U);
    EXPECT_EQ(Get("visible teachersDayButton/doneBadge"), "0");

    const auto entry = Tasks().ActiveTasks()[0];
    const QuestTask& task = *Tasks().FindTask(entry->name);
    entry->progress = task.Config().maxAmount - 1;
    task.AddAmount(1);
    Play("wait 0.6");
    EXPECT_EQ(Get("text ProgressTask"), "DONE!");
    EXPECT_EQ(Get("visible teachersDayButton/doneBadge"), "1");

    // A done task opens the window on the board, where the done task alone can be collected.
    const int coins = std::stoi(Get("TeachersDayCoins"));
    Open();
    EXPECT_EQ(Get("visible questPage"), "1");
    Play("until tappable collect \n tap collect \n wait 3");
    EXPECT_EQ(std::stoi(Get("TeachersDayCoins")), coins + task.Reward());
    EXPECT_EQ(Tasks().ActiveTasks().size(), 4U);
    EXPECT_NE(Tasks().ActiveTasks().back()->name, entry->name);
    EXPECT_EQ(Get("visible collect"), "0");

    // Spending what the task paid goes to the wheel.
    Signals::Fire<SpendGoldSignal>();
    EXPECT_EQ(Get("visible wheelPage"), "1");
}

TEST_F(TeachersDayWindowTest, TheBoardThatTheWheelHidesIsBuiltOnceInALaterFrameOrAsItsTabIsFirstTapped) {
    LaunchWithRoom();
    // With no task done the window opens on the wheel, and its board comes a frame later.
    Open();
    EXPECT_EQ(Get("visible wheelPage"), "1");
    Play("wait 0.1");
    EXPECT_EQ(Boards(), 1);
    EXPECT_EQ(Get("visible questPage"), "0");
    Play("tap questTab \n wait 0.5");
    EXPECT_EQ(Get("visible task1"), "1");
    EXPECT_EQ(Boards(), 1);
    Play("tap TeachersDayWindow/close \n until closed TeachersDayWindow");

    // Its tab tapped in the window's first frame, before the board's own, shows it whole, and it is not built again.
    Open();
    Play("tap questTab");
    EXPECT_EQ(Boards(), 1);
    EXPECT_EQ(Get("visible questPage"), "1");
    Play("wait 0.5");
    EXPECT_EQ(Get("visible task1"), "1");
    EXPECT_EQ(Boards(), 1);
}

TEST_F(TeachersDayWindowTest, TooFewCoinsSellTheChestWhoseCoinsShowOnceTaken) {
    LaunchWithRoom();
    Play("set TeachersDayCoins 5");
    Open();
    const auto coinsText = [this] { return std::string(Trim(Get("text TeachersDayWindow/coins"))); };
    Play(
        "until tappable spin \n tap spin \n until tappable StoreSheet/confirm \n tap StoreSheet/confirm \n"
        "until open TeachersDayChestWindow \n wait 1");
    const int coins = std::stoi(Get("TeachersDayCoins"));
    EXPECT_GT(coins, 5);
    EXPECT_EQ(Get("Crystals"), "0");
    EXPECT_EQ(coinsText(), "5");
    Play("wait 4 \n tap TeachersDayChestWindow \n until closed TeachersDayChestWindow");
    EXPECT_EQ(coinsText(), std::to_string(coins));
}

TEST_F(TeachersDayWindowTest, WithoutItsConfigurationTheChestIsNotSold) {
    ReplaceAsset("configs/TeacherDayChestConfig.json", "");
    LaunchWithRoom();
    Play("set TeachersDayCoins 5");
    Open();
    Play("tap wheelTab \n until tappable spin \n tap spin \n wait 1");
    EXPECT_EQ(Get("windows"), "TeachersDayWindow");
    EXPECT_EQ(Get("visible TeachersDayWindow/chest"), "0");
    EXPECT_EQ(Get("TeachersDayCoins"), "5");
}

TEST_F(TeachersDayWindowTest, TheWheelOpensOnTheConfigurationReadAtTheStartWithoutReadingItAgain) {
    LaunchWithRoom();
    // Nothing writes a configuration while the game runs, so an emptied file tells whether the opening reads it.
    GetManager<ConfigManager>().SetLocalConfig("TeachersWheelConfig", "");
    Play("set TeachersDayCoins 100");
    Open();
    EXPECT_EQ(Get("visible TeachersDayWindow/chest"), "1");
    SpinTheWheel();
    EXPECT_LT(std::stoi(Get("TeachersDayCoins")), 100);
}

TEST_F(TeachersDayWindowTest, ClosingOffersTheCrystalsWheneverTheyBuyALevel) {
    LaunchWithRoom();
    const auto closeTheWindow = [this] {
        Play(
            "until tappable TeachersDayWindow/close \n tap TeachersDayWindow/close \n until closed TeachersDayWindow \n"
            "wait 1");
    };
    const auto continueFromThePopup = [this] {
        Play(
            "until tappable CrystalsWinPopup/continue \n tap CrystalsWinPopup/continue \n until closed "
            "CrystalsWinPopup "
            "\n wait 1");
    };
    // Too few crystals for any level: closing offers nothing.
    Play("set Crystals 1");
    Open();
    closeTheWindow();
    EXPECT_EQ(Get("windows"), "");

    // Crystals enough for a level, and no spin this visit: closing tells of the balance.
    Play("set Crystals 100");
    Open();
    closeTheWindow();
    Play("until open CrystalsWinPopup");
    EXPECT_EQ(Get("text CrystalsWinPopup/crystalText"), "You have 100 crystals: enough for a teacher's next level!");
    continueFromThePopup();

    // The last coin's spin offers them at once, and closing offers them again.
    Play("set TeachersDayCoins 10");
    Open();
    Play("tap wheelTab");
    SpinTheWheel(true);
    ASSERT_EQ(Get("windows"), "TeachersDayWindow CrystalsWinPopup");
    EXPECT_EQ(Get("text CrystalsWinPopup/crystalText"), "You have 110 crystals: enough for a teacher's next level!");
    continueFromThePopup();
    closeTheWindow();
    Play("until open CrystalsWinPopup");
    continueFromThePopup();
    EXPECT_EQ(Get("windows"), "");
}

TEST_F(TeachersDayWindowTest, AWindowRemovedMidSpinFreesTheMainScreen) {
    LaunchWithRoom();
    Play("set TeachersDayCoins 10");
    Open();
    std::vector<bool> blocks;
    Signals::Subscribe<BlockMainUISignal>(Tasks(),
                                          [&](const BlockMainUISignal& block) { blocks.push_back(block.value); });
    Play("tap wheelTab \n until tappable spin \n tap spin \n wait 1 \n close TeachersDayWindow \n wait 1");
    EXPECT_THAT(blocks, testing::ElementsAre(true, false));
    EXPECT_EQ(Get("Crystals"), "10");
    Play("until tappable teachersDayButton");
}

TEST_F(TeachersDayWindowTest, WinningEverythingHandsTheWheelToTheNextTeacher) {
    LaunchWithRoom();
    Play("set TeachersDayCoins 1000");
    // Teacher 1 has won all but her last photo.
    Storage().PutData("TeachersDayClothes_1", std::vector{1, 2, 3, 4});
    Storage().PutData("TeachersDayCollectedRewards_1", std::vector{1, 2, 3, 4, 11, 12, 13});
    Open();
    Play("tap wheelTab");
    for (int spin = 0; spin < 40 && Get("visible finished") == "0"; ++spin) {
        SpinTheWheel();
    }
    ASSERT_EQ(Get("visible finished"), "1");
    EXPECT_EQ(Get("text price"), "10");
    EXPECT_EQ(Get("data TeacherDayId"), "2");
    Play("tap finishedTap \n wait 0.5");
    EXPECT_EQ(Get("visible girl3"), "1");
    EXPECT_EQ(Get("visible girl2"), "0");
}

TEST_F(TeachersDayWindowTest, AWheelWithFewerSectorsThanItemsStillPaysAndLetsGo) {
    std::ifstream shipped("assets/templates/Prefabs/UI/Windows/TeachersDayWindow.xml");
    std::stringstream text;
    text << shipped.rdbuf();
    std::string xml = text.str();
    xml.replace(xml.find(R"(wheelItemsCount="8")"), 19, R"(wheelItemsCount="1")");
    ReplaceAsset("templates/Prefabs/UI/Windows/TeachersDayWindow.xml", xml);
    LaunchWithRoom();
    Play("set TeachersDayCoins 100");
    Open();
    std::vector<bool> blocks;
    Signals::Subscribe<BlockMainUISignal>(Tasks(),
                                          [&](const BlockMainUISignal& block) { blocks.push_back(block.value); });
    for (int spin = 0; spin < 6; ++spin) {
        SpinTheWheel();
    }
    EXPECT_EQ(Get("Crystals"), "60");
    EXPECT_EQ(Get("TeachersDayCoins"), "30");
    ASSERT_FALSE(blocks.empty());
    EXPECT_FALSE(blocks.back());
    // Most of the six land past the one sector; none of them holds the window.
    EXPECT_FALSE(session.TakeErrors().empty());
    Play("tap TeachersDayWindow/close \n until closed TeachersDayWindow");
}

}  // namespace
}  // namespace hollyfen
