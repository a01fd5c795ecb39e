/*
 * Steps a window of three girls through its timeline: they come out, step back on a tap, and a
 * photo opens on top. The window gets its looks and its picture as open arguments, and simulated
 * time moves it on, so the order of taps and advances is what is being tested.
 */
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "game/common/ui/ClothesChanger.h"
#include "game/framework/windows/UIWindow.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

constexpr std::string_view Key = "GirlEventWindow";
constexpr std::string_view Photo = "HotPhotoView";

class GirlEventWindowTest : public ViewTest {
protected:
    GirlEventWindowTest() {
        windows.Open(Key, {std::vector<int>{3, 1, 2}, Sprite::Parse("items/gift")});
        StepFrames();
    }

    int PresetOf(std::string_view figure) const {
        return Named(figure).GetComponent<ClothesChanger>()->CurrentPreset();
    }
    void TapClose() { Named(Key).GetComponent<UIWindow>()->Close(); }
};

TEST_F(GirlEventWindowTest, EachGirlWearsHerLookAndThePhotoFollowsOnlyOnceAllHaveComeOut) {
    EXPECT_EQ(PresetOf("figure1"), 3);
    EXPECT_EQ(PresetOf("figure2"), 1);
    EXPECT_EQ(PresetOf("figure3"), 2);

    // Until the last girl has come out, a tap does nothing.
    TapClose();
    // Checked twice, at 0.5 and 2.5 seconds, so that neither an immediate nor a delayed reaction
    // to the early tap goes unseen.
    Advance(0.5s);
    EXPECT_FALSE(windows.IsOpen(Photo));
    Advance(2s);
    EXPECT_FALSE(windows.IsOpen(Photo)) << "the early tap was not kept";
    TapClose();
    EXPECT_TRUE(windows.IsOpen(Key)) << "the girls step back first";
    Advance(2s);
    ASSERT_TRUE(windows.IsOpen(Photo));
    EXPECT_EQ(Named(Photo).Find("photo")->GetComponent<Image>()->GetSprite(), Sprite::Parse("items/gift"));
    EXPECT_TRUE(windows.IsOpen(Key));

    // Closing the photo is what ends the event window beneath it.
    windows.Close(Photo);
    Advance(1s);
    EXPECT_FALSE(windows.IsOpen(Key));
}

}  // namespace
}  // namespace hollyfen
