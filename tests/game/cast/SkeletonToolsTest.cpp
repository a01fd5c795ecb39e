/*
 * Checks the helpers that play animations and change clothes on a SkeletonGraphic, by what the
 * girl wears and what is logged.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "game/framework/skeleton/SkeletonAnimationExtensions.h"
#include "game/framework/skeleton/SkeletonClothesSwitcher.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

class SkeletonToolsTest : public EngineTest {
protected:
    // Looks up an attachment named like its slot and gives an empty sprite for a bare slot. The
    // girl must have a skin and the slot must exist, as both are dereferenced.
    Sprite Worn(std::string_view slot) const {
        const Attachment* worn = girl.GetSkin()->FindAttachment(*girl.Data().FindSlot(slot), slot);
        return worn != nullptr ? worn->sprite : Sprite();
    }

    SkeletonGraphic& girl =
        Show(
            R"(<SkeletonGraphic skeleton="cast/location/2" component="SkeletonClothes" clotheNames="skirt/special x"/>)")
            .Require<SkeletonGraphic>();
    SkeletonClothesSwitcher switcher{&girl};
    std::string logged;
    // Declared after logged, so the capture ends before the string it writes to. Lines are joined
    // without a break.
    Log::Capture capture{[this](LogLevel, std::string_view line) { logged += line; }};
};

TEST_F(SkeletonToolsTest, AnUnknownAnimationIsLoggedAndEndsAtOnce) {
    EXPECT_TRUE(SkeletonAnimationExtensions::PlayAnimation(girl, "dance").IsDone());
    EXPECT_TRUE(logged.starts_with("Error PlayAnimation, animation name = 'dance'. Error log = '")) << logged;
}

TEST_F(SkeletonToolsTest, AnIndexOutsideTheAnimationsChangesNothing) {
    for (const int index : {3, 4, -1}) {
        switcher.SetAnimation(index);
        EXPECT_EQ(girl.CurrentAnimationIndex(), 3);
    }
    SkeletonClothesSwitcher().SetAnimation(0);
    // This is the whole log, so the three calls on the real switcher wrote nothing.
    EXPECT_EQ(logged, "[SetAnimation] _animatedModel is NULL");
}

TEST_F(SkeletonToolsTest, SkinsCombineAndPreviewsDoNotPileUp) {
    RunFrame(0s);
    const Sprite skirt = Worn("skirt");
    EXPECT_TRUE(skirt);

    switcher.UpdateSkins({});
    EXPECT_EQ(girl.GetSkin()->Name(), "skin");
    EXPECT_TRUE(girl.GetSkin()->IsEmpty());

    switcher.UpdateSkins({"skirt/special"});
    switcher.ShowSkinPreview("shirt/special");
    EXPECT_TRUE(Worn("top"));
    switcher.ShowSkinPreview("mask");
    switcher.ShowSkinPreview("");
    // The mask took the place of the shirt preview, the empty name removed nothing, and the skirt
    // set by UpdateSkins() stayed on.
    EXPECT_TRUE(Worn("mask") && !Worn("top") && Worn("skirt") == skirt);
    EXPECT_EQ(logged, "[ShowSkinPreview] skinName is NULL or EMPTY");
}

}  // namespace
}  // namespace hollyfen
