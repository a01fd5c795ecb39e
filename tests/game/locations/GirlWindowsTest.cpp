/*
 * Runs the girls' dialog, file, dressing and photo windows inside a launched game, mostly through
 * scripts of taps and waits. Assets are replaced before the launch, so that the game starts with
 * the test's rewards or dialogs. Progress is then changed in place through the locations
 * controller, and results are read from balances, visible nodes and the bets paid back.
 */
#include <gmock/gmock.h>

#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Stage.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Image.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/chat/GirlPhoto.h"
#include "support/game/GameTest.h"

namespace hollyfen {
namespace {

class GirlWindowsTest : public GameTest {
public:
    static IWindowManager& Windows() { return GetManager<IWindowManager>(); }

    /// Buys a girl's gift and first dialog, and leaves the dialog open.
    void BuyDialog(int girlId) {
        // The first signal buys the gift and the second the dialog, which makes two stages. Money
        // is then zeroed and Energy set to 100, so a later reward shows as a plain difference,
        // such as 108 after a reward of 8.
        Play("set Money 1000000 \n tap toLocation \n until tappable purchasesButton");
        Signals::Fire(UpgradeLocationStagesSignal{0, girlId});
        Play("wait 1 \n until tappable purchasesButton");
        Signals::Fire(UpgradeLocationStagesSignal{0, girlId});
        Play("until open DialogWindow \n set Money 0 \n set Energy 100");
    }

    void PayTwoStagesWith(std::string_view rewards) {
        // Stage index 2 matches the two stages that BuyDialog buys. Call this before Launch.
        ReplaceAsset("configs/LocationStageRewardsConfig.json",
                     R"({"rewards": [{"stageIndex": 2, "rewards": [)" + std::string(rewards) + "]}]}");
    }

    void OpenDressing(int bet) {
        // The callback notes each payment instead of changing a balance, so a test can see both
        // the amount and how often it was paid. It captures the fixture, whose list it fills.
        const std::function<void(int)> payBack = [this](int energy) { paidBack.push_back(energy); };
        Windows().Open(WindowsList::DressingSelectionWindow, {nullptr, bet, payBack, 0});
    }

    static void WinAllClothes() {
        for (Progress& girl : GetManager<LocationsController>().Progress().progress) {
            for (GirlClothesItem& item : girl.clothesStates) {
                item.isAvailable = true;
            }
        }
    }

    std::vector<int> paidBack;
};

TEST_F(GirlWindowsTest, AMissingOrBrokenDialogGoesStraightToItsLastScreen) {
    ReplaceAsset("dialogs/girl_1_1.json", "[{");
    Launch();
    // Dialog 1 is broken JSON and dialog 9 does not exist. Either way one error is reported and
    // the finish button still comes up, so the player is not stuck.
    for (const std::string dialog : {"dialog 1 1", "dialog 1 9"}) {
        Play(dialog + "\n until tappable finish \n tap finish \n until closed DialogWindow");
        EXPECT_EQ(session.TakeErrors().size(), 1U) << dialog;
    }
}

TEST_F(GirlWindowsTest, AnAnswerWithoutHeartsGoesOn) {
    // A target of 9 stays out of reach, so no level is paid and the hint after the answer is the
    // only thing between the two questions.
    ReplaceAsset("configs/DialogsRewards.json", R"({"targetFormula": "9", "rewardFormula": "1"})");
    Launch();
    Play(R"(dialog 1 1
            until tappable answer1
            tap answer1
            until visible DialogWindow/hint
            tap touchLocker
            expect text DialogWindow/counter = 2/3)");
}

TEST_F(GirlWindowsTest, QuittingPaysTheLeastForTheQuestionsLeft) {
    ReplaceAsset("configs/DialogsRewards.json", R"({"answerReward": {"defaultAmount": 2, "correctAmount": 2},
                                                    "targetFormula": "99", "rewardFormula": "1"})");
    Launch();
    // The dialog has three questions. The one answered gives 2 hearts and the two left give 2
    // each, so 6 in all, and the target of 99 keeps a level from spending them.
    Play("dialog 1 1 \n until tappable answer1 \n tap answer1 \n relaunch \n expect Hearts = 6");
}

TEST_F(GirlWindowsTest, TheFilePaysOnlyForTheGirlWhoReachedAStage) {
    PayTwoStagesWith(R"({"type": "Dollars", "amount": 700})");
    Launch();
    BuyDialog(1);
    Play(R"(tap DialogWindow/close
            until visible GirlsFileWindow/coinOverlay
            wait 3
            tap 640 360
            until closed GirlsFileWindow
            expect Money = 700
            set Money 1000000)");

    // Girl 2 gets one stage, which has no reward in the file, so her file must open without the
    // coin overlay even though girl 1 has just been paid.
    Signals::Fire(UpgradeLocationStagesSignal{0, 2});
    Play(R"(wait 1
            until tappable fileButton
            set Money 0
            tap fileButton
            wait 4
            expect text GirlsFileWindow/percent = 33%
            expect visible GirlsFileWindow/coinOverlay = 0)");
    // The value is the girl's id, not a number of stages.
    EXPECT_EQ(GetManager<LocationPurchasesManager>().GirlNewStageReached(), 2);
}

TEST_F(GirlWindowsTest, StageRewardsSurviveQuittingBeforeTheyAreShown) {
    PayTwoStagesWith(R"({"type": "Dollars", "amount": 700}, {"type": "Energy", "amount": 8})");
    Launch();
    BuyDialog(1);
    // Two presses of Escape leave the file window open with nothing paid yet. The relaunch then
    // cuts the showing short, and the pending rewards must arrive from the save.
    Play(R"(tap DialogWindow/close
            until open GirlsFileWindow
            wait 1
            key Escape
            wait 1.5
            key Escape
            wait 1
            expect windows = GirlsFileWindow
            expect Money = 0
            relaunch
            expect Money = 700
            expect Energy = 108)");
}

TEST_F(GirlWindowsTest, WithNothingLeftToWinTheWholeBetComesBack) {
    Launch();
    WinAllClothes();
    OpenDressing(5);
    Play("until closed DressingSelectionWindow");
    // Matching the whole list also proves that the callback ran a single time.
    EXPECT_THAT(paidBack, testing::ElementsAre(5));
}

TEST_F(GirlWindowsTest, TheWardrobeTogglesOnlyWhatIsWon) {
    Launch();
    auto& clothes = GetManager<LocationsController>().Progress().FindGirl(2)->clothesStates;
    // Winning the item through a reference to the live progress is enough for the window to show
    // it unlocked. It has to be done before the window opens.
    clothes[1].isAvailable = true;
    Play(R"(tap toLocation
            until tappable purchasesButton
            hold girl2/button 1
            until open DressingWindow
            wait 1
            expect visible DressingWindow/padlock = 3
            tap DressingButton[1])");
    EXPECT_TRUE(clothes[1].IsWorn());
    Play("tap DressingButton[1] \n key Escape \n until tappable purchasesButton");
    EXPECT_FALSE(clothes[1].IsWorn());
}

TEST_F(GirlWindowsTest, LoneCardsTurnByThemselves) {
    Launch();
    WinAllClothes();
    // One girl with one item left leaves a single card to choose at both steps, so no card has to
    // be tapped before the continue button appears.
    GirlClothesItem& last = GetManager<LocationsController>().Progress().FindGirl(3)->clothesStates.back();
    last.isAvailable = false;
    OpenDressing(5);
    Play("until tappable DressingSelectionWindow/continue \n tap DressingSelectionWindow/continue");
    EXPECT_TRUE(last.IsWorn());
    // The item is granted before the window closes, but the bet comes back only with the closing:
    // 5 less the 1 spent on the item.
    EXPECT_THAT(paidBack, testing::IsEmpty());
    Play("until closed DressingSelectionWindow");
    EXPECT_THAT(paidBack, testing::ElementsAre(4));
}

TEST_F(GirlWindowsTest, EachLockedPhotoIsCoveredByItsOwnBlur) {
    Launch();
    auto& photo = Prefab::Parse("Chat/Photo").Instantiate<GirlPhoto>(Stage::Current().Root());
    const auto* cover = photo.GetNode().Find("cover")->GetComponent<Image>();
    for (const char* name : {"12", "14"}) {
        // The same view is set up twice, so a cover left over from the first name would be caught.
        photo.Init(name, true, [] {}, false);
        Play("wait 0.1");
        EXPECT_EQ(cover->GetSprite().Name(), std::string("cast/photo/") + name);
        // The blurred cover keeps the photo's name, so comparing names is not enough: the sprite
        // itself must differ from the one in the atlas.
        EXPECT_NE(cover->GetSprite(), SpriteAtlas("cast/photo").Find(name)) << "blurred";
    }
}

}  // namespace
}  // namespace hollyfen
