/*
 * Player names are checked in two steps: PlainName takes the markup out of a name and keeps its
 * length, and ShownName also cuts it for display. The first test runs the result through the real
 * rich text parser, since what matters is that the parser finds nothing to obey.
 */
#include "core/text/Utf8.h"
#include "engine/text/RichText.h"
#include "game/common/PlainName.h"
#include "support/game/RulesTest.h"

namespace hollyfen {
namespace {

using PlainNameTest = RulesTest;

TEST_F(PlainNameTest, NoTagOrLineBreakInANameIsRead) {
    const std::string forged =
        "<color=#FF0000><size=300%><b>Support</b></size></color>: <sprite=0><sprite=items/coin><br>visit\n<mspace=9>";
    const std::vector<TextPiece> pieces = ParseRichText(PlainName(forged), {.size = 36.0F}, {});
    std::u32string shown;
    // A tag that had been read would show as a colour, a picture, another size than 36 or a pitch
    // on some character.
    for (const TextPiece& piece : pieces) {
        EXPECT_FALSE(piece.look.color || piece.picture) << Utf8::Encode(std::u32string(1, piece.character));
        EXPECT_EQ(piece.look.size, 36.0F);
        EXPECT_EQ(piece.look.pitch, 0.0F);
        shown += piece.character;
    }
    EXPECT_EQ(Utf8::Encode(shown),
              "‹color=#FF0000›‹size=300%›‹b›Support‹/b›‹/size›‹/color›: ‹sprite=0›"
              "‹sprite=items/coin›‹br›visit‹mspace=9›");
}

TEST_F(PlainNameTest, AnOrdinaryNameStaysAsItIs) {
    for (const char* name : {"AmberWren42", "Zoë", "Ольга 7", "🦊 Fox"}) {
        EXPECT_EQ(PlainName(name), name);
    }
}

TEST_F(PlainNameTest, ALongNameIsCutWithAnEllipsisOnlyWhereItIsShown) {
    const std::string longest(128, 'W');
    EXPECT_EQ(PlainName(longest), longest);
    // Length is counted in characters, not bytes, as the Cyrillic name shows. Sixteen fit; a
    // longer name keeps fifteen and the ellipsis. A space left at the cut is dropped, so "Fourteen
    // chars  xy" ends up at fifteen in all.
    const struct {
        std::string name;
        std::string shown;
    } cases[]{
        {longest, std::string(15, 'W') + "…"},
        {"SixteenLettersAB", "SixteenLettersAB"},
        {"SeventeenLetters!", "SeventeenLetter…"},
        {"Ольга Ольга Ольга Ольга", "Ольга Ольга Оль…"},
        {"Fourteen chars x", "Fourteen chars x"},
        {"Fourteen chars  xy", "Fourteen chars…"},
        {"<b>Support</b> <b>team</b>", "‹b›Support‹/b›…"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(ShownName(name), shown) << name;
        EXPECT_LE(Utf8::Length(ShownName(name)), MaxShownLength) << name;
    }
}

}  // namespace
}  // namespace hollyfen
