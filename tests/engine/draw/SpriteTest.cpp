/*
 * Takes SVG pictures from a scratch asset folder, or from text in the test, through lookup, header
 * reading, rasterising and drawing. A lookup gives a Sprite, whose source hands out a RasterJob,
 * and running that job yields the Bitmap whose pixels are compared. Several tests watch when work
 * happens: text should be made when a job runs, not when a sprite is found, drawn or asked for its
 * job. Others bound the work, by refusing runaway copies, rasterising parts alone and dropping
 * shapes out of sight.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Collage.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/draw/SpriteShape.h"
#include "engine/draw/SpriteSource.h"
#include "engine/draw/Svg.h"
#include "support/engine/ScratchAssets.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteTest : public testing::Test {
protected:
    // The fixture is built anew for each test, so files written by one test are put there by that
    // test itself. Assets::Current() reads what is written here.
    ScratchAssets assets;
};

TEST_F(SpriteTest, ANameCannotLeaveTheAssetFolder) {
    assets.Write("inside.txt", "inside");
    // This file really exists beside the folder, so the refusals below cannot pass merely because
    // nothing is there.
    assets.Write("../outside.txt", "outside");
    const Assets& folder = Assets::Current();

    EXPECT_EQ(folder.ReadText("inside.txt"), "inside");
    EXPECT_FALSE(folder.ReadText("../outside.txt"));
    // An absolute name needs its own case: joining one to a folder with std::filesystem's
    // operator/ drops the folder, with no dots to notice.
    EXPECT_FALSE(folder.ReadText((folder.Root().parent_path() / "outside.txt").string()));
    EXPECT_THAT(folder.List(".."), testing::IsEmpty());
}

TEST_F(SpriteTest, ReadsSizeAndBordersFromTheRoot) {
    assets.Write("art/ui/a.svg", R"(<svg viewBox="0 0 40 20" data-slice="1 2 3 4"/>)");
    assets.Write("art/ui/b.svg", R"(<svg width="8" height="6" data-slice="3 2"/>)");

    EXPECT_EQ(Sprite::Find("ui/a").Size(), (Vec2{40, 20}));
    EXPECT_EQ(Sprite::Find("ui/a").Borders(), (SliceBorders{1, 2, 3, 4}));
    // Two numbers are repeated for the opposite sides, so "3 2" becomes 3, 2, 3, 2.
    EXPECT_EQ(SpriteAtlas("ui").Find("b").Borders(), (SliceBorders{3, 2, 3, 2}));
    EXPECT_THAT(SpriteAtlas("ui").Names(), ElementsAre("a", "b"));
    // Find answers a missing picture with an empty sprite, while Parse throws for the same name.
    EXPECT_FALSE(Sprite::Find("ui/c"));
    EXPECT_FALSE(Sprite::Find("emoji:x"));
    EXPECT_THROW(Sprite::Parse("ui/c"), ParseError);
    EXPECT_THROW(SpriteAtlas::Parse("nowhere"), ParseError);
}

TEST_F(SpriteTest, ABrokenFileIsReportedWithItsLine) {
    // Each text has its fault on the second line: an unclosed group, an element that is not
    // accepted, no size, three borders where two or four are read, and a viewBox that is no
    // number.
    for (const char* text : {"<svg width='1' height='1'>\n<g></svg>", "<svg width='1' height='1'>\n<text/></svg>",
                             "\n<svg/>", "\n<svg width='1' height='1' data-slice='1 2 3'/>", "\n<svg viewBox='a'/>"}) {
        // The same name is rewritten for each text, so a failed read must not be remembered as a
        // missing sprite: the next Find has to throw again.
        assets.Write("art/broken.svg", text);
        EXPECT_THAT([] { Sprite::Find("broken"); }, ThrowsMessage<ParseError>(HasSubstr("art/broken.svg:2:"))) << text;
    }
}

TEST_F(SpriteTest, AHugeViewBoxIsRefusedForItsSizeNotForAMissingOne) {
    EXPECT_THAT(
        [] { Svg::ReadHeader("<svg viewBox='0 0 1e9 1e9'/>", "huge.svg"); },
        ThrowsMessage<ParseError>(HasSubstr("huge.svg:1: the picture's size, 1000000000 by 1000000000, is not below")));
    // A width of zero counts as no size at all, and so gets the other message.
    EXPECT_THAT([] { Svg::ReadHeader("<svg viewBox='0 0 0 5'/>", "flat.svg"); },
                ThrowsMessage<ParseError>(HasSubstr("needs a width and a height")));
}

TEST_F(SpriteTest, AUseThatCopiesItselfIsAnError) {
    EXPECT_THROW(Svg::Rasterise(R"(<svg><g id="a"><use href="#a"/></g></svg>)", "loop", {4, 4}, 1.0F), ParseError);
}

TEST_F(SpriteTest, CopiesOfCopiesCannotFillTheMemory) {
    // Each group copies the one before it three times, so the last stands for 3^20, about 3.5
    // billion, copies of the first. Nothing refers to itself, so refusing loops is not enough to
    // stop it.
    std::string text = R"(<svg><g id="0"/>)";
    for (int step = 0; step < 20; ++step) {
        text +=
            fmt::format(R"(<g id="{0}"><use href="#{1}"/><use href="#{1}"/><use href="#{1}"/></g>)", step + 1, step);
    }
    EXPECT_THROW(Svg::Rasterise(text + "</svg>", "tripling", {4, 4}, 1.0F), ParseError);
}

// Large pictures are converted and padded a piece at a time, each piece's memory handed back once copied: no piece may
// be handed back before it is copied, nor a copy made of one already handed back.
TEST_F(SpriteTest, ALargePictureKeepsEveryPixelThroughConversionAndPadding) {
    constexpr int Width = 1200;
    constexpr int Height = 1000;
    // Keeps the test on the path for large pictures: were the threshold raised past this size, the
    // build would fail instead of the test quietly checking the small path.
    static_assert(std::size_t{Width} * Height * sizeof(Bitmap::Pixel) >= LargeBitmapBytes);
    const Bitmap large = Svg::Rasterise(fmt::format(R"(<svg width="{0}" height="{1}">
        <rect width="{0}" height="{1}" fill="#204080"/>
        <rect x="600" width="600" height="{1}" fill="#ff0000" fill-opacity="0.5"/></svg>)",
                                                    Width, Height),
                                        "large", {Width, Height}, 1.0F);
    ASSERT_EQ(large.width, Width);
    ASSERT_EQ(large.height, Height);
    // Mismatches are counted and checked once, since a check per sample could print 172,000
    // failures.
    int wrong = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; x += 7) {
            // Right of 600, half red lies over the blue: red is (32 + 255) / 2, about 143, green
            // 64 / 2 = 32 and blue 128 / 2 = 64. The tolerance of 2 allows for rounding, but alpha
            // must be exact.
            const Bitmap::Pixel expected =
                x < 600 ? Bitmap::Pixel{0x20, 0x40, 0x80, 255} : Bitmap::Pixel{143, 32, 64, 255};
            const Bitmap::Pixel& pixel = large.At(x, y);
            wrong += std::abs(pixel.red - expected.red) > 2 || std::abs(pixel.green - expected.green) > 2 ||
                     std::abs(pixel.blue - expected.blue) > 2 || pixel.alpha != expected.alpha;
        }
    }
    EXPECT_EQ(wrong, 0);

    Bitmap rows(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Each pixel spells out its own place, low byte first, so a lost or shifted piece
            // shows up. At x 700, y 300 it holds 44, 1, 188, 2, as 300 is 256 + 44 and 700 is 2 *
            // 256 + 188.
            rows.At(x, y) = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8),
                             static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8)};
        }
    }
    // The named bitmap must come through this intact, as it is copied for the next call and read
    // again at the end. The temporary in the next call may give up its memory on the way, yet has
    // to give the same result.
    const Bitmap copied = rows.Padded();
    const Bitmap inPieces = Bitmap(rows).Padded();
    EXPECT_EQ(inPieces.width, copied.width);
    EXPECT_EQ(inPieces.height, copied.height);
    EXPECT_EQ(inPieces.origin, copied.origin);
    EXPECT_TRUE(inPieces.pixels == copied.pixels);
    // Padding repeats the edge one pixel out. Picture row 999 lands on padded row 1000, so row
    // 1001 is the border below it, and padded column 1 is picture column 0.
    EXPECT_EQ(inPieces.At(1, Height + 1), rows.At(0, Height - 1));
}

TEST_F(SpriteTest, APartOfAPictureIsRasterisedAloneWithTheWholesPixelsThere) {
    const std::string text = R"(<svg width="300" height="200"><rect width="300" height="200" fill="#204080"/>
        <circle cx="110" cy="70" r="40" fill="#ff0000"/><circle cx="60" cy="130" r="55" fill="#00ff00" fill-opacity="0.5"/>
        <path d="M0 0 L300 200 L0 200 Z" fill="#ffffff" fill-opacity="0.3"/></svg>)";
    const Bitmap whole = Svg::Rasterise(text, "whole", {300, 200}, 1.5F);
    // The part is given in fractions of the whole, which is 450 by 300 pixels at this scale: x
    // runs from 112.5 to 225 and y from 30 to 180.
    const Bitmap part = Svg::Rasterise(text, "part", {300, 200}, 1.5F, {{0.25F, 0.1F}, {0.5F, 0.6F}});
    // The extent stays that of the whole picture although fewer pixels are held.
    EXPECT_EQ(part.extent, whole.extent);
    // 113 by 150 pixels, and two more on each side for the filtering.
    EXPECT_EQ(part.origin, (Vec2{-110.0F, -28.0F}));
    EXPECT_EQ(part.width, 117);
    EXPECT_EQ(part.height, 154);
    int wrong = 0;
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Bitmap::Pixel& mine = part.At(x, y);
            // Subtracting the negative origin moves into the whole's pixels: x 0 here is x 110
            // there.
            const Bitmap::Pixel& there =
                whole.At(x - static_cast<int>(part.origin.x), y - static_cast<int>(part.origin.y));
            wrong += std::abs(mine.red - there.red) > 2 || std::abs(mine.green - there.green) > 2 ||
                     std::abs(mine.blue - there.blue) > 2 || std::abs(mine.alpha - there.alpha) > 2;
        }
    }
    EXPECT_EQ(wrong, 0);
}

/// A picture of four colours, one a quarter, that notes the part of it that is asked for.
class Quarters final : public SpriteSource {
public:
    Quarters() : SpriteSource("quarters", {400, 400}) {}

    // Goes through PartJob so that a request for the whole picture is noted too.
    RasterJob Job(float scale) const override { return PartJob(scale, Svg::WholePicture); }
    RasterJob PartJob(float scale, const Rect& part) const override {
        asked.push_back(part);
        // Scale and part are captured by value, so the job does not depend on the caller's
        // rectangle. The note above is taken when the job is asked for, not when it runs.
        return [scale, part] {
            return Svg::Rasterise(R"(<svg width="400" height="400"><rect width="200" height="200" fill="#f00"/>
                <rect x="200" width="200" height="200" fill="#0f0"/><rect y="200" width="200" height="200" fill="#00f"/>
                <rect x="200" y="200" width="200" height="200" fill="#fff"/></svg>)",
                                  "quarters", {400, 400}, scale, part);
        };
    }

    // Mutable because PartJob is const.
    mutable std::vector<Rect> asked;
};

TEST_F(SpriteTest, ACollageRasterisesOnlyThePartOfABackdropThatItShows) {
    auto source = std::make_unique<Quarters>();
    // Taken before the pointer is moved from; the move passes on ownership and leaves the object
    // where it is.
    const Quarters& quarters = *source;
    const Sprite backdrop = SpriteSource::Keep(std::move(source));
    // The middle tenth of a backdrop ten times the collage's size, of 4000 pixels a side, 64 MB whole.
    const Sprite collage = MakeCollage("card", {400.0F, 400.0F}, 0.0F, [backdrop](DrawList& list) {
        list.Quad(backdrop, {}, {{-2000.0F, -2000.0F}, {2000.0F, 2000.0F}}, {});
    });
    const Bitmap pixels = collage.Source()->Job(1.0F)();
    ASSERT_EQ(quarters.asked.size(), 1U);
    // The collage shows -200 to 200 of a quad running from -2000 to 2000: (-200 + 2000) / 4000 =
    // 0.45 and (200 + 2000) / 4000 = 0.55.
    EXPECT_NEAR(quarters.asked[0].min.x, 0.45F, 1e-4F);
    EXPECT_NEAR(quarters.asked[0].min.y, 0.45F, 1e-4F);
    EXPECT_NEAR(quarters.asked[0].max.x, 0.55F, 1e-4F);
    EXPECT_NEAR(quarters.asked[0].max.y, 0.55F, 1e-4F);
    ASSERT_EQ(pixels.width, 400);
    // The four colours meet in the middle of the collage, so one sample in each quarter shows that
    // the part was put in the right place and at the right size.
    EXPECT_EQ(pixels.At(50, 50), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(350, 50), (Bitmap::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixels.At(50, 350), (Bitmap::Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixels.At(350, 350), (Bitmap::Pixel{255, 255, 255, 255}));
}

TEST_F(SpriteTest, PicturesReadAheadOnAnotherThreadAreFoundWithoutTheirFiles) {
    assets.Write("art/ui/a.svg", R"(<svg viewBox="0 0 40 20" data-slice="1 2 3 4"/>)");
    assets.Write("art/ui/deep/b.svg", R"(<svg width="8" height="6" data-finest="2"/>)");
    assets.Write("art/kept.svg", R"(<svg width="4" height="4"/>)");
    assets.Write("art/broken.svg", "<svg width='1' height='1'>\n<text/></svg>");
    // Found before the files are read ahead, and then its file changes: adopting the 9 by 9
    // picture must not replace the sprite already handed out.
    const Sprite kept = Sprite::Find("kept");
    assets.Write("art/kept.svg", R"(<svg width="9" height="9"/>)");

    std::shared_ptr<const SpriteFiles> read;
    // The folder is looked up on the test's thread, as the lambda is made, and handed to the
    // reader. The join comes before read is used, so the two threads never touch it at once.
    std::thread([&, &folder = Assets::Current()] { read = Sprite::ReadFiles(folder); }).join();
    Sprite::Adopt(read);
    // With these files gone, the sprites below can come only from what was read ahead.
    for (const char* file : {"art/ui/a.svg", "art/ui/deep/b.svg", "art/kept.svg"}) {
        std::filesystem::remove(assets.Root() / file);
    }

    EXPECT_EQ(Sprite::Find("ui/a").Size(), (Vec2{40, 20}));
    EXPECT_EQ(Sprite::Find("ui/a").Borders(), (SliceBorders{1, 2, 3, 4}));
    EXPECT_EQ(Sprite::Find("ui/deep/b").Source()->FinestScale(), 2.0F);
    EXPECT_EQ(Sprite::Find("kept"), kept);
    EXPECT_EQ(kept.Size(), (Vec2{4, 4}));
    EXPECT_FALSE(Sprite::Find("ui/c"));
    // A broken file fails neither the reading nor the adopting; its error waits for the Find that
    // asks for it.
    EXPECT_THAT([] { Sprite::Find("broken"); }, ThrowsMessage<ParseError>(HasSubstr("art/broken.svg:2:")));
}

TEST_F(SpriteTest, AProvidedSpriteIsNotMadeUntilItIsRendered) {
    static int made = 0;
    Sprite::Provide("lazy/", [](std::string_view name) {
        // The size is given apart from the text, so drawing can place the sprite without making
        // the text. The comma counts the call before returning.
        return Sprite::FromSvg(name, {10, 10}, [] { return ++made, std::string("<svg/>"); });
    });
    DrawList list;
    list.Reset(Rect::Around({}, {100, 100}));

    SpriteShape().Draw(list, Sprite::Parse("lazy/one").Blurred(), {}, list.View(), {.grey = true});

    EXPECT_EQ(list.Commands().size(), 1U);
    EXPECT_EQ(made, 0);
}

TEST_F(SpriteTest, APicturesTextIsMadeByTheJobThatDrawsItAndNotWhenTheJobIsAskedFor) {
    static int made = 0;
    const Sprite sprite = Sprite::FromSvg("dyed once", {10, 10}, [] {
        ++made;
        return std::string(R"(<svg width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)");
    });

    const RasterJob job = sprite.Source()->Job(1.0F);
    EXPECT_EQ(made, 0);
    const Bitmap bitmap = job();

    EXPECT_EQ(made, 1);
    EXPECT_EQ(bitmap.width, 10);
}

TEST_F(SpriteTest, AShapeWhollyOutOfSightAddsNothingAndOneThatReachesInIsDrawn) {
    DrawList list;
    list.Reset(Rect::Around({}, {100, 100}));
    const SpriteShape shape;
    // Returns how many commands one draw adds, so that earlier draws do not matter.
    const auto commandsOf = [&](const Affine& world, const Rect& rect) {
        const std::size_t before = list.Commands().size();
        shape.Draw(list, {}, world, rect, {});
        return list.Commands().size() - before;
    };
    const Rect square = Rect::Around({}, {20, 20});

    const auto at = [](Vec2 position) { return Affine::From(position, 0.0F, {1.0F, 1.0F}); };

    EXPECT_EQ(commandsOf(at({200, 0}), square), 0U);
    // The view reaches from -50 to 50, and this square from 49 to 69, so one unit of it shows.
    EXPECT_EQ(commandsOf(at({59, 0}), square), 1U);
    // Turned by 45 degrees, the square reaches about 14.1 from its centre, to 65.9 at the nearest,
    // still outside.
    EXPECT_EQ(commandsOf(Affine::From({80, 0}, 45.0F, {1.0F, 1.0F}), square), 0U);
    // The clip covers y from 10 to 50. A square ending exactly at 10 merely touches it and is
    // dropped; moved down by 2, it overlaps and is drawn.
    list.SetClip(Rect::Around({0, 30}, {100, 40}));
    EXPECT_EQ(commandsOf({}, square), 0U);
    EXPECT_EQ(commandsOf(at({0, 2}), square), 1U);
}

}  // namespace
}  // namespace hollyfen
