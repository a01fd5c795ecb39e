#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/async/Scheduler.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "game/common/ui/ClothesChanger.h"
#include "game/events/HalloweenManager.h"
#include "game/events/SlotEventConfigs.h"
#include "game/events/ui/masquerade/ClothItem.h"
#include "game/framework/DataStorage.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/PhotoManager.h"
#include "platform/Device.h"
#include "platform/store/Store.h"
#include "support/game/GameTest.h"
#include "support/game/ShippedConfig.h"

namespace hollyfen {
namespace {

constexpr std::string_view EventWindow = "HalloweenEventWindow";

class MasqueradeWindowTest : public GameTest {
public:
    void SetUp() override {
        Launch();
        GetManager<DataStorage>().PutData("HalloweenTutorialKey", true);
    }

    static HalloweenManager& Masquerade() { return GetManager<HalloweenManager>(); }

    static int PresetOf(std::string_view woman) {
        const Node* figure = Stage::Current().Root().Find(woman);
        return figure != nullptr ? figure->Require<ClothesChanger>().CurrentPreset() : -1;
    }
};

/// On a masquerade day, from a new game on assets under a root of its own, so that none of their figures has been made
/// in this process yet.
class MasqueradeAheadTest : public GameTest {
public:
    MasqueradeAheadTest() {
        // Each test's root is spelt apart: the figures are kept by the root that they were made under.
        static int tests = 0;
        session.Options().launch.assetFolder = "assets" + std::string(static_cast<std::size_t>(++tests) + 1, '/');
        Launch();
        // On to a Wednesday afternoon.
        Play("clock +187200");
    }

    /// The spins that open the masquerade, with the candy tale's window that the fourteenth brings closed.
    void SpinUntilTheMasqueradeIsOn() {
        // It opens on the spin after its 120th has been counted.
        constexpr int Spins = 121;
        for (int spin = 1; spin <= Spins; ++spin) {
            Play("next-spin Money Wallet Energy \n until tappable SpinButton \n tap SpinButton \n until idle");
            if (spin == 14) {
                Play(R"(until tappable closeHint
                        tap closeHint
                        until open CandyTaleWindow
                        until tappable CandyTaleWindow/close
                        tap CandyTaleWindow/close
                        until closed CandyTaleWindow)");
            }
            if (spin % 10 == 4) {
                Play("set Energy 40");
            }
        }
    }

    /// Steps frames at the real pace, with the workers on their threads, while `done` is false, for a few seconds at
    /// the most.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            Scheduler::Current().SetWorkersInline(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            session.Step();
        }
        return done();
    }
};

TEST_F(MasqueradeAheadTest, TheWomenOfItsWindowAreMadeAheadOnceItsWayInShowsAndTheWindowShowsThem) {
    const auto womenMade = [] {
        return SkeletonAsset::IsFound("cast/dialog/31") && SkeletonAsset::IsFound("cast/dialog/24");
    };
    EXPECT_FALSE(womenMade());
    SpinUntilTheMasqueradeIsOn();
    Play("until tappable masqueradeButton");
    EXPECT_TRUE(StepUntil(womenMade));
    // The window shows the very figures made ahead.
    Play("tap masqueradeButton \n until open HalloweenEventWindow");
    for (const auto& [woman, skeleton] : {std::pair{"woman1", "cast/dialog/31"}, {"woman2", "cast/dialog/24"}}) {
        const Node* figure = Stage::Current().Root().Find(woman);
        ASSERT_NE(figure, nullptr) << woman;
        EXPECT_EQ(figure->Require<SkeletonGraphic>().GetSkeleton(), SkeletonAsset::Find(skeleton)) << woman;
        EXPECT_EQ(Get(fmt::format("visible {}", woman)), "1");
    }
}

TEST_F(MasqueradeAheadTest, AWindowOpenedWithoutItsWayInWaitsForItsWomenToBeMadeOnTheWorker) {
    // Opened by its key, as a debug build can, no button has had its women made ahead.
    Device::Current().isDebugBuild = true;
    const auto built = [] { return Stage::Current().Root().Find("figure1") != nullptr; };
    ASSERT_FALSE(SkeletonAsset::IsFound("cast/dialog/31"));
    GetManager<IWindowManager>().Open("Girl3HalloweenWindow");
    // The frame that would have built the window, and made the women in it, asks the worker for them instead.
    Scheduler::Current().SetWorkersInline(false);
    session.Step();
    EXPECT_FALSE(built());
    EXPECT_TRUE(StepUntil(built));
    EXPECT_TRUE(SkeletonAsset::IsFound("cast/dialog/31") && SkeletonAsset::IsFound("cast/dialog/24"));
    EXPECT_EQ(Get("visible figure1"), "1");
}

TEST_F(MasqueradeWindowTest, AWindowThatTheEventsEndClosesCallsItsOpenerBackOnce) {
    // Outside the masquerade's days nothing is left of it, and the window closes itself at once.
    int calls = 0;
    GetManager<IWindowManager>().Open(EventWindow, {Action([&calls] { ++calls; })});
    Play("wait 3");
    EXPECT_EQ(Get("windows"), "");
    EXPECT_EQ(calls, 1);
}

TEST_F(MasqueradeWindowTest, EachWomanWearsTheLookOfHerLastPieceFound) {
    Device::Current().isDebugBuild = true;
    Masquerade().SetCollectedCloth({0, 4, 5});
    Play("open HalloweenEventWindow \n until open HalloweenEventWindow");
    EXPECT_EQ(PresetOf("woman1"), 1);
    EXPECT_EQ(PresetOf("woman2"), 2);
    EXPECT_EQ(Get("text count2"), "2/4");
}

TEST_F(MasqueradeWindowTest, APieceThatCompletesACostumeShowsItsPhotoWithHerWordAboveTheDim) {
    Device::Current().isDebugBuild = true;
    Masquerade().SetCollectedCloth({0, 1, 2, 3, 4, 5, 6});
    GetManager<PhotoManager>().AddMessage(1203, true);
    Masquerade().AddCloth(7);
    Play(R"(open HalloweenEventWindow
            until open HalloweenEventWindow
            until open Girl2HalloweenWindow
            until visible Girl2HalloweenWindow/line)");
    // She says it in the photo's own window, not in the one that its dim covers.
    EXPECT_EQ(Get("text Girl2HalloweenWindow/line"), "Nobody will guess it's me. Except you, of course.");
    EXPECT_EQ(Get("visible bubble1"), "0");
    EXPECT_EQ(Get("visible bubble2"), "0");
    EXPECT_EQ(Get("photo 1204"), "read");
    EXPECT_EQ(Get("photo 1205"), "read");
}

TEST_F(MasqueradeWindowTest, TheGroupPhotoAloneHasNoBubbleAndFreesTheChest) {
    // Both women's photos came before their costumes did, so the last piece unlocks the photo of both alone.
    Device::Current().isDebugBuild = true;
    GetManager<PhotoManager>().AddMessage(1203, true);
    GetManager<PhotoManager>().AddMessage(1204, true);
    Masquerade().SetCollectedCloth({0, 1, 2, 3, 4, 5, 6});
    Masquerade().AddCloth(7);
    Play(R"(open HalloweenEventWindow
            until open HalloweenEventWindow
            until open Girl3HalloweenWindow
            expect visible bubble1 = 0
            expect visible bubble2 = 0
            expect photo 1205 = read)");
    EXPECT_TRUE(Stage::Current().Root().Find("buyChest")->Require<Button>().IsInteractable());
}

TEST(ShippedEventsTest, EveryMilestoneStageCanPayCoinsOrEnergyAndItsLastRowCanBeDrawn) {
    const auto configs = ShippedConfig<SlotEventConfigs>("SlotEventConfigs");
    ASSERT_FALSE(configs.rewardStages.empty());
    for (std::size_t stage = 0; stage < configs.rewardStages.size(); ++stage) {
        const auto& rewards = configs.rewardStages[stage].rewards;
        ASSERT_FALSE(rewards.empty()) << stage;
        EXPECT_TRUE(std::ranges::any_of(rewards, [](const SlotEventRewardConfig& reward) {
            return reward.chance > 0 && (reward.rewardType == SlotEventRewardType::Money ||
                                         reward.rewardType == SlotEventRewardType::Energy);
        })) << stage;
        // A draw gives the last row one value fewer than its weight.
        EXPECT_GE(rewards.back().chance, 2) << stage;
    }
}

TEST_F(MasqueradeWindowTest, EveryPieceHasItsTwoPicturesAndATileAndTheChestIsPaidByTheEventAlone) {
    const HalloweenEventConfig& config = Masquerade().Config();
    const SpriteAtlas pieces("masquerade");
    for (const HalloweenEventConfig::Cloth& cloth : config.clothes) {
        EXPECT_TRUE(pieces.Find(cloth.alias)) << cloth.alias;
        EXPECT_TRUE(pieces.Find(cloth.disabledAlias)) << cloth.disabledAlias;
    }
    Device::Current().isDebugBuild = true;
    Play("open HalloweenEventWindow \n until open HalloweenEventWindow");
    EXPECT_EQ(Stage::Current().Root().GetComponentsInChildren<ClothItem>().size(), config.clothes.size());
    const auto product = Store::Current().FindProduct(config.productId);
    ASSERT_TRUE(product);
    EXPECT_THAT(product->payouts, testing::IsEmpty());
}

}  // namespace
}  // namespace hollyfen
