/*
 * Paints a composed draw list into a bitmap on the processor, so that a whole arrangement of
 * sprites can serve as one sprite. `MakeCollage` stores the composing function in a source, whose
 * `Job` runs it at once and prepares one raster job for each draw command. The job it returns
 * later rasterises those pictures in command order, blends their triangles onto a canvas and
 * rounds the corners. Colours are premultiplied throughout, and texture coordinates run up while
 * bitmap rows run down.
 */
#include "engine/draw/Collage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/SpriteSource.h"

namespace hollyfen {
namespace {

/// Parts are rasterised somewhat finer than they are shown, which keeps them crisp when turned.
constexpr float Oversampling = 1.5F;
/// Parts as large as a backdrop are too costly for that.
constexpr float LargestOversampledSide = 900.0F;
/// Blocks from this size up have a mapping of their own (`RasterPool`).
constexpr std::size_t SmallestOwnMapping = 256U << 10U;

using Corner = DrawList::Vertex;

// Serves both bitmap pixels and vertices, whose channels have the same names.
Color ToColor(const auto& bytes) {
    const auto unit = [](std::uint8_t byte) { return static_cast<float>(byte) / 255.0F; };
    return {unit(bytes.red), unit(bytes.green), unit(bytes.blue), unit(bytes.alpha)};
}

Bitmap::Pixel ToPixel(Color color) {
    return {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)};
}

Color Sample(const Bitmap& picture, Vec2 uv) {
    // A command without a sprite has an empty picture. White leaves the colours of its vertices as
    // they are.
    if (picture.pixels.empty()) {
        return Color::White();
    }
    // Pixel centres lie at halves, hence the 0.5 taken off. In a picture 4 wide with its origin at
    // 0, a u of 0.5 lands on 1.5, an even mix of pixels 1 and 2.
    const Vec2 at = picture.origin + picture.extent * Vec2{uv.x, 1.0F - uv.y} - Vec2::All(0.5F);
    const Vec2 whole{std::floor(at.x), std::floor(at.y)};
    const auto pixel = [&](int right, int down) {
        return ToColor(picture.At(std::clamp(static_cast<int>(whole.x) + right, 0, picture.width - 1),
                                  std::clamp(static_cast<int>(whole.y) + down, 0, picture.height - 1)));
    };
    const Vec2 part = at - whole;
    return Lerp(Lerp(pixel(0, 0), pixel(1, 0), part.x), Lerp(pixel(0, 1), pixel(1, 1), part.x), part.y);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where an edge crosses a level line. Both triangles at an edge get the very same answer, so they leave no seam.
float CrossingAt(Vec2 upper, Vec2 lower, float y) {
    // The heights must differ. `PaintTriangle` sees to that: it asks about the upper edge only for
    // levels above the middle corner, and about the others only for levels above the bottom one.
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// A pixel belongs to a span when its centre is at or past the start and before the end: an edge at
// 2.5 gives pixel 2, one at 2.6 gives 3. Using the same rule for both ends gives a pixel on a
// shared edge to one triangle, not to both or neither.
int FirstPixelFrom(float edge, int count) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5F), 0.0F, static_cast<float>(count)));
}

void PaintTriangle(Bitmap& canvas, std::array<Corner, 3> corners, const Bitmap& picture) {
    // Sorted from top to bottom, the edge from first to last corner spans every level, and the
    // other two edges take turns on the opposite side.
    std::ranges::sort(corners, {}, [](const Corner& corner) { return corner.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    // Twice the signed area. The sign cancels out in the weights below, so triangles may wind
    // either way.
    const float area = Cross(middle - top, bottom - top);
    const std::array shades{ToColor(corners[0]), ToColor(corners[1]), ToColor(corners[2])};
    for (int y = FirstPixelFrom(top.y, canvas.height); y < FirstPixelFrom(bottom.y, canvas.height); ++y) {
        const float level = static_cast<float>(y) + 0.5F;
        const float near = level < middle.y ? CrossingAt(top, middle, level) : CrossingAt(middle, bottom, level);
        const float far = CrossingAt(top, bottom, level);
        const int end = FirstPixelFrom(std::max(near, far), canvas.width);
        // A triangle without area is skipped here, before the weights would divide by zero.
        for (int x = FirstPixelFrom(std::min(near, far), canvas.width); x < end && area != 0.0F; ++x) {
            const Vec2 offset = Vec2{static_cast<float>(x) + 0.5F, level} - top;
            // The weights of the three corners add up to 1, and each is 1 at its own corner. They
            // blend texture coordinates and vertex colours alike.
            const float second = Cross(offset, bottom - top) / area;
            const float third = Cross(middle - top, offset) / area;
            const float first = 1.0F - second - third;
            const Color paint =
                Sample(picture, corners[0].uv * first + corners[1].uv * second + corners[2].uv * third) *
                (shades[0] * first + shades[1] * second + shades[2] * third);
            // What lies below shows through by what the paint leaves open, three quarters of it at
            // an alpha of 0.25. The order of the commands therefore matters.
            canvas.At(x, y) = ToPixel(paint + ToColor(canvas.At(x, y)) * (1.0F - paint.a));
        }
    }
}

void RoundCorners(Bitmap& canvas, float radius) {
    const Vec2 half = canvas.extent / 2.0F;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // How far the pixel's centre lies past the centre of the nearest corner's circle, on
            // each axis. Only where both are positive is the pixel in a corner, so a radius of
            // zero changes nothing.
            const Vec2 beyond{std::abs(static_cast<float>(x) + 0.5F - half.x) - (half.x - radius),
                              std::abs(static_cast<float>(y) + 0.5F - half.y) - (half.y - radius)};
            if (beyond.x > 0.0F && beyond.y > 0.0F) {
                // The edge is softened over one pixel: a centre exactly on the circle gets a cover
                // of 0.5.
                const float cover = std::clamp(radius - beyond.Length() + 0.5F, 0.0F, 1.0F);
                canvas.At(x, y) = ToPixel(ToColor(canvas.At(x, y)) * cover);
            }
        }
    }
}

Bitmap PaintList(const DrawList& list, const std::vector<RasterJob>& pictures, float scale) {
    const Rect& view = list.View();
    // However small the scale, a side keeps at least one pixel, as sampling and blending need a
    // canvas that is not empty.
    const auto pixels = [&](float side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    Bitmap canvas(pixels(view.Width()), pixels(view.Height()));
    // Taken from the rounded canvas instead of `scale`, so that the view fills it exactly. The
    // minus turns heights that run up into rows that run down.
    const Vec2 zoom{canvas.extent.x / view.Width(), -canvas.extent.y / view.Height()};
    for (auto job = pictures.begin(); const DrawList::Command& command : list.Commands()) {
        // Jobs and commands run in step, one job for each command. The picture is freed before the
        // next is made, so no two of them are held at once.
        const Bitmap picture = (*job++)();
        const auto corner = [&](std::uint32_t index) {
            Corner vertex = list.Vertices()[command.firstVertex + list.Indices()[command.firstIndex + index]];
            vertex.position = (vertex.position - Vec2{view.min.x, view.max.y}) * zoom;
            return vertex;
        };
        for (std::uint32_t index = 0; index + 2 < command.indexCount; index += 3) {
            PaintTriangle(canvas, {corner(index), corner(index + 1), corner(index + 2)}, picture);
        }
    }
    return canvas;
}

/// Of the command's picture, the part that the view shows, from the top left as texture coordinates are.
Rect ShownPart(const DrawList& list, const DrawList::Command& command) {
    struct Point {
        Vec2 position;
        Vec2 uv;
    };
    const Rect& view = list.View();
    // Starting the wrong way round lets the first corner found set both ends.
    Vec2 low{1.0F, 1.0F};
    Vec2 high{0.0F, 0.0F};
    std::vector<Point> polygon;
    std::vector<Point> clipped;
    // Cuts the polygon along one line of the view. Where a side crosses the line, a new corner is
    // put in with its texture coordinate moved by the same share: from 0 to 20 with the limit at
    // 15, the share is 0.75.
    const auto clip = [&](auto coordinate, float limit, bool below) {
        clipped.clear();
        const auto inside = [&](const Point& corner) {
            return below ? coordinate(corner.position) <= limit : coordinate(corner.position) >= limit;
        };
        for (std::size_t at = 0; at < polygon.size(); ++at) {
            const Point& from = polygon[at];
            const Point& to = polygon[(at + 1) % polygon.size()];
            if (inside(from) != inside(to)) {
                // The two ends lie on different sides of the limit here, so their coordinates
                // differ and the division is sound.
                const float share =
                    (limit - coordinate(from.position)) / (coordinate(to.position) - coordinate(from.position));
                clipped.push_back(
                    {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share});
            }
            if (inside(to)) {
                clipped.push_back(to);
            }
        }
        // The result becomes the input of the next cut, and the two vectors trade buffers instead
        // of allocating anew.
        std::swap(polygon, clipped);
    };
    const auto x = [](Vec2 point) { return point.x; };
    const auto y = [](Vec2 point) { return point.y; };
    for (std::uint32_t index = 0; index + 2 < command.indexCount; index += 3) {
        polygon.clear();
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const Corner& vertex =
                list.Vertices()[command.firstVertex + list.Indices()[command.firstIndex + index + corner]];
            polygon.push_back({vertex.position, vertex.uv});
        }
        clip(x, view.min.x, false);
        clip(x, view.max.x, true);
        clip(y, view.min.y, false);
        clip(y, view.max.y, true);
        for (const Point& corner : polygon) {
            // Texture coordinates run up from the bottom; a part runs down from the top.
            const Vec2 fromTop{std::clamp(corner.uv.x, 0.0F, 1.0F), 1.0F - std::clamp(corner.uv.y, 0.0F, 1.0F)};
            low = {std::min(low.x, fromTop.x), std::min(low.y, fromTop.y)};
            high = {std::max(high.x, fromTop.x), std::max(high.y, fromTop.y)};
        }
    }
    return {low, high};
}

RasterJob PictureJob(const DrawList& list, const DrawList::Command& command, float scale) {
    const Sprite sprite = command.sprite;
    if (!sprite) {
        // Even a command without a sprite needs a job, or the later pictures would go to the wrong
        // commands.
        return [] { return Bitmap(); };
    }
    // Measured at the size shown: a side of 400 at scale 2 makes 800 and is rasterised at 3, while
    // one of 500 makes 1000 and stays at 2. The source's finest scale caps both.
    const bool small = std::max(sprite.Size().x, sprite.Size().y) * scale < LargestOversampledSide;
    const float pixels = std::min(scale * (small ? Oversampling : 1.0F), sprite.Source()->FinestScale());
    // A backdrop behind a card may reach far beyond it: only what the card shows of it is rasterised, where that is
    // still a block of its own mapping, given back whole once freed. A smaller piece would lie among the worker's
    // small allocations and leave holes there, so a part that would be one is rasterised whole, as it always was.
    const Rect part = ShownPart(list, command);
    const Vec2 whole = sprite.Size() * pixels;
    // A picture of 1000 by 1000 pixels, shown by half each way, comes to 1000000 bytes, which is
    // above the 262144 needed for rasterising just the part.
    const float shownBytes = whole.x * part.Width() * whole.y * part.Height() * sizeof(Bitmap::Pixel);
    if (shownBytes < static_cast<float>(SmallestOwnMapping)) {
        return sprite.Source()->Job(pixels);
    }
    // The vertices keep their texture coordinates, so the part's origin and extent must still
    // describe the whole sprite for `Sample` to hit the right pixels.
    return sprite.Source()->PartJob(pixels, part);
}

class CollageSource final : public SpriteSource {
public:
    CollageSource(std::string name, Vec2 size, float cornerRadius, std::function<void(DrawList&)> compose)
        : SpriteSource(std::move(name), size), _cornerRadius(cornerRadius), _compose(std::move(compose)) {}

    // Composing happens in this call, not in the job returned. That job holds its own list,
    // pictures and radius and never refers to this source, so it can run later on its own.
    RasterJob Job(float scale) const override {
        DrawList list;
        list.Reset(Rect::Around({}, Size()));
        _compose(list);
        std::vector<RasterJob> pictures;
        for (const DrawList::Command& command : list.Commands()) {
            pictures.push_back(PictureJob(list, command, command.magnification * scale));
        }
        return [list = std::move(list), pictures = std::move(pictures), scale, radius = _cornerRadius * scale] {
            Bitmap canvas = PaintList(list, pictures, scale);
            // Rounding comes last, so that it cuts all the parts together.
            RoundCorners(canvas, radius);
            return canvas;
        };
    }

private:
    float _cornerRadius;
    std::function<void(DrawList&)> _compose;
};

}  // namespace

// `compose` is kept and runs again for each job asked for, so whatever it refers to must live as
// long as the source does.
Sprite MakeCollage(std::string name, Vec2 size, float cornerRadius, std::function<void(DrawList&)> compose) {
    return SpriteSource::Keep(std::make_unique<CollageSource>(std::move(name), size, cornerRadius, std::move(compose)));
}

}  // namespace hollyfen
