#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "game/common/ui/ClothesChanger.h"
#include "game/events/HalloweenManager.h"
#include "game/framework/DataStorage.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/PhotoManager.h"
#include "platform/Device.h"
#include "support/game/GameTest.h"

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

TEST_F(MasqueradeWindowTest, APieceThatCompletesACostumeShowsItsPhotoAfterHerWord) {
    Device::Current().isDebugBuild = true;
    Masquerade().SetCollectedCloth({0, 1, 2, 3, 4, 5, 6});
    GetManager<PhotoManager>().AddMessage(1203, true);
    Masquerade().AddCloth(7);
    Play(R"(open HalloweenEventWindow
            until open HalloweenEventWindow
            until visible bubble2
            until open Girl2HalloweenWindow)");
    EXPECT_EQ(Get("visible bubble1"), "0");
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

}  // namespace
}  // namespace hollyfen
