#include <atomic>
#include <ranges>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/Errors.h"
#include "core/io/Files.h"
#include "engine/draw/SpriteShape.h"
#include "engine/draw/SpriteSource.h"
#include "engine/draw/Svg.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextPainter.h"

namespace hollyfen {
namespace {

constexpr Rect Screen{{0, 0}, {200, 200}};
constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

Sprite Picture(const std::string& body, Vec2 size = {100, 100}) {
    return Sprite::FromSvg(body, size, [body] { return "<svg>" + body + "</svg>"; });
}

/// Red above, blue below.
Sprite Flag() {
    return Picture(R"(<rect width="100" height="50" fill="#f00"/><rect y="50" width="100" height="50" fill="#00f"/>)");
}

class RendererTest : public testing::Test {
protected:
    RendererTest() { Clear(); }

    void Clear() {
        list.Reset(Screen);
        list.Quad({}, {}, Screen, {Color::Black()});
    }

    /// The colour at a world point, as "RRGGBB".
    std::string At(int x, int y) {
        const Bitmap::Pixel pixel = renderer.Capture(list).At(x, 199 - y);
        return fmt::format("{:02X}{:02X}{:02X}", pixel.red, pixel.green, pixel.blue);
    }

    Display display{Display::Kind::Offscreen, Screen.Size()};
    Renderer& renderer = display.GetRenderer();
    DrawList list;
};

TEST_F(RendererTest, ASpriteIsUprightSharpWhenMagnifiedAndClipped) {
    list.SetClip(Rect{{0, 0}, {150, 200}});
    list.Quad(Flag(), {}, Screen.Expanded({300, 300}), {});

    EXPECT_EQ(At(10, 101), "FF0000");
    EXPECT_EQ(At(149, 98), "0000FF");
    EXPECT_EQ(At(150, 98), "000000");
}

TEST_F(RendererTest, PaintsGreyLightAndBrightness) {
    list.Quad(Flag(), {}, {{0, 0}, {50, 200}}, {.grey = true});
    list.Quad({}, {}, {{50, 0}, {100, 200}}, {Red});
    list.Quad({}, {}, {{50, 0}, {100, 200}}, {.color = Blue, .additive = true});
    list.Quad({}, {}, {{100, 0}, {150, 200}}, {.color = {0.2F, 0.4F, 0.0F}, .brightness = 1.0F});

    EXPECT_EQ(At(25, 150), "4C4C4C");
    EXPECT_EQ(At(75, 150), "FF00FF");
    EXPECT_EQ(At(125, 150), "66CC00");
}

TEST_F(RendererTest, ABlurredPictureKeepsItsDetailAndShadesSmoothlyAcrossAnEdge) {
    list.Quad(Flag().Blurred(16), {}, Screen, {});
    // A sixteenth of the picture on either side of the edge is a mixture, redder with every step up.
    std::string below = At(100, 88);
    for (int y = 92; y <= 112; y += 4) {
        const std::string above = At(100, y);
        EXPECT_GT(above.substr(0, 2), below.substr(0, 2)) << y;
        EXPECT_NE(above, "FF0000") << y;
        below = above;
    }
    EXPECT_NE(At(100, 88), "0000FF");
    EXPECT_EQ(At(100, 180), "FF0000");
    EXPECT_EQ(At(100, 20), "0000FF");
}

TEST_F(RendererTest, ASlicedFrameKeepsItsBordersWhenStretched) {
    // Red, with a blue middle between borders of 10.
    struct Frame final : SpriteSource {
        Frame() : SpriteSource("frame", {30, 30}, {10, 10, 10, 10}) {}
        RasterJob Job(float scale) const override {
            return [scale] {
                return Svg::Rasterise(R"(<svg width="30" height="30"><rect width="30" height="30" fill="#f00"/>
                    <rect x="10" y="10" width="10" height="10" fill="#00f"/></svg>)",
                                      "frame", {30, 30}, scale);
            };
        }
    };
    const Sprite frame = SpriteSource::Keep(std::make_unique<Frame>());
    SpriteShape{}.Draw(list, frame, {}, {{0, 0}, {200, 100}}, {});

    EXPECT_EQ(At(5, 50), "FF0000");
    EXPECT_EQ(At(30, 50), "0000FF");
    EXPECT_EQ(At(170, 70), "0000FF");
    EXPECT_EQ(At(195, 50), "FF0000");
    EXPECT_EQ(At(100, 95), "FF0000");
}

TEST_F(RendererTest, FillsShowTheirShareFromTheirSide) {
    const auto quadrants = [&](FillMethod fill, float amount, bool reversed) {
        Clear();
        SpriteShape{.fill = fill, .fillAmount = amount, .fillReversed = reversed}.Draw(list, {}, {}, Screen, {});
        return std::string{At(150, 160)[0], At(150, 40)[0], At(50, 40)[0], At(50, 160)[0]};
    };
    EXPECT_EQ(quadrants(FillMethod::Horizontal, 0.5F, false), "00FF");
    EXPECT_EQ(quadrants(FillMethod::Vertical, 0.5F, true), "F00F");
    EXPECT_EQ(quadrants(FillMethod::Radial, 0.75F, false), "FFF0");
    EXPECT_EQ(quadrants(FillMethod::Radial, 0.25F, true), "000F");
}

TEST_F(RendererTest, AnOutlineSurroundsItsLetter) {
    const TextLayout layout = TextLayout::Of(ParseRichText("I", {.size = 100}, {}), Screen, {.outline = 10});
    TextPainter{.color = Red, .outlineColor = Blue}.Draw(list, {}, layout);

    EXPECT_EQ(At(100, 100), "FF0000");
    EXPECT_EQ(At(100, 133), "FF0000");
    EXPECT_EQ(At(100, 141), "0000FF");
    EXPECT_EQ(At(100, 58), "0000FF");
    EXPECT_EQ(At(100, 150), "000000");
}

TEST_F(RendererTest, ColourSmallSpritesAndTextShareOneDrawCall) {
    list.Quad(Flag(), {}, Screen, {.brightness = 0.5F});
    TextPainter().Draw(list, {}, TextLayout::Of(ParseRichText("Spin 🎁", {}, {}), Screen, {}));

    renderer.Capture(list);

    EXPECT_GT(list.Commands().size(), 5U);
    EXPECT_EQ(renderer.DrawCalls(), 1U);
}

TEST_F(RendererTest, LargePicturesMakeRoomForEachOtherAndComeBack) {
    const auto show = [&](int shade) {
        Clear();
        const Sprite sprite = Picture(fmt::format(R"(<rect width="20" height="20" fill="#{:02x}0000"/>)", shade));
        list.Quad(sprite, {}, {{0, -1400}, {1600, 200}}, {});
        return At(100, 100);
    };
    show(1);
    const std::size_t withOne = renderer.TextureBytes();
    for (int shade = 2; shade <= 12; ++shade) {
        show(shade);
    }
    EXPECT_LT(renderer.TextureBytes(), withOne + (64U << 20U));
    EXPECT_EQ(show(1), "010000");
}

TEST_F(RendererTest, APictureThatTakesThePlaceOfAnotherOfItsSizeTakesItsTextures) {
    const auto show = [&](int shade) {
        Clear();
        const Sprite sprite = Picture(fmt::format(R"(<rect width="20" height="20" fill="#00{:02x}00"/>)", shade));
        list.Quad(sprite, {}, {{0, -1400}, {1600, 200}}, {});
        return At(100, 100);
    };
    // Seven of them fill the room of the large pictures, and take the tiles kept ready, which leave it to them.
    for (int shade = 1; shade <= 7; ++shade) {
        show(shade);
    }
    const std::size_t made = renderer.TexturesMade();
    for (int shade = 8; shade <= 11; ++shade) {
        EXPECT_EQ(show(shade), fmt::format("00{:02X}00", shade));
    }
    EXPECT_EQ(renderer.TexturesMade(), made);
}

TEST_F(RendererTest, ALargePictureIsMadeTileByTileInFramesThatHaveTimeForIt) {
    list.Quad(Flag(), {}, {{0, -500}, {700, 200}}, {});
    renderer.Prepare(list);
    const std::size_t before = renderer.TextureBytes();
    // Frames that were already busy before they drew take in what the workers made, and put off the textures.
    for (int frame = 0; frame < 10; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        renderer.Prepare(list, std::chrono::steady_clock::now() - std::chrono::milliseconds(20));
    }
    EXPECT_EQ(renderer.TextureBytes(), before);
    EXPECT_TRUE(renderer.IsRasterising());

    // Each frame with time makes one of its two tiles.
    int frames = 0;
    for (; frames < 20 && renderer.IsRasterising(); ++frames) {
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    EXPECT_GE(frames, 2);
    EXPECT_EQ(At(100, 100), "FF0000");
}

/// Columns of red and rows of blue, each 4 pixels wide and 4 apart, over a picture of 1600 pixels a side.
Sprite Lattice() {
    std::string body;
    for (int at = 0; at < 1600; at += 8) {
        body += fmt::format(R"(<rect x="{}" width="4" height="1600" fill="#f00"/>)", at);
    }
    for (int at = 0; at < 1600; at += 8) {
        body += fmt::format(R"(<rect y="{}" width="1600" height="4" fill="#00f" fill-opacity="0.5"/>)", at);
    }
    return Picture(body, {1600, 1600});
}

/// Where a channel of a line of pixels crosses half its strength, in pixels from the line's start.
std::vector<int> Crossings(const Bitmap& frame, bool alongRow, int line, std::uint8_t Bitmap::Pixel::* channel) {
    std::vector<int> crossings;
    bool high = false;
    for (int at = 0; at < 200; ++at) {
        const Bitmap::Pixel& pixel = alongRow ? frame.At(at, line) : frame.At(line, at);
        const bool now = pixel.*channel > 60;
        if (at > 0 && now != high) {
            crossings.push_back(at);
        }
        high = now;
    }
    return crossings;
}

TEST_F(RendererTest, APictureCutIntoTilesShowsNoSeam) {
    // Drawn a pixel to a pixel, with its tiles' edges a third of the way in from the left and half way down.
    list.Quad(Lattice(), {}, {{-900, -1000}, {700, 600}}, {});
    const Bitmap frame = renderer.Capture(list);
    EXPECT_GT(renderer.DrawCalls(), 3U);
    for (const bool alongRow : {true, false}) {
        for (const int line : {2, 60, 109, 110, 121, 122, 197}) {
            const std::vector<int> crossings =
                Crossings(frame, alongRow, line, alongRow ? &Bitmap::Pixel::red : &Bitmap::Pixel::blue);
            ASSERT_GT(crossings.size(), 40U) << alongRow << " " << line;
            for (std::size_t each = 1; each < crossings.size(); ++each) {
                EXPECT_NEAR(crossings[each] - crossings[each - 1], 4, 1)
                    << (alongRow ? "row " : "column ") << line << " at " << crossings[each];
            }
        }
    }
}

TEST_F(RendererTest, AThingOfSeveralPartsAppearsWholeAndThenNeverLosesOne) {
    // A part whose picture takes far longer than a frame is willing to wait.
    struct SlowSource final : SpriteSource {
        SlowSource() : SpriteSource("slow", {10, 10}) {}
        RasterJob Job(float /*scale*/) const override {
            return [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return Bitmap(10, 10);
            };
        }
    };
    // Each part has a clip of its own, so that the draw calls count the parts shown.
    const auto compose = [&] {
        list.Reset(Screen);
        list.SetClip(Screen);
        list.Quad({}, {}, Screen, {});
        list.SetClip(std::nullopt);
        list.Quad(SpriteSource::Keep(std::make_unique<SlowSource>()), {}, Screen, {});
        list.KeepTogether(0, this);
    };

    compose();
    renderer.Prepare(list);
    EXPECT_EQ(renderer.DrawCalls(), 0U);
    renderer.Capture(list);
    EXPECT_EQ(renderer.DrawCalls(), 2U);

    compose();
    renderer.Prepare(list);
    EXPECT_EQ(renderer.DrawCalls(), 2U);
}

TEST_F(RendererTest, AThingFirstAppearsWithWhatItMayShowLaterSoThatShowingItNeverWaits) {
    // A picture that takes far longer than a frame is willing to wait, and counts how often it is made.
    struct SlowSource final : SpriteSource {
        SlowSource(std::string name, std::atomic<int>& made) : SpriteSource(std::move(name), {10, 10}), made(made) {}
        RasterJob Job(float /*scale*/) const override {
            return [&made = made] {
                ++made;
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return Bitmap(10, 10);
            };
        }
        std::atomic<int>& made;
    };
    std::atomic<int> made = 0;
    const Sprite lid = SpriteSource::Keep(std::make_unique<SlowSource>("lid", made));
    const Sprite lining = SpriteSource::Keep(std::make_unique<SlowSource>("lining", made));
    // The body shows at once; the lid shows once it opens, and the lining comes with a later change of clothes.
    const auto compose = [&](bool open, bool lined) {
        list.Reset(Screen);
        list.SetClip(Screen);
        list.Quad({}, {}, Screen, {});
        list.SetClip(std::nullopt);
        if (open) {
            list.Quad(lid, {}, Screen, {});
        } else {
            list.Foresee(lid, {}, Screen, {}, this);
        }
        list.KeepTogether(0, this);
        if (lined) {
            list.Foresee(lining, {}, Screen, {}, this);
        }
    };

    // The body alone is ready within the frame, but the thing waits for its lid without holding a frame up. On a
    // busy machine the first frame may run out of time to order the lid, so it may be ordered a frame or two later.
    compose(false, false);
    renderer.Prepare(list);
    EXPECT_EQ(renderer.DrawCalls(), 0U);
    for (int frame = 0; frame < 200 && renderer.DrawCalls() == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        compose(false, false);
        renderer.Prepare(list);
    }
    EXPECT_EQ(renderer.DrawCalls(), 1U);
    EXPECT_EQ(made, 1);

    // Shown, it opens with the lid that was made for it, and a picture foreseen anew does not hide it.
    compose(true, true);
    renderer.Prepare(list);
    EXPECT_EQ(renderer.DrawCalls(), 2U);
    compose(true, true);
    renderer.Prepare(list);
    EXPECT_EQ(renderer.DrawCalls(), 2U);
    for (int frame = 0; frame < 200 && made < 2; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        compose(true, true);
        renderer.Prepare(list);
    }
    EXPECT_EQ(made, 2) << "the lining is ordered too";
}

TEST_F(RendererTest, AThingWithheldIsNotShownThoughItsPicturesAreThereAndIsOnceLetGo) {
    const Sprite picture = Flag();
    const auto compose = [&](bool withheld) {
        Clear();
        list.Quad(picture, {}, Screen, {});
        list.KeepTogether(1, this);
        if (withheld) {
            list.Withhold(this);
        }
    };
    compose(true);
    EXPECT_EQ(At(100, 150), "000000");
    compose(false);
    EXPECT_EQ(At(100, 150), "FF0000");
}

/// A backdrop larger than the screen, so of a texture of its own, a small square and a strip that stands still in
/// front.
void Scene(DrawList& list, Sprite backdrop, Vec2 square, Color tint = Color::White()) {
    list.Reset(Screen);
    list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {tint});
    list.Quad({}, {}, Rect::Around(square, {20, 20}), {Red});
    list.Quad({}, {}, {{0, 0}, {200, 10}}, {Blue.WithAlpha(0.5F)});
}

Sprite Backdrop() {
    return Picture(
        R"(<rect width="700" height="700" fill="#0f0"/><rect y="350" width="350" height="350" fill="#088"/>)",
        {700, 700});
}

TEST_F(RendererTest, AFrameDrawnOverTheLastMatchesOneDrawnWholeAndAnUnchangedOneIsNotDrawn) {
    const Sprite backdrop = Backdrop();
    renderer.CountPixels(true);
    Scene(list, backdrop, {40, 40});
    renderer.Capture(list);
    EXPECT_TRUE(renderer.Draw(list));
    static_cast<void>(renderer.TakePixelCounts());

    for (const Vec2 square : {Vec2{150, 150}, Vec2{150, 5}, Vec2{60, 150}}) {
        Scene(list, backdrop, square);
        EXPECT_TRUE(renderer.Draw(list));
        // Where the square was and where it is, on the screen that kept the last frame.
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        EXPECT_LT(counts.opaque + counts.blended, 0.3 * counts.screen);
        EXPECT_GT(counts.wholeFrames, 2.0 * counts.screen);
        const Bitmap drawn = renderer.ReadScreen();
        EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels) << square.x << " " << square.y;
        static_cast<void>(renderer.TakePixelCounts());
    }

    EXPECT_FALSE(renderer.Draw(list));
    const Renderer::PixelCounts counts = renderer.TakePixelCounts();
    EXPECT_EQ(counts.skipped, 1);
    EXPECT_EQ(counts.opaque + counts.blended, 0.0);

    renderer.Invalidate();
    EXPECT_TRUE(renderer.Draw(list));
}

TEST_F(RendererTest, SmallChangesFarApartAreDrawnAloneAndNotTheScreenBetween) {
    const Sprite backdrop = Backdrop();
    const auto scatter = [&](float offset) {
        list.Reset(Screen);
        list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
        for (const Vec2 place : {Vec2{15, 15}, Vec2{100, 15}, Vec2{185, 15}, Vec2{15, 185}, Vec2{100, 185},
                                 Vec2{185, 185}, Vec2{15, 100}, Vec2{185, 100}}) {
            list.Quad({}, {}, Rect::Around(place + Vec2{offset, 0}, {6, 6}), {Red});
        }
    };
    renderer.CountPixels(true);
    scatter(0);
    renderer.Capture(list);
    EXPECT_TRUE(renderer.Draw(list));
    static_cast<void>(renderer.TakePixelCounts());
    for (const float offset : {1.0F, 2.0F, 3.0F}) {
        scatter(offset);
        EXPECT_TRUE(renderer.Draw(list));
        // The eight squares, where they were and are.
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        EXPECT_LT(counts.opaque + counts.blended, 0.1 * counts.screen) << offset;
        // What was drawn in parts is read before the whole frame is drawn over it.
        const Bitmap drawn = renderer.ReadScreen();
        EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels) << offset;
        static_cast<void>(renderer.TakePixelCounts());
    }
}

TEST_F(RendererTest, AnOpaqueBackdropCoversWithoutBlendingUnlessItIsFaded) {
    const Sprite backdrop = Backdrop();
    renderer.CountPixels(true);
    Scene(list, backdrop, {40, 40});
    renderer.Capture(list);
    static_cast<void>(renderer.TakePixelCounts());
    renderer.Invalidate();
    renderer.Draw(list);
    Renderer::PixelCounts counts = renderer.TakePixelCounts();
    // The square and the strip blend, the backdrop does not, and the night behind it is not drawn at all.
    EXPECT_NEAR(counts.blended, 20 * 20 + 200 * 10, 50);
    EXPECT_LT(counts.opaque, 1.02 * counts.screen);
    EXPECT_EQ(At(150, 150), "00FF00");

    Scene(list, backdrop, {40, 40}, Color::White().WithAlpha(0.5F));
    renderer.Draw(list);
    counts = renderer.TakePixelCounts();
    EXPECT_GT(counts.blended, counts.screen);
    // Half the green over the night behind.
    const int green = std::stoi(At(150, 150).substr(2, 2), nullptr, 16);
    EXPECT_GT(green, 0x70);
    EXPECT_LT(green, 0xA0);
}

/// A screen, and a window over it whose backdrop `cover` covers the screen or only a part of it, with a panel on it.
void ScreenUnderABackdrop(DrawList& list, Sprite screen, Sprite backdrop, Vec2 square, const Rect& cover,
                          Color tint = Color::White()) {
    list.Reset(Screen);
    list.Quad(screen, {}, Screen.Expanded({400, 400}), {});
    list.Quad({}, {}, Rect::Around(square, {20, 20}), {Red});
    list.Quad(backdrop, {}, cover, {tint});
    list.Quad({}, {}, {{60, 60}, {140, 140}}, {Blue.WithAlpha(0.5F)});
}

TEST_F(RendererTest, WhatAnOpaqueBackdropHidesIsNotDrawnAndTheFrameIsAsDrawnWhole) {
    const Sprite screen = Backdrop();
    // A small picture in the atlas, drawn blended, and a large one of its own, drawn without blending.
    const Sprite flag = Flag();
    const Sprite large = Picture(R"(<rect width="700" height="700" fill="#00f"/>)", {700, 700});
    const Sprite veil = Picture(R"(<rect width="100" height="100" fill="#00f" fill-opacity="0.8"/>)");
    const Rect beyond = Screen.Expanded({300, 300});
    const Rect within = Screen.Expanded({-30, 0});
    struct Case {
        Sprite backdrop;
        Rect cover;
        Color tint;
        bool hides;
    };
    // The small picture's edge lies on the screen when it fits it exactly, and may be a little clear there.
    for (const Case& each :
         {Case{flag, beyond, Color::White(), true}, Case{large, beyond, Color::White(), true},
          Case{flag, Screen, Color::White(), false}, Case{flag, within, Color::White(), false},
          Case{flag, beyond, Color::White().WithAlpha(0.9F), false},
          Case{large, beyond, Color::White().WithAlpha(0.9F), false}, Case{veil, beyond, Color::White(), false}}) {
        ScreenUnderABackdrop(list, screen, each.backdrop, {10, 20}, each.cover, each.tint);
        const Bitmap drawn = renderer.Capture(list);
        const std::size_t calls = renderer.DrawCalls();
        renderer.DrawWholeFrames(true);
        const Bitmap whole = renderer.Capture(list);
        const std::size_t allCalls = renderer.DrawCalls();
        renderer.DrawWholeFrames(false);
        SCOPED_TRACE(each.backdrop.Name());
        EXPECT_TRUE(drawn.pixels == whole.pixels) << each.hides;
        // The square and the screen beneath it cost no draw call.
        EXPECT_EQ(calls < allCalls, each.hides);
        if (each.hides) {
            EXPECT_EQ(At(10, 20), "0000FF") << "the backdrop's blue where it hides the square";
        }
    }

    // A frame drawn over the last as the backdrop comes and goes matches the same frame drawn whole.
    renderer.Invalidate();
    for (const Rect& cover : {within, beyond, beyond, within}) {
        ScreenUnderABackdrop(list, screen, large, {10, 20}, cover);
        renderer.Draw(list);
        const Bitmap parts = renderer.ReadScreen();
        renderer.DrawWholeFrames(true);
        EXPECT_TRUE(parts.pixels == renderer.Capture(list).pixels);
        renderer.DrawWholeFrames(false);
    }
}

TEST_F(RendererTest, FramesDrawnOnlyWhereTheyChangeAddUpToTheLastFrameDrawnWhole) {
    const Sprite backdrop = Backdrop();
    // A glint that comes and goes before a large still panel, and a square that moves in front of it.
    const auto frame = [&](bool glint, Vec2 square) {
        list.Reset(Screen);
        list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
        if (glint) {
            list.Quad({}, {}, Rect::Around({15, 185}, {6, 6}), {Color::White()});
        }
        list.Quad({}, {}, {{30, 30}, {170, 170}}, {Blue.WithAlpha(0.5F)});
        list.Quad({}, {}, Rect::Around(square, {10, 10}), {Red});
    };
    renderer.CountPixels(true);
    frame(false, {50, 50});
    renderer.Capture(list);
    renderer.Draw(list);
    static_cast<void>(renderer.TakePixelCounts());
    int step = 0;
    for (const bool glint : {true, false, true, true, false}) {
        frame(glint, {50.0F + 15.0F * static_cast<float>(++step), 50});
        EXPECT_TRUE(renderer.Draw(list));
        // The glint and the square alone, not the panel between them.
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        EXPECT_LT(counts.opaque + counts.blended, 0.15 * counts.screen) << step;
    }
    const Bitmap drawn = renderer.ReadScreen();
    EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels);
}

/// A limb bent along a diagonal, as a figure's skeleton draws it: strips of two triangles each, from the bottom left
/// to the top right. The strips from `bent` on lean by `lean`.
void DiagonalLimb(DrawList& list, Sprite backdrop, std::size_t bent, float lean) {
    constexpr std::size_t Strips = 9;
    list.Reset(Screen);
    list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
    std::vector<MeshPoint> points;
    std::vector<std::uint16_t> indices;
    for (std::size_t row = 0; row <= Strips; ++row) {
        const float y = 10.0F + 20.0F * static_cast<float>(row);
        const float x = 10.0F + 18.0F * static_cast<float>(row) + (row > bent ? lean : 0.0F);
        const float v = static_cast<float>(row) / Strips;
        points.push_back({{x, y}, {0, v}});
        points.push_back({{x + 16, y}, {1, v}});
        if (row > 0) {
            const auto at = static_cast<std::uint16_t>(2 * row);
            indices.insert(indices.end(), {static_cast<std::uint16_t>(at - 2), static_cast<std::uint16_t>(at - 1),
                                           static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(at - 2),
                                           static_cast<std::uint16_t>(at + 1), at});
        }
    }
    list.Mesh({}, {}, points, indices, {Red.WithAlpha(0.8F)});
}

TEST_F(RendererTest, ALimbThatMovesIsDrawnAgainWhereItsStripsWereAndAreNotOverItsBounds) {
    const Sprite backdrop = Backdrop();
    renderer.CountPixels(true);
    DiagonalLimb(list, backdrop, 0, 0);
    renderer.Capture(list);
    renderer.Draw(list);
    static_cast<void>(renderer.TakePixelCounts());
    // The limb spans nearly the whole screen, its strips a fifth of it; then only the strips above the sixth lean.
    const struct {
        std::size_t bent;
        float lean;
        double most;
    } moves[]{{0, 2, 0.5}, {0, 0, 0.5}, {6, 3, 0.2}, {6, 0, 0.2}};
    for (const auto& move : moves) {
        DiagonalLimb(list, backdrop, move.bent, move.lean);
        EXPECT_TRUE(renderer.Draw(list));
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        EXPECT_LT(counts.opaque + counts.blended, move.most * counts.screen) << move.bent << " " << move.lean;
        // What was drawn in parts is read before the whole frame is drawn over it.
        const Bitmap drawn = renderer.ReadScreen();
        EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels) << move.bent << " " << move.lean;
        static_cast<void>(renderer.TakePixelCounts());
    }
}

TEST_F(RendererTest, APictureMostlyClearIsDrawnAgainOnlyRoundWhatItShows) {
    const Sprite backdrop = Backdrop();
    // A small mark amid a large clear picture, as a glow or a bulb has round it.
    const Sprite mark = Picture(R"(<rect x="44" y="44" width="12" height="12" fill="#f00"/>)");
    const auto frame = [&](float x) {
        list.Reset(Screen);
        list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
        list.Quad(mark, {}, Rect::Around({x, 100}, {100, 100}), {});
    };
    renderer.CountPixels(true);
    frame(100);
    renderer.Capture(list);
    renderer.Draw(list);
    static_cast<void>(renderer.TakePixelCounts());
    for (const float x : {101.0F, 103.0F, 60.0F}) {
        frame(x);
        EXPECT_TRUE(renderer.Draw(list));
        // The mark where it was and is, some 16 pixels square each, not the picture's 100.
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        EXPECT_LT(counts.damaged, 0.05 * counts.screen) << x;
        // What was drawn in parts is read before the whole frame is drawn over it.
        const Bitmap drawn = renderer.ReadScreen();
        EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels) << x;
        static_cast<void>(renderer.TakePixelCounts());
    }
}

TEST_F(RendererTest, MostlyClearPicturesOfTheSameShapeEachShowTheirOwnPartWhereverTheyAreDrawn) {
    const Sprite backdrop = Backdrop();
    // Large pictures of one size, each in textures of its own at the same texture coordinates, with their marks in
    // other places: drawn by the same corners, what one shows, and so where a frame is drawn again, is not another's.
    const auto large = [](const char* mark) { return Picture(mark, {800, 800}); };
    const Sprite left = large(R"(<rect x="320" y="330" width="30" height="30" fill="#f00"/>)");
    const Sprite right = large(R"(<rect x="440" y="420" width="30" height="30" fill="#00f"/>)");
    const auto frame = [&](const std::vector<std::pair<Sprite, float>>& marks) {
        list.Reset(Screen);
        list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
        for (const auto& [mark, x] : marks) {
            list.Quad(mark, {}, Rect::Around({x, 100}, {800, 800}), {});
        }
    };
    frame({{left, 100}, {right, 100}});
    renderer.Capture(list);
    renderer.Draw(list);
    const std::vector<std::vector<std::pair<Sprite, float>>> frames{
        {{right, 100}}, {{left, 100}}, {{right, 100}}, {{left, 100}, {right, 90}}, {{right, 103}}, {{left, 97}}, {}};
    for (std::size_t each = 0; each < frames.size(); ++each) {
        frame(frames[each]);
        renderer.Draw(list);
        // Read before the capture, which draws the screen whole.
        const Bitmap drawn = renderer.ReadScreen();
        EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels) << each;
    }
}

TEST_F(RendererTest, AMostlyClearPictureBentAndTurnedIsDrawnAgainRoundWhatItShowsAndNowhereLess) {
    const Sprite backdrop = Backdrop();
    // A bar across the middle of a clear picture that a grid of 5 by 5 cells bends and turns, as a skeleton draws a
    // glow: some triangles lie wholly on the bar, some wholly off it on one side, and the rest cross its edges.
    const Sprite bar = Picture(R"(<rect x="27" y="43" width="41" height="13" fill="#f00"/>)");
    const auto frame = [&](float degrees, float shift, float bend) {
        constexpr int Cells = 5;
        list.Reset(Screen);
        list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
        std::vector<MeshPoint> points;
        std::vector<std::uint16_t> indices;
        for (int row = 0; row <= Cells; ++row) {
            for (int column = 0; column <= Cells; ++column) {
                const Vec2 uv{static_cast<float>(column) / Cells, static_cast<float>(row) / Cells};
                const float sag = bend * uv.x * (1.0F - uv.x) * uv.y;
                points.push_back({uv * 100.0F - Vec2{50, 50} + Vec2{0, sag}, uv});
                if (row > 0 && column > 0) {
                    const auto at = static_cast<std::uint16_t>(row * (Cells + 1) + column);
                    const auto left = static_cast<std::uint16_t>(at - 1);
                    const auto below = static_cast<std::uint16_t>(at - Cells - 1);
                    const auto diagonal = static_cast<std::uint16_t>(below - 1);
                    indices.insert(indices.end(), {diagonal, below, at, diagonal, at, left});
                }
            }
        }
        list.Mesh(bar, Affine::From({100.0F + shift, 100}, degrees, {1, 1}), points, indices, {});
    };
    renderer.CountPixels(true);
    frame(0, 0, 0);
    renderer.Capture(list);
    renderer.Draw(list);
    static_cast<void>(renderer.TakePixelCounts());
    const struct {
        float degrees, shift, bend;
    } moves[]{{0, 2, 0}, {17, 2, 0}, {17, 2, 30}, {-40, -20, 30}, {-40, -20, -45}, {90, 10, 0}, {90, 10, 0}};
    for (const auto& move : moves) {
        frame(move.degrees, move.shift, move.bend);
        renderer.Draw(list);
        // The bar, a fifth of the picture's area, where it was and where it is: not the whole of the picture.
        const Renderer::PixelCounts counts = renderer.TakePixelCounts();
        EXPECT_LT(counts.damaged, 0.25 * counts.screen) << move.degrees << " " << move.shift << " " << move.bend;
        // Read before the capture, which draws the screen whole.
        const Bitmap drawn = renderer.ReadScreen();
        const auto red =
            std::ranges::count_if(drawn.pixels, [](const Bitmap::Pixel& pixel) { return pixel.red > 0x80; });
        EXPECT_GT(red, 400) << move.degrees << " " << move.shift << " " << move.bend;
        EXPECT_TRUE(drawn.pixels == renderer.Capture(list).pixels)
            << move.degrees << " " << move.shift << " " << move.bend;
        static_cast<void>(renderer.TakePixelCounts());
    }
}

TEST(DamageTest, CoversWhatChangedApartFromTheRoomAroundIt) {
    constexpr PixelBox Screen{0, 0, 400, 300};
    const auto covers = [](const Damage& damage, const PixelBox& box) {
        std::vector<PixelBox> left{box};
        for (const PixelBox& drawn : damage.Boxes()) {
            CutAway(left, drawn);
        }
        return left.empty();
    };
    const struct {
        const char* name;
        std::vector<PixelBox> changed;
        /// Of the area of the rectangle that spans them all.
        double mostShare;
    } cases[]{
        {"an L", {{0, 0, 100, 20}, {0, 0, 20, 100}}, 0.55},
        {"a diagonal", {{10, 10, 40, 40}, {40, 40, 70, 70}, {70, 70, 100, 100}, {100, 100, 130, 130}}, 0.6},
        {"far apart", {{3, 5, 9, 11}, {390, 290, 400, 300}, {200, 1, 205, 7}}, 0.01},
        {"one in another", {{50, 50, 150, 150}, {60, 60, 70, 70}}, 1.1},
    };
    for (const auto& example : cases) {
        Damage damage(Screen);
        PixelBox spanned = example.changed.front();
        for (const PixelBox& box : example.changed) {
            damage.Add(box);
            spanned = spanned.Union(box);
        }
        for (const PixelBox& box : example.changed) {
            EXPECT_TRUE(covers(damage, box)) << example.name;
        }
        EXPECT_LE(static_cast<double>(damage.Area()), example.mostShare * static_cast<double>(spanned.Area()))
            << example.name;
    }

    // Many small changes all over come to a few rectangles that still cover them, or to the whole screen.
    Damage scattered(Screen);
    const auto speck = [](int at) {
        return PixelBox{(at * 37) % 390, (at * 53) % 290, (at * 37) % 390 + 6, (at * 53) % 290 + 6};
    };
    for (int at = 0; at < 60; ++at) {
        scattered.Add(speck(at));
    }
    EXPECT_LE(scattered.Boxes().size(), Damage::MostBoxes);
    for (int at = 0; at < 60; ++at) {
        EXPECT_TRUE(covers(scattered, speck(at))) << at;
    }
    EXPECT_TRUE(Damage::Whole(Screen).Boxes().size() == 1 && Damage::Whole(Screen).Boxes()[0] == Screen);
    EXPECT_TRUE(Damage(Screen).IsEmpty());
}

/// The screen beneath a window: a backdrop and a figure, the dim, and the window's panel with a light that moves.
void ScreenUnderAWindow(DrawList& list, Sprite backdrop, Vec2 figure, Vec2 light, std::uint64_t hold) {
    list.Reset(Screen);
    list.Quad(backdrop, {}, Screen.Expanded({400, 400}), {});
    list.Quad({}, {}, Rect::Around(figure, {16, 30}), {Red});
    list.Quad({}, {}, Screen, {Color::Black().WithAlpha(0.7F)});
    if (hold != 0) {
        list.HoldBeneath(hold);
    }
    list.Quad({}, {}, {{60, 40}, {190, 160}}, {Blue.WithAlpha(0.9F)});
    list.Quad({}, {}, Rect::Around(light, {6, 6}), {Color::White()});
}

TEST_F(RendererTest, TheScreenHeldBeneathAWindowIsDrawnOnceAndTheWindowOverItAsItChanges) {
    const Sprite backdrop = Backdrop();
    renderer.CountPixels(true);
    ScreenUnderAWindow(list, backdrop, {30, 100}, {100, 100}, 7);
    renderer.Capture(list);
    const Bitmap still = renderer.Capture(list);
    renderer.Draw(list);
    EXPECT_FALSE(renderer.IsHolding()) << "a mark is held once it has stood still for a frame";
    renderer.Draw(list);
    EXPECT_TRUE(renderer.IsHolding());
    EXPECT_TRUE(renderer.ReadScreen().pixels == still.pixels) << "held, the screen looks as it did drawn whole";
    static_cast<void>(renderer.TakePixelCounts());

    // The figure beneath moves, and is not drawn; the light over the window is drawn over the held picture.
    ScreenUnderAWindow(list, backdrop, {36, 104}, {130, 100}, 7);
    EXPECT_TRUE(renderer.Draw(list));
    const Renderer::PixelCounts counts = renderer.TakePixelCounts();
    EXPECT_LT(counts.opaque + counts.blended, 0.05 * counts.screen);
    ScreenUnderAWindow(list, backdrop, {38, 100}, {130, 100}, 7);
    EXPECT_FALSE(renderer.Draw(list));
    const Bitmap held = renderer.ReadScreen();
    ScreenUnderAWindow(list, backdrop, {30, 100}, {130, 100}, 0);
    EXPECT_TRUE(held.pixels == renderer.Capture(list).pixels);

    // While the dim fades its key changes, and the screen beneath is live; so it is once the mark has gone.
    for (const std::uint64_t hold : {8U, 9U, 0U}) {
        ScreenUnderAWindow(list, backdrop, {40, 100 + static_cast<float>(hold)}, {130, 100}, hold);
        renderer.Draw(list);
        EXPECT_FALSE(renderer.IsHolding()) << hold;
        const Bitmap live = renderer.ReadScreen();
        EXPECT_TRUE(live.pixels == renderer.Capture(list).pixels) << hold;
    }
}

TEST_F(RendererTest, ALargePictureThatNothingShowsIsLetGoWithinAMinute) {
    renderer.Capture(list);
    // The atlas and the spare tiles kept ready for the next large picture.
    const std::size_t ready = renderer.TextureBytes();
    Clear();
    Scene(list, Backdrop(), {40, 40});
    renderer.Capture(list);
    const std::size_t shown = renderer.TextureBytes();
    DrawList nothing;
    nothing.Reset(Screen);
    // The last frame that shows it was so long ago, and a frame a moment later looks for what has gone unused.
    const auto unusedFor = [&](int seconds) {
        renderer.Prepare(list, std::chrono::steady_clock::now() - std::chrono::seconds(seconds));
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        renderer.Prepare(nothing);
        return renderer.TextureBytes();
    };
    EXPECT_EQ(unusedFor(20), shown) << "a window opened again soon opens at once";
    const std::size_t left = unusedFor(50);
    EXPECT_LT(left + (1U << 20U), shown);
    EXPECT_LE(left, ready) << "nothing but the spares kept ready is left";
}

TEST_F(RendererTest, ALargePictureMadeTileByTileTakesTheTexturesKeptReadyAndShowsItsOwnPixels) {
    renderer.Capture(list);
    const std::size_t made = renderer.TexturesMade();
    // At a pixel to a unit, four tiles of nearly a whole tile each.
    Clear();
    list.Quad(
        Picture(
            R"(<rect width="2000" height="1000" fill="#00f"/><rect x="1950" width="50" height="1000" fill="#f00"/>)",
            {2000, 1000}),
        {}, {{-1900, -800}, {100, 200}}, {});
    for (int frame = 0; frame < 100 && (frame == 0 || renderer.IsRasterising()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    EXPECT_EQ(At(25, 100), "0000FF");
    EXPECT_EQ(At(75, 100), "FF0000");
    EXPECT_EQ(renderer.TexturesMade(), made) << "no fresh texture for it";
}

TEST_F(RendererTest, ThePartsOfTilesTakeTheWholeTilesKeptReadyAndShowNothingOfWhatTheyHeld) {
    renderer.Capture(list);
    const std::size_t made = renderer.TexturesMade();
    const auto untilMade = [&](const DrawList& frame) {
        for (int each = 0; each < 100 && (each == 0 || renderer.IsRasterising()); ++each) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            renderer.Prepare(frame);
        }
        EXPECT_FALSE(renderer.IsRasterising());
    };
    // Four tiles of red, in the textures kept ready, which take them back once nothing shows the red for a while.
    Clear();
    list.Quad(Picture(R"(<rect width="2000" height="1000" fill="#f00"/>)", {2000, 1000}), {},
              {{-1900, -800}, {100, 200}}, {});
    untilMade(list);
    renderer.Prepare(list, std::chrono::steady_clock::now() - std::chrono::seconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    DrawList nothing;
    nothing.Reset(Screen);
    renderer.Prepare(nothing);

    // Blue, 700 pixels a side: a tile of 702 by 511 and one of 702 by 193, neither of which a fresh texture.
    Clear();
    list.Quad(Picture(R"(<rect width="700" height="700" fill="#00f"/>)", {700, 700}), {}, {{-550, 0}, {150, 700}}, {});
    untilMade(list);
    EXPECT_EQ(renderer.TexturesMade(), made) << "no fresh texture for it";
    for (const auto& [x, y] : {std::pair{149, 1}, {149, 100}, {149, 190}, {149, 199}, {0, 1}, {75, 5}}) {
        EXPECT_EQ(At(x, y), "0000FF") << x << " " << y;
    }
    EXPECT_EQ(At(151, 100), "000000");
}

TEST_F(RendererTest, ThePartsOfTilesLeaveTheTilesKeptReadyToTheWholeTilesOnTheirWay) {
    renderer.Capture(list);
    const std::size_t before = renderer.TextureBytes();
    // At a pixel to a unit, three rows of two whole tiles and a part of 459 pixels: the six whole ones take the six
    // kept ready, and only the parts, a third of a tile each, take fresh memory.
    Clear();
    list.Quad(Picture(R"(<rect width="2500" height="1500" fill="#0f0"/>)", {2500, 1500}), {},
              {{-2300, -1300}, {200, 200}}, {});
    for (int frame = 0; frame < 200 && (frame == 0 || renderer.IsRasterising()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    EXPECT_LT(renderer.TextureBytes() - before, std::size_t{3} << 20U) << "three parts, not three whole tiles";
    EXPECT_EQ(At(100, 100), "00FF00");
}

/// A plain picture of 600 units a side in a shade of its own.
Sprite Square(int shade) {
    return Picture(fmt::format(R"(<rect width="600" height="600" fill="#{:02x}{:02x}80"/>)", shade, 255 - shade),
                   {600, 600});
}

TEST_F(RendererTest, PicturesWithoutRoomInTheAtlasGetATextureEachOneAFrameAndAllCome) {
    renderer.Capture(list);
    // Thirty shown at once, each at 600 pixels a side, clipped to a square of its own: the atlas takes 24.
    constexpr int Count = 30;
    Clear();
    for (int each = 0; each < Count; ++each) {
        const Vec2 corner{static_cast<float>(each % 6 * 32), static_cast<float>(each / 6 * 32)};
        list.SetClip(Rect{corner, corner + Vec2{30, 30}});
        list.Quad(Square(each * 8), {}, {corner - Vec2{300, 300}, corner + Vec2{300, 300}}, {});
    }
    list.SetClip(std::nullopt);
    std::size_t made = renderer.TexturesMade();
    int frames = 0;
    // A frame already busy puts each texture off, for 30 frames at most.
    for (; frames < 400 && (frames == 0 || renderer.IsRasterising()); ++frames) {
        // Time for the workers to bring every picture between two frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(frames < 2 ? 300 : 10));
        renderer.Prepare(list);
        EXPECT_LE(renderer.TexturesMade(), made + 1) << "frame " << frames;
        made = renderer.TexturesMade();
    }
    EXPECT_FALSE(renderer.IsRasterising());
    for (int each = 0; each < Count; ++each) {
        EXPECT_EQ(At(each % 6 * 32 + 15, each / 6 * 32 + 15), fmt::format("{:02X}{:02X}80", each * 8, 255 - each * 8))
            << each;
    }
}

TEST_F(RendererTest, APictureATileWideIsNotCutIntoSliversOfAFewPixels) {
    renderer.Capture(list);
    const std::size_t made = renderer.TexturesMade();
    // At a pixel to a unit, 1024 pixels a side and a pixel of padding all round: one column of two rows, each taking
    // a spare kept ready, where the slivers beyond 1024 pixels were four tiles of their own.
    Clear();
    list.Quad(Picture(R"(<rect width="1024" height="1024" fill="#00f"/><rect x="1000" width="24" height="24"
                          fill="#f00"/>)",
                      {1024, 1024}),
              {}, {{-824, -824}, {200, 200}}, {});
    for (int frame = 0; frame < 100 && (frame == 0 || renderer.IsRasterising()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    EXPECT_EQ(renderer.DrawCalls(), 2U) << "two tiles, which hide the plain black beneath";
    EXPECT_EQ(renderer.TexturesMade(), made) << "no fresh texture for it";
    EXPECT_EQ(At(100, 100), "0000FF");
    EXPECT_EQ(At(190, 190), "FF0000");
}

/// A plain picture whose fine levels take a while, noting how many of those are being made at once.
class SlowPicture final : public SpriteSource {
public:
    SlowPicture(std::atomic<int>& making, std::atomic<int>& most)
        : SpriteSource("slow", {1000, 1000}), _making(making), _most(most) {}

    RasterJob Job(float scale) const override {
        return [this, scale] {
            const bool fine = scale > 0.5F;
            if (fine) {
                _most = std::max(_most.load(), ++_making);
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            }
            Bitmap bitmap(std::max(1, static_cast<int>(1000.0F * scale)),
                          std::max(1, static_cast<int>(1000.0F * scale)));
            std::ranges::fill(bitmap.pixels, Bitmap::Pixel{0, 0, 255, 255});
            _making -= fine ? 1 : 0;
            return bitmap;
        };
    }

private:
    std::atomic<int>& _making;
    std::atomic<int>& _most;
};

TEST_F(RendererTest, LargePicturesShownTogetherAreMadeOneAfterAnotherBehindTheirDrafts) {
    std::atomic<int> making = 0;
    std::atomic<int> most = 0;
    Clear();
    for (int each = 0; each < 3; ++each) {
        const Sprite sprite = SpriteSource::Keep(std::make_unique<SlowPicture>(making, most));
        list.Quad(sprite, {}, {{-800.0F + 40.0F * static_cast<float>(each), -800.0F}, {200.0F, 200.0F}}, {});
    }
    for (int frame = 0; frame < 200 && (frame == 0 || renderer.IsRasterising()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    EXPECT_EQ(most, 1) << "a backdrop's memory each";
    EXPECT_EQ(At(100, 100), "0000FF");
}

/// The same picture, which its worker can only rasterise whole, as every large picture was rasterised once.
class WholeOnly final : public SpriteSource {
public:
    explicit WholeOnly(Sprite original)
        : SpriteSource(original.Name() + " whole", original.Size()), _original(*original.Source()) {}

    RasterJob Job(float scale) const override { return _original.Job(scale); }

private:
    const SpriteSource& _original;
};

TEST(TextureCacheTest, ABudgetTooSmallForTheTilesKeptReadyStillShowsALargePicture) {
    Display display(Display::Kind::Offscreen, Screen.Size());
    // Less than one tile kept ready.
    TextureCache cache(display.Device(), std::size_t{1} << 20U);
    const Sprite large = Picture(R"(<rect width="800" height="800" fill="#f00"/>)", {800, 800});
    cache.BeginFrame(1.0F, std::chrono::steady_clock::now());
    const int level = cache.Want(large, 1.0F, true);
    cache.CollectAll();
    const TextureCache::Placement* placement = cache.Find(large, level);
    ASSERT_NE(placement, nullptr);
    EXPECT_NE(placement->texture, nullptr);
}

TEST(LargePictureTest, ABackdropRasterisedABandAtATimeShowsThePixelsOfOneRasterisedWhole) {
    const std::string text = Files::Read("assets/art/locations/backdrop_2.svg");
    constexpr Vec2 Size{2520, 1440};
    const Sprite inBands = Sprite::FromSvg("test/backdrop in bands", Size, [text] { return text; });
    const Sprite whole = SpriteSource::Keep(std::make_unique<WholeOnly>(inBands));
    // A pixel to a unit, as at 1920x1080, and two thirds, as at 1280x720, where a band's rows are not whole units.
    for (const float scale : {1.0F, 2.0F / 3.0F}) {
        Display display{Display::Kind::Offscreen, Size * scale};
        Renderer& renderer = display.GetRenderer();
        const auto show = [&](Sprite sprite) {
            DrawList list;
            list.Reset({{0, 0}, Size});
            list.Quad(sprite, {}, {{0, 0}, Size}, {});
            return renderer.Capture(list);
        };
        const Bitmap fromBands = show(inBands);
        const Bitmap fromWhole = show(whole);
        ASSERT_EQ(fromBands.width, fromWhole.width);
        ASSERT_EQ(fromBands.height, fromWhole.height);
        // The rasteriser steps along an edge from where it begins, in fixed point; where a long edge crosses into a
        // band, it starts afresh there, which moves the edge by a fraction of a pixel: a few of the edges' pixels
        // differ, by a quarter of the range at most. The picture a row off differs far more.
        struct Differences {
            int count = 0;
            int most = 0;
        };
        const auto differences = [&](int shift) {
            Differences found;
            for (int y = std::max(0, -shift); y + shift < fromWhole.height; ++y) {
                for (int x = 0; x < fromWhole.width; ++x) {
                    const Bitmap::Pixel& mine = fromBands.At(x, y + shift);
                    const Bitmap::Pixel& there = fromWhole.At(x, y);
                    const int difference = std::max({std::abs(mine.red - there.red), std::abs(mine.green - there.green),
                                                     std::abs(mine.blue - there.blue)});
                    found.count += difference > 1 ? 1 : 0;
                    found.most = std::max(found.most, difference);
                }
            }
            return found;
        };
        const int pixels = fromWhole.width * fromWhole.height;
        const Differences same = differences(0);
        EXPECT_LT(same.count, pixels / 200) << scale;
        EXPECT_GT(differences(1).count, 20 * same.count) << scale;
        EXPECT_LE(same.most, 64) << scale;
    }
}

/// A picture whose worker rasterises it a band of rows at a time, red above its middle and blue below, noting the
/// bands asked for and how many were made at once; its draft is green. `failing` fails every band after the first.
class Bands final : public SpriteSource {
public:
    explicit Bands(bool failing = false) : SpriteSource("bands", {1600, 1400}), _failing(failing) {}

    RasterJob Job(float /*scale*/) const override {
        return [] {
            Bitmap draft(1, 1);
            draft.At(0, 0) = {0, 255, 0, 255};
            return draft;
        };
    }

    RowsJob Rows(float scale) const override {
        const Svg::Pixels pixels = Svg::PixelsOf(Size(), scale);
        return {pixels.width, pixels.height, [this, pixels](int first, int end) {
                    if (_failing && first > 0) {
                        throw Error("a broken band");
                    }
                    {
                        const std::scoped_lock lock(_mutex);
                        asked.emplace_back(first, end);
                    }
                    most = std::max(most.load(), ++making);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    --making;
                    Bitmap band(pixels.width, end - first);
                    for (int y = first; y < end; ++y) {
                        std::fill_n(
                            &band.At(0, y - first), pixels.width,
                            y < pixels.height / 2 ? Bitmap::Pixel{255, 0, 0, 255} : Bitmap::Pixel{0, 0, 255, 255});
                    }
                    band.origin = {0.0F, -static_cast<float>(first)};
                    band.extent = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
                    return band;
                }};
    }

    mutable std::vector<std::pair<int, int>> asked;
    mutable std::atomic<int> making = 0;
    mutable std::atomic<int> most = 0;

private:
    bool _failing;
    mutable std::mutex _mutex;
};

TEST_F(RendererTest, ALargePictureIsRasterisedARowOfTilesAtATime) {
    auto source = std::make_unique<Bands>();
    const Bands& bands = *source;
    const Sprite sprite = SpriteSource::Keep(std::move(source));
    Clear();
    // A pixel to a unit: 1600 by 1400 pixels, with the middle row on the screen.
    list.Quad(sprite, {}, {{-700, -600}, {900, 800}}, {});
    for (int frame = 0; frame < 200 && (frame == 0 || renderer.IsRasterising()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    // The padded picture's rows of tiles, each with a row of its neighbours', and the picture's rows that they show.
    EXPECT_THAT(bands.asked, testing::ElementsAre(std::pair(0, 510), std::pair(508, 1020), std::pair(1018, 1400)));
    EXPECT_EQ(bands.most, 1) << "a band at a time";
    EXPECT_EQ(At(100, 101), "FF0000");
    EXPECT_EQ(At(100, 99), "0000FF");
}

TEST_F(RendererTest, ALargePictureWhoseLaterBandFailsIsNotShownAsIfWhole) {
    Clear();
    list.Quad(SpriteSource::Keep(std::make_unique<Bands>(true)), {}, {{-700, -600}, {900, 800}}, {});
    for (int frame = 0; frame < 200 && (frame == 0 || renderer.IsRasterising()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        renderer.Prepare(list);
    }
    EXPECT_FALSE(renderer.IsRasterising());
    EXPECT_EQ(At(100, 150), "00FF00") << "its draft stands in, and not the rows that came";
}

TEST(ShelfPackerTest, FreedSpaceServesAnotherShape) {
    ShelfPacker packer(128);
    std::vector<ShelfPacker::Slot> slots;
    std::set<std::pair<int, int>> places;
    while (const auto slot = packer.Allocate(32, 16)) {
        slots.push_back(*slot);
        places.emplace(slot->x / 32, slot->y / 16);
    }
    EXPECT_GE(slots.size(), 28U);
    EXPECT_EQ(places.size(), slots.size());
    EXPECT_FALSE(packer.Allocate(128, 96));

    for (const ShelfPacker::Slot& slot : slots) {
        packer.Free(slot);
    }
    EXPECT_TRUE(packer.Allocate(128, 96));
}

TEST(ShelfPackerTest, AShortPictureTakesRoomOnATallerShelfWhenNoShelfOfItsOwnFits) {
    ShelfPacker packer(64, 48);
    const auto tall = packer.Allocate(16, 32);
    ASSERT_TRUE(tall);
    std::vector<ShelfPacker::Slot> middling;
    for (int x = 0; x < 64; x += 16) {
        const auto slot = packer.Allocate(16, 16);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->y, 32) << "the shelf below the tall one";
        middling.push_back(*slot);
    }
    for (const int x : {16, 32, 48}) {
        const auto low = packer.Allocate(16, 8);
        ASSERT_TRUE(low);
        EXPECT_EQ(low->y, tall->y);
        EXPECT_EQ(low->x, x);
    }
    EXPECT_FALSE(packer.Allocate(16, 8));

    packer.Free(middling.front());
    const auto again = packer.Allocate(16, 8);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->y, middling.front().y) << "the lower of the shelves with room";
}

TEST(ShelfPackerTest, ATallPictureLiesAcrossRowsThatEachKeepAPictureAndLeavesThemAsTheyWere) {
    ShelfPacker packer(128, 128);
    // Rows of 16, 24, 32 and 48, each full but for one picture at its left.
    std::vector<ShelfPacker::Slot> kept;
    for (const int height : {16, 24, 32, 48}) {
        std::vector<ShelfPacker::Slot> row;
        while (const auto slot = packer.Allocate(16, height)) {
            if (!row.empty() && slot->y != row.front().y) {
                packer.Free(*slot);
                break;
            }
            row.push_back(*slot);
        }
        ASSERT_EQ(row.size(), 8U) << height;
        kept.push_back(row.front());
        for (const ShelfPacker::Slot& slot : row | std::views::drop(1)) {
            packer.Free(slot);
        }
    }
    const auto tall = packer.Allocate(64, 100);
    ASSERT_TRUE(tall) << "the four rows are free beside their first pictures";
    EXPECT_GE(tall->x, 16);
    EXPECT_LE(tall->x + 64, 128);
    EXPECT_EQ(tall->y, 0);
    EXPECT_FALSE(packer.Allocate(64, 100));

    packer.Free(*tall);
    EXPECT_TRUE(packer.Allocate(112, 120)) << "freed in every row";
}

TEST(ShelfPackerTest, PicturesNeverOverlapAndAllTheirRoomComesBack) {
    ShelfPacker packer(256, 192);
    struct Placed {
        ShelfPacker::Slot slot;
        int height;
    };
    std::vector<Placed> placed;
    std::uint32_t seed = 12345;
    const auto next = [&](int below) {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<int>((seed >> 8U) % static_cast<std::uint32_t>(below));
    };
    for (int step = 0; step < 3000; ++step) {
        if (placed.empty() || next(3) > 0) {
            const int width = 1 + next(80);
            const int height = 1 + next(next(2) > 0 ? 24 : 120);
            if (const auto slot = packer.Allocate(width, height)) {
                ASSERT_LE(slot->x + width, 256);
                ASSERT_LE(slot->y + height, 192);
                for (const Placed& other : placed) {
                    const bool apart = slot->x + width <= other.slot.x || other.slot.x + other.slot.width <= slot->x ||
                                       slot->y + height <= other.slot.y || other.slot.y + other.height <= slot->y;
                    ASSERT_TRUE(apart) << "step " << step;
                }
                placed.push_back({*slot, height});
            }
        } else {
            const auto gone = placed.begin() + next(static_cast<int>(placed.size()));
            packer.Free(gone->slot);
            placed.erase(gone);
        }
    }
    for (const Placed& each : placed) {
        packer.Free(each.slot);
    }
    EXPECT_TRUE(packer.Allocate(256, 192));
}

TEST(ShelfPackerTest, APageWiderThanTallHandsOutOnlyWhatLiesWithinIt) {
    ShelfPacker packer(128, 48);
    EXPECT_FALSE(packer.Allocate(16, 64));
    std::vector<ShelfPacker::Slot> slots;
    while (const auto slot = packer.Allocate(32, 16)) {
        EXPECT_LE(slot->x + 32, 128);
        EXPECT_LE(slot->y + 16, 48);
        slots.push_back(*slot);
    }
    EXPECT_EQ(slots.size(), 12U);

    for (const ShelfPacker::Slot& slot : slots) {
        packer.Free(slot);
    }
    EXPECT_TRUE(packer.Allocate(128, 48));
}

}  // namespace
}  // namespace hollyfen
