/*
 * Lays out short rich texts and checks the items, line counts and sizes that come back. Widths are
 * compared with other measured widths where they depend on the font, so few expectations name a
 * number of pixels.
 */
#include <gmock/gmock.h>

#include "engine/text/TextLayout.h"

namespace hollyfen {
namespace {

// A room of zero sets no limit, so the text keeps its natural width. The one sprite in the list
// makes index 0 valid and 7 not.
TextLayout LayOut(std::string_view text, Vec2 room = {}, const TextFit& fit = {}) {
    const std::array sprites{Sprite::FromSvg("text test coin", {10, 10}, {})};
    return TextLayout::Of(ParseRichText(text, {.size = 40.0F}, sprites), Rect::Around({}, room), fit);
}

TEST(TextLayoutTest, HiddenTextKeepsItsPlace) {
    const TextLayout plain = LayOut("Typed letter by letter", {250, 0});
    const TextLayout typing = LayOut("Typed le<color=#00000000>tter by letter", {250, 0});

    ASSERT_EQ(typing.items.size(), plain.items.size());
    for (std::size_t index = 0; index < plain.items.size(); ++index) {
        EXPECT_EQ(typing.items[index].rect, plain.items[index].rect);
        // Blanks make no items: "Typed le" gives seven, so the colour starts at index 7.
        EXPECT_EQ(typing.items[index].color.has_value(), index >= 7);
    }
}

TEST(TextLayoutTest, WrapsAtBlanksAndShrinksRatherThanSplitAWord) {
    const float word = LayOut("Hollyfen").size.x;

    EXPECT_EQ(LayOut("Hollyfen Hollyfen", {word * 1.5F, 0}).lineCount, 2);
    // The blank at which the line wraps adds no width, unlike the trailing one measured further
    // down.
    EXPECT_EQ(LayOut("Hollyfen Hollyfen", {word * 1.5F, 0}).size.x, word);
    EXPECT_EQ(LayOut("Hollyfen", {word * 0.8F, 0}).lineCount, 2);

    const TextLayout shrunk = LayOut("Hollyfen", {word * 0.8F, 0}, {.smallestScale = 0.5F});
    EXPECT_EQ(shrunk.lineCount, 1);
    // At most 0.8 to fit, but above 0.7: the scale must not drop straight to the smallest allowed.
    EXPECT_THAT(shrunk.scale, testing::AllOf(testing::Gt(0.7F), testing::Le(0.8F)));
}

TEST(TextLayoutTest, TagsAndEmojiBecomeOneItemOrNone) {
    // Tags that are unknown or have bad values stay as text, one item a character; a stray byte
    // counts as one item too.
    const std::pair<const char*, std::size_t> cases[]{
        {"<b>a</b></b>", 1}, {"<sprite=0>", 1}, {"<sprite=7>", 0},  {"a<3", 3},   {"<x>", 3},
        {"<color=no>", 10},  {"<size=-1>", 9},  {"👩‍🍳", 1}, {"❤️🇪🇸🇫🇷", 3}, {"ñ\xFF", 2}};
    for (const auto& [text, items] : cases) {
        EXPECT_EQ(LayOut(text).items.size(), items) << text;
    }
}

TEST(TextLayoutTest, CapitalsLeaveTheTagsAlone) {
    // The unknown tag <no> is plain text, so it is capitalised.
    EXPECT_EQ(UpperCaseRichText("<color=#ff00ff80>señal</color> <sprite=items/coin><b>x</b> <no>a<3"),
              "<color=#ff00ff80>SEÑAL</color> <sprite=items/coin><b>X</b> <NO>A<3");
}

TEST(TextLayoutTest, MeasuresMonospacedSizedAndTrailingText) {
    EXPECT_FLOAT_EQ(LayOut("<mspace=30>1:W</mspace>").size.x, 90.0F);
    EXPECT_FLOAT_EQ(LayOut("<size=50%>H</size>").size.x * 2.0F, LayOut("H").size.x);
    EXPECT_GT(LayOut("H ").size.x, LayOut("H").size.x);
    EXPECT_EQ(LayOut("a\n\nb<br>c").lineCount, 4);
}

}  // namespace
}  // namespace hollyfen
