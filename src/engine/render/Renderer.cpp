/*
 * Turns a list of sprite commands into batches of triangles and draws as little of them as the
 * screen needs. Prepare asks the texture cache for pictures and then builds batches, pieces,
 * parts, spans and covers in pixel coordinates. Submit draws the batches whole, while
 * SubmitChanges compares the pieces' fingerprints with those of the last frame and redraws the
 * rectangles that differ. They land on a kept frame texture, or on the screen itself where it
 * keeps its pixels, and Present then shows them. The built vectors hold one frame, so building
 * must come before submitting, and submitting before presenting.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

/// Room beside the atlas for the backdrops of a window, the screen below it and the place before, at 1920x1080, within
/// the memory that the game may take.
constexpr std::size_t LargePictureBudget = 40U << 20U;
// Painted wherever no cover hides the background, and by the screen probe round its test pixel.
constexpr SDL_Color NightPlum{0x1D, 0x0F, 0x33, 0xFF};
constexpr int PixelBytes = sizeof(Bitmap::Pixel);
/// Beside a kept frame, the picture of a screen held beneath a window is kept this long after the window has gone,
/// for the next one.
constexpr auto HeldLifetime = std::chrono::seconds(15);
/// Two shades of the night that a frame's first pixel is painted with, to see whether the screen keeps it.
constexpr std::array<std::uint8_t, 2> ProbeShades{0x1E, 0x21};
/// A piece of more triangles than this is compared part by part, each of this many: a strip of a bent limb.
constexpr std::size_t TrianglesInAPart = 2;

// For colours already multiplied by their alpha: the source is added as it is, and what lies
// behind is scaled by one minus alpha. A half clear white, stored as 128 with alpha 128, over 200
// gives 128 + 200 * 127 / 255, about 228. The usual blend would multiply by alpha a second time
// and darken soft edges.
SDL_BlendMode Premultiplied() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

/// Mixes words into a running fingerprint; two frames' pieces that differ anywhere differ here.
struct Fingerprint {
    // The shifted copies of the value so far make the order of the words count, so the same words
    // in another order give another fingerprint.
    void Add(std::uint64_t word) {
        value ^= word + 0x9E3779B97F4A7C15ULL + (value << 6U) + (value >> 2U);
        value *= 0xFF51AFD7ED558CCDULL;
    }
    /// Two words at a time, multiplied together each with a key of its own and the halves of the product folded,
    /// which takes a third of the work of mixing them in one by one; vertices and indices are mostly such words.
    void Add(const void* bytes, std::size_t size) {
        constexpr std::uint64_t One = 0xA0761D6478BD642FULL;
        constexpr std::uint64_t Other = 0xE7037ED1A0B428DBULL;
        const auto* at = static_cast<const unsigned char*>(bytes);
        // The loop counts `size` down, and the full length is needed again at the end.
        const std::size_t whole = size;
        for (; size >= 2 * sizeof(std::uint64_t); size -= 2 * sizeof(std::uint64_t), at += 2 * sizeof(std::uint64_t)) {
            std::uint64_t first = 0;
            std::uint64_t second = 0;
            std::memcpy(&first, at, sizeof(first));
            std::memcpy(&second, at + sizeof(first), sizeof(second));
            // The value so far goes into one factor, which chains each block to those before it.
            const unsigned __int128 product =
                static_cast<unsigned __int128>(first ^ One ^ value) * static_cast<unsigned __int128>(second ^ Other);
            value = static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64U);
        }
        // The 0 to 15 bytes left over are copied over zeros, and the length is mixed in, so that
        // data ending in zeros differs from the same data without them. Of 40 bytes, two rounds
        // take 32, the last 8 fill `rest[0]`, and `rest[1]` is 0 ^ 40.
        std::uint64_t rest[2] = {0, 0};
        std::memcpy(rest, at, size);
        Add(rest[0]);
        Add(rest[1] ^ whole);
    }

    std::uint64_t value = 0xCBF29CE484222325ULL;
};

/// The part of the triangle's area inside the box, in pixels.
double AreaWithin(std::array<Vec2, 3> triangle, const PixelBox& box) {
    // The triangle is cut by the box's four sides in turn, and the area of what is left is summed
    // from its corners. The triangle (0,0), (10,0), (0,10) has an area of 50; within a box from 0
    // to 5 on both axes a square of 25 remains. One that lies wholly beside the box ends with no
    // corners and an area of 0.
    std::vector<Vec2> polygon(triangle.begin(), triangle.end());
    std::vector<Vec2> clipped;
    const auto clip = [&](auto inside, auto cross) {
        clipped.clear();
        for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
            const Vec2 from = polygon[corner];
            const Vec2 to = polygon[(corner + 1) % polygon.size()];
            // An edge coming in adds its crossing and then its end, an edge going out its crossing
            // alone. That keeps the corners in order round the outline, which the area sum relies
            // on.
            if (inside(to)) {
                if (!inside(from)) {
                    clipped.push_back(cross(from, to));
                }
                clipped.push_back(to);
            } else if (inside(from)) {
                clipped.push_back(cross(from, to));
            }
        }
        std::swap(polygon, clipped);
    };
    const auto atX = [](float x) {
        // The divisor is not zero, as a crossing is asked for just where one end lies inside the
        // side and the other outside.
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    const auto left = static_cast<float>(box.x0);
    const auto right = static_cast<float>(box.x1);
    const auto top = static_cast<float>(box.y0);
    const auto bottom = static_cast<float>(box.y1);
    clip([&](Vec2 p) { return p.x >= left; }, atX(left));
    clip([&](Vec2 p) { return p.x <= right; }, atX(right));
    clip([&](Vec2 p) { return p.y >= top; }, atY(top));
    clip([&](Vec2 p) { return p.y <= bottom; }, atY(bottom));
    double twice = 0.0;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vec2 a = polygon[corner];
        const Vec2 b = polygon[(corner + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The sum is negative for corners that run the other way round, and both ways occur.
    return std::abs(twice) / 2.0;
}

/// Widens `low` and `high` round the part of the triangle whose texture coordinates lie within `content`, and notes
/// how that part is cut out of it, as `CutStep`s.
void CutAlong(const std::array<DrawList::Vertex, 3>& triangle, const Rect& content, std::vector<CutStep>& steps,
              Vec2& low, Vec2& high) {
    // A step from a corner to itself says that the corner is part of what shows; Widen then reads
    // no share from it.
    const auto keep = [&](std::uint8_t corner, Vec2 position) {
        steps.push_back({corner, corner, 0.0F});
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    };
    // Most triangles lie wholly inside the part or wholly beside it, which needs no clipping.
    const auto count = [&](auto inside) { return std::ranges::count_if(triangle, inside); };
    if (count([&](const DrawList::Vertex& corner) { return content.Contains(corner.uv); }) == 3) {
        for (std::uint8_t corner = 0; corner < 3; ++corner) {
            keep(corner, triangle[corner].position);
        }
        return;
    }
    // All three corners beyond the same side mean that nothing shows: no steps are noted, and
    // `low` and `high` stay as they were. A triangle that passes a corner of the part without
    // touching it gets past this test, and the clipping below leaves it without corners.
    if (count([&](const DrawList::Vertex& corner) { return corner.uv.x < content.min.x; }) == 3 ||
        count([&](const DrawList::Vertex& corner) { return corner.uv.x > content.max.x; }) == 3 ||
        count([&](const DrawList::Vertex& corner) { return corner.uv.y < content.min.y; }) == 3 ||
        count([&](const DrawList::Vertex& corner) { return corner.uv.y > content.max.y; }) == 3) {
        return;
    }
    struct Corner {
        Vec2 position;
        Vec2 uv;
        std::uint8_t number;
    };
    // Cutting a convex outline along a line adds one corner at most, so the four cuts leave no
    // more than 3 + 4 = 7 corners.
    std::array<Corner, 9> polygon{};
    std::array<Corner, 9> clipped{};
    std::size_t corners = 0;
    // The triangle's own corners are numbered 0 to 2, and those that the cuts make go on from 3.
    // Widen numbers them by counting the steps, so a step must be noted for each number given out,
    // in the same order.
    auto made = static_cast<std::uint8_t>(triangle.size());
    for (const DrawList::Vertex& vertex : triangle) {
        polygon[corners] = {vertex.position, vertex.uv, static_cast<std::uint8_t>(corners)};
        ++corners;
    }
    const auto clip = [&](auto coordinate, float limit, bool below) {
        std::size_t kept = 0;
        const auto inside = [&](const Corner& corner) {
            return below ? coordinate(corner.uv) <= limit : coordinate(corner.uv) >= limit;
        };
        for (std::size_t at = 0; at < corners; ++at) {
            const Corner& from = polygon[at];
            const Corner& to = polygon[(at + 1) % corners];
            if (inside(from) != inside(to)) {
                // How far along the edge the line is crossed: from 0.2 to 0.6 with the limit at
                // 0.3, it is 0.1 / 0.4 = 0.25. The ends lie on different sides of the limit, so
                // the divisor is not zero.
                const float share = (limit - coordinate(from.uv)) / (coordinate(to.uv) - coordinate(from.uv));
                steps.push_back({from.number, to.number, share});
                clipped[kept++] = {from.position + (to.position - from.position) * share,
                                   from.uv + (to.uv - from.uv) * share, made++};
            }
            if (inside(to)) {
                clipped[kept++] = to;
            }
        }
        std::swap(polygon, clipped);
        corners = kept;
    };
    const auto u = [](Vec2 uv) { return uv.x; };
    const auto v = [](Vec2 uv) { return uv.y; };
    clip(u, content.min.x, false);
    clip(u, content.max.x, true);
    clip(v, content.min.y, false);
    clip(v, content.max.y, true);
    // Corners are kept after the last cut and not before, since a corner made by one side may be
    // cut off by the next.
    for (const Corner& corner : std::span(polygon).first(corners)) {
        keep(corner.number, corner.position);
    }
}

/// Widens `low` and `high` round what a triangle shows, cut as `steps` say: every corner that the cut makes lies
/// where the same cut of the triangle would put it.
void Widen(const std::array<Vec2, 3>& positions, std::span<const CutStep> steps, Vec2& low, Vec2& high) {
    // Room for the triangle's corners and for two crossings at each of the four sides, including
    // those that a later side cuts off again, as later steps may refer to them.
    std::array<Vec2, 3 + 4 * 2> corners{};
    std::ranges::copy(positions, corners.begin());
    std::size_t made = positions.size();
    for (const CutStep& step : steps) {
        if (step.from == step.to) {
            const Vec2 corner = corners[step.from];
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        } else {
            const Vec2 from = corners[step.from];
            const Vec2 to = corners[step.to];
            // Takes the next number, just as CutAlong gave it out, so that later steps find this
            // corner under the number they name.
            corners[made++] = from + (to - from) * step.share;
        }
    }
}

// The box's far edges lie one beyond its last pixels, so plain differences give the size: 2, 3,
// 10, 8 becomes a rectangle at 2, 3 that is 8 wide and 5 high.
SDL_Rect ToSdl(const PixelBox& box) {
    return {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
}

}  // namespace

Renderer::Renderer(SDL_Renderer& device) : _device(device), _textures(device, LargePictureBudget) {}

// Both textures belong to the device, which must therefore outlive the renderer.
Renderer::~Renderer() {
    if (_frame != nullptr) {
        SDL_DestroyTexture(_frame);
    }
    ReleaseHeld();
}

// The held picture is made at the same size as a kept frame, so one figure serves for both: at
// 1920x1080, 8,294,400 bytes each. The width is widened before the multiplication, which keeps the
// product out of `int`.
std::size_t Renderer::TextureBytes() const {
    const std::size_t frame = static_cast<std::size_t>(_frameWidth) * _frameHeight * PixelBytes;
    return _textures.Bytes() + (_frame != nullptr ? frame : 0) + (_held != nullptr ? frame : 0);
}

// False means that the frame equals the last one and nothing was drawn, so there is nothing new to
// present.
bool Renderer::Draw(const DrawList& list, Time frameStart) {
    Prepare(list, frameStart);
    return SubmitChanges();
}

void Renderer::Prepare(const DrawList& list, Time frameStart) {
    _frameStart = frameStart;
    // The held picture is dropped just where a kept frame exists beside it. Where the screen keeps
    // its own pixels, it stays for as long as the size does.
    if (_frame != nullptr && _held != nullptr && !_holding && _frameStart - _heldUsedAt > HeldLifetime) {
        ReleaseHeld();
    }
    // Must run first: it sets the output size, the transform to pixels and the levels that
    // BuildBatches reads.
    RequestPictures(list, frameStart);
    _textures.Collect();
    BuildBatches(list);
}

// Draws the whole frame straight to the screen, past any kept frame and without the held picture.
void Renderer::Submit() {
    _presentWhole = true;
    SDL_SetRenderTarget(&_device, nullptr);
    DrawBatches({0, 0, _width, _height}, std::nullopt, 0, _batches.size());
    // Where the screen does not keep its pixels, or has not been probed yet, `_shown` is left
    // alone: it still describes the kept texture, which this call has not touched.
    if (_screenKeeps.value_or(false)) {
        // The next frame is drawn over this one, which shows everything as it is.
        _shown.assign(_pieces.begin(), _pieces.end());
        _shownParts.assign(_parts.begin(), _parts.end());
        _frameValid = true;
    }
}

// Draws what differs from the last frame and tells whether that was anything. Without a place that
// keeps the last frame, it falls back on Submit and returns true.
bool Renderer::SubmitChanges() {
    const PixelBox screen{0, 0, _width, _height};
    if (_wholeFramesOnly || !HasLastFrame()) {
        CountWholeFrame();
        Submit();
        return true;
    }
    // Comes before ComparedPieces, which depends on whether a picture is held and on its serial.
    Hold();
    ComparedPieces();
    // A kept frame that was just made, or a screen of a new size, holds no known content, so
    // comparing pieces would miss what is wrong with it.
    const bool whole = !_frameValid;
    const Damage damage =
        whole ? Damage::Whole(screen) : Damage::Between(_shown, _compared, screen, _shownParts, _parts);
    // Only after the damage is worked out may the new pieces take the old ones' place. Swapping
    // saves a copy, and `_compared` is cleared before it is filled again.
    std::swap(_shown, _compared);
    _shownParts.assign(_parts.begin(), _parts.end());
    _frameValid = true;
    if (damage.IsEmpty()) {
        ++_pixels.skipped;
        return false;
    }
    CountWholeFrame();
    _pixels.damaged += static_cast<double>(damage.Area());
    _pixels.rectangles += static_cast<int>(damage.Boxes().size());
    // While a picture is held, the batches that went into it are left out, and DrawBatches copies
    // the picture's part of each box instead.
    const std::size_t first = _holding ? _heldBatches : 0;
    // Without a kept frame, the screen itself keeps the last one.
    SDL_SetRenderTarget(&_device, _frame);
    for (const PixelBox& box : damage.Boxes()) {
        DrawBatches(box, box, first, _batches.size());
    }
    if (_frame != nullptr) {
        SDL_SetRenderTarget(&_device, nullptr);
        // DrawBatches leaves a clip behind, which must not cut the copy of the whole frame.
        SDL_RenderSetClipRect(&_device, nullptr);
        SDL_RenderCopy(&_device, _frame, nullptr, nullptr);
        _pixels.opaque += _pixels.screen;
        _presentWhole = true;
    } else {
        // `front` may be read because the damage is not empty. The boxes are copied, as `damage`
        // ends with this call and Present needs them later.
        _presentWhole = damage.Boxes().front() == screen;
        _toPresent.assign(damage.Boxes().begin(), damage.Boxes().end());
    }
    return true;
}

// Keeps what lies beneath a window as one picture, once its key has been the same for two frames.
// With keys 7, 7, 8 the first frame is drawn live, the second draws the picture and uses it, and
// the third is live again.
void Renderer::Hold() {
    // A key of 0 ends the test before the exchange, so `_lastHoldKey` survives it: after 7, 0, 7
    // the last frame counts as steady at once, and the picture is drawn anew since `_heldValid`
    // was cleared in between.
    const bool steady = _holdKey != 0 && _holdKey == std::exchange(_lastHoldKey, _holdKey);
    if (!steady) {
        _holding = false;
        _heldValid = false;
        return;
    }
    if (_held == nullptr) {
        _held = CreateFrameTexture();
    }
    // Without a texture, what lies beneath goes on being drawn live.
    _holding = _held != nullptr;
    _heldUsedAt = _frameStart;
    // Drawn once for a run of steady frames, with the batches below the mark alone and the night
    // behind them.
    if (_holding && !_heldValid) {
        SDL_SetRenderTarget(&_device, _held);
        DrawBatches({0, 0, _width, _height}, std::nullopt, 0, _heldBatches);
        _heldValid = true;
        // A new serial gives the held picture a new fingerprint in ComparedPieces, so that a
        // picture redrawn under the same box is seen as changed.
        ++_heldSerial;
    }
}

// Fills `_compared` with what this frame is judged by. While a picture is held, one piece as large
// as the screen stands for all pieces beneath the mark, so a change down there shows up through
// the key alone, and the pieces above are compared as usual.
void Renderer::ComparedPieces() {
    _compared.clear();
    if (!_holding) {
        _compared.assign(_pieces.begin(), _pieces.end());
        return;
    }
    Fingerprint held;
    held.Add(_heldSerial);
    _compared.push_back({held.value, {0, 0, _width, _height}});
    _compared.insert(_compared.end(), _pieces.begin() + static_cast<std::ptrdiff_t>(_heldPieces), _pieces.end());
}

// The flags go with the texture: with `_holding` left set, DrawBatches could copy from a null
// texture.
void Renderer::ReleaseHeld() {
    if (_held != nullptr) {
        SDL_DestroyTexture(std::exchange(_held, nullptr));
    }
    _heldValid = false;
    _holding = false;
}

// Draws the batches from `first` up to `end` inside `area`. With `limit` set, drawing is clipped
// and strips that do not show there are left out; without it, whole batches are sent. `first` also
// picks the background: 0 paints the night, and anything later copies the held picture, into which
// the earlier batches were drawn.
void Renderer::DrawBatches(const PixelBox& area, const std::optional<PixelBox>& limit, std::size_t first,
                           std::size_t end) {
    const SDL_Rect background = ToSdl(area);
    SDL_RenderSetClipRect(&_device, limit ? &background : nullptr);
    if (first == 0) {
        // The night shows only where no picture without holes covers it.
        std::vector<PixelBox> uncovered{area};
        for (const Cover& cover : _covers) {
            // A cover counts only if its batch is drawn in this call. While the held picture is
            // made, `end` stops at the mark, and a window above it must not leave a hole in the
            // night beneath.
            if (cover.batch < end && !_wholeFramesOnly) {
                CutAway(uncovered, cover.box);
            }
        }
        SDL_SetRenderDrawBlendMode(&_device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&_device, NightPlum.r, NightPlum.g, NightPlum.b, NightPlum.a);
        for (const PixelBox& box : uncovered) {
            const SDL_Rect rect = ToSdl(box);
            SDL_RenderFillRect(&_device, &rect);
            if (_countingPixels) {
                _pixels.opaque += static_cast<double>(box.Area());
            }
        }
    } else {
        SDL_RenderCopy(&_device, _held, &background, &background);
        if (_countingPixels) {
            _pixels.opaque += static_cast<double>(area.Area());
        }
    }
    constexpr int Stride = sizeof(DrawList::Vertex);
    for (const Batch& batch : std::span(_batches).subspan(first, end - first)) {
        // `within` is where drawing is allowed, `shown` where the batch has something to draw. The
        // first becomes the clip, the second lets a batch that misses the area be skipped without
        // a call to the device.
        const PixelBox within = ClipBox(batch.clip).Intersection(area);
        const PixelBox shown = within.Intersection(batch.bounds);
        if (shown.IsEmpty()) {
            continue;
        }
        if (limit || batch.clip) {
            const SDL_Rect clip = ToSdl(within);
            SDL_RenderSetClipRect(&_device, &clip);
        } else {
            // Lifts the clip that the batch before may have set.
            SDL_RenderSetClipRect(&_device, nullptr);
        }
        const bool opaque = batch.opaque && !_wholeFramesOnly;
        // Within a rectangle of the screen, only the pieces and strips that show there.
        const DrawList::Vertex* vertices = &_vertices[batch.firstVertex];
        std::span<const std::uint32_t> indices(&_indices[batch.firstIndex], batch.indexCount);
        std::size_t vertexCount = batch.vertexCount;
        if (limit) {
            const auto showing = [&](const Span& span) { return span.bounds.Overlaps(within); };
            const auto spans = std::span(_spans).subspan(batch.firstSpan, batch.spanCount);
            const auto shownSpans = static_cast<std::size_t>(std::ranges::count_if(spans, showing));
            if (shownSpans == 0) {
                continue;
            }
            // When every strip shows, the batch goes out as it was built, with no copying.
            if (shownSpans < spans.size()) {
                // The least run of vertices that holds all showing strips. Strips between them
                // that do not show may leave their vertices in it, but their indices are not sent.
                std::size_t first = std::numeric_limits<std::size_t>::max();
                std::size_t end = 0;
                for (const Span& span : spans) {
                    if (showing(span)) {
                        first = std::min(first, span.firstVertex);
                        end = std::max(end, span.firstVertex + span.vertexCount);
                    }
                }
                _shownIndices.clear();
                // Indices count from the batch's first vertex, while the device now gets an array
                // that starts later. In a batch that starts at vertex 100, with the first showing
                // strip at 108, `rebase` is 8 and index 9 becomes 1.
                const auto rebase = static_cast<std::uint32_t>(first - batch.firstVertex);
                for (const Span& span : spans) {
                    if (showing(span)) {
                        for (const std::uint32_t index : std::span(&_indices[span.firstIndex], span.indexCount)) {
                            _shownIndices.push_back(index - rebase);
                        }
                    }
                }
                vertices = &_vertices[first];
                vertexCount = end - first;
                indices = _shownIndices;
            }
        }
        if (_countingPixels) {
            (opaque ? _pixels.opaque : _pixels.blended) += PixelsOf(vertices, indices, shown);
        }
        // Set for each batch, as the mode stays with the texture and one texture may serve opaque
        // and blended batches alike.
        SDL_SetTextureBlendMode(batch.texture, opaque ? SDL_BLENDMODE_NONE : Premultiplied());
        // The device checks every vertex that it is given, so each batch gets its own only.
        SDL_RenderGeometryRaw(&_device, batch.texture, &vertices->position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&vertices->red), Stride, &vertices->uv.x, Stride,
                              static_cast<int>(vertexCount), indices.data(), static_cast<int>(indices.size()),
                              sizeof(std::uint32_t));
    }
}

// Counts what drawing the frame in full would have cost, the background and then each batch within
// its clip, as a measure to hold the pixels really drawn against. The areas are summed only while
// pixels are being counted, since that clips every triangle.
void Renderer::CountWholeFrame() {
    ++_pixels.frames;
    if (_countingPixels) {
        _pixels.wholeFrames += _pixels.screen;
        for (const Batch& batch : _batches) {
            _pixels.wholeFrames +=
                PixelsOf(&_vertices[batch.firstVertex], std::span(&_indices[batch.firstIndex], batch.indexCount),
                         ClipBox(batch.clip).Intersection(batch.bounds));
        }
    }
}

// Adds up the triangles' areas, so a pixel under two of them counts twice, as it is painted twice.
// Indices count from `vertices`, and an incomplete triangle at the end is passed over.
double Renderer::PixelsOf(const DrawList::Vertex* vertices, std::span<const std::uint32_t> indices,
                          const PixelBox& area) {
    double pixels = 0.0;
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        const auto corner = [&](std::size_t at) { return vertices[indices[at]].position; };
        pixels += AreaWithin({corner(index), corner(index + 1), corner(index + 2)}, area);
    }
    return pixels;
}

// Makes sure that the last frame is kept somewhere, on the screen or in `_frame`, and that what is
// kept has the present size. False sends SubmitChanges to whole frames.
bool Renderer::HasLastFrame() {
    // Probed once and remembered, as the probe paints over the screen and presents twice.
    if (!_screenKeeps) {
        _screenKeeps = ScreenKeepsItsPixels();
    }
    if (!*_screenKeeps) {
        return HasFrameTexture();
    }
    if (_frameWidth != _width || _frameHeight != _height) {
        _frameWidth = _width;
        _frameHeight = _height;
        // After a change of size the screen's old content no longer matches the pieces in
        // `_shown`, so the next frame is drawn whole.
        _frameValid = false;
        ReleaseHeld();
        // Making a texture of the screen's size takes 14 to 36 ms, too long for the frame in which a window comes to
        // rest; without a kept frame, the held picture takes the memory that one would.
        _held = CreateFrameTexture();
    }
    return true;
}

bool Renderer::ScreenKeepsItsPixels() {
    // A device may hand back any of several screens, or one of no known content, after presenting; where it hands
    // back the one presented, a frame is drawn on it where it changes, with no copy of a kept frame.
    SDL_SetRenderTarget(&_device, nullptr);
    SDL_RenderSetClipRect(&_device, nullptr);
    SDL_SetRenderDrawBlendMode(&_device, SDL_BLENDMODE_NONE);
    const SDL_Rect corner{0, 0, 1, 1};
    // Two shades tell a kept screen from two that trade places: after the second present, such a
    // device would hand back the screen with the first shade, 0x1E where 0x21 is wanted.
    for (const std::uint8_t shade : ProbeShades) {
        SDL_SetRenderDrawColor(&_device, NightPlum.r, NightPlum.g, NightPlum.b, NightPlum.a);
        SDL_RenderClear(&_device);
        SDL_SetRenderDrawColor(&_device, shade, shade, shade, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&_device, &corner);
        SDL_RenderPresent(&_device);
        Bitmap::Pixel pixel;
        // A screen that cannot be read counts as one that does not keep its pixels, which leads to
        // a kept frame texture instead.
        if (SDL_RenderReadPixels(&_device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, PixelBytes) < 0 ||
            pixel.red != shade || pixel.blue != shade) {
            return false;
        }
    }
    return true;
}

// Gives the kept frame's texture, made when first needed and again after a change of size. The
// held picture goes with the old one, since it had the same size.
bool Renderer::HasFrameTexture() {
    if (_frame != nullptr && (_frameWidth != _width || _frameHeight != _height)) {
        SDL_DestroyTexture(std::exchange(_frame, nullptr));
        ReleaseHeld();
        _frameTried = false;
    }
    // One failed attempt stands, so that a device without render targets is not asked again for
    // every frame.
    if (_frame == nullptr && !_frameTried) {
        _frameTried = true;
        // A new texture's content is undefined, so the first frame into it must be whole.
        _frameValid = false;
        _frame = CreateFrameTexture();
        if (_frame != nullptr) {
            _frameWidth = _width;
            _frameHeight = _height;
        }
    }
    return _frame != nullptr;
}

// Returns null when the device cannot draw into textures or has no room, and the callers check for
// it. The caller owns the texture.
SDL_Texture* Renderer::CreateFrameTexture() const {
    if (SDL_RenderTargetSupported(&_device) != SDL_TRUE) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(&_device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (texture != nullptr) {
        // The texture holds finished pixels, so copying it must replace what is there and not
        // blend with it.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    return texture;
}

// Reading back one pixel makes the device carry out all that was queued and waits for it. The
// pixel itself, and whether the read succeeded, do not matter.
void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Bitmap::Pixel pixel;
    SDL_RenderReadPixels(&_device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, PixelBytes);
}

// Shows what was submitted, by copying just the changed rectangles where that is possible. The way
// to do so is looked up at the first present, and `_copyPart` stays null where there is none.
void Renderer::Present() {
    if (!std::exchange(_presentLooked, true)) {
        FindPartialPresent();
    }
    if (_presentWhole || _copyPart == nullptr) {
        SDL_RenderPresent(&_device);
        return;
    }
    // The device's commands go to it first, and then each rectangle is copied to the window, counted from the bottom.
    SDL_RenderFlush(&_device);
    void* display = _currentDisplay();
    const unsigned long drawable = _currentDrawable();
    if (display == nullptr || drawable == 0) {
        SDL_RenderPresent(&_device);
        return;
    }
    for (const PixelBox& box : _toPresent) {
        // Boxes count rows from the top, the copy from the bottom: on a screen 720 high, rows 100
        // to 150 start at 720 - 150 = 570 and are 50 high.
        _copyPart(display, drawable, box.x0, _height - box.y1, box.x1 - box.x0, box.y1 - box.y0);
    }
    // The rectangles are used up. Unless SubmitChanges names new ones, the next present is whole.
    _presentWhole = true;
}

void Renderer::FindPartialPresent() {
    // Only the X window system's OpenGL can copy a part of what was drawn to the window, through an extension that the
    // software devices offer. Elsewhere, and on an offscreen display, the whole screen is presented as usual.
    SDL_RendererInfo info{};
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11" || SDL_GetRendererInfo(&_device, &info) < 0 ||
        std::string_view(info.name) != "opengl" || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        return;
    }
    SDL_RenderFlush(&_device);
    const auto currentDisplay = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions =
        reinterpret_cast<const char* (*)(void*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (currentDisplay == nullptr || currentDrawable == nullptr || extensions == nullptr) {
        return;
    }
    void* display = currentDisplay();
    if (display == nullptr || currentDrawable() == 0) {
        return;
    }
    // The software devices offer the same on every screen of a display, so the first one tells.
    const char* names = extensions(display, 0);
    constexpr std::string_view Wanted = "GLX_MESA_copy_sub_buffer";
    bool offered = false;
    // The names are separated by spaces and compared as whole words, since a search for the text
    // would also accept a longer name that contains it. The last name has no space behind it, so
    // both the search result and the step past it are held to the length that is left.
    for (std::string_view rest = names != nullptr ? names : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        offered = offered || rest.substr(0, end) == Wanted;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // The functions are stored only when the extension is named, because GLX may return an address
    // even for a function that it does not support. Present tests `_copyPart` alone, so the other
    // two must be set whenever it is.
    if (offered) {
        _currentDisplay = currentDisplay;
        _currentDrawable = currentDrawable;
        _copyPart = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }
}

// Takes the same steps as Prepare and Submit, with CollectAll in place of Collect, and draws the
// frame whole.
void Renderer::DrawAtBest(const DrawList& list) {
    RequestPictures(list, std::chrono::steady_clock::now());
    _textures.CollectAll();
    BuildBatches(list);
    Submit();
}

// The frame is read before it is presented, as a device need not keep the content of the screen
// afterwards.
Bitmap Renderer::Capture(const DrawList& list) {
    DrawAtBest(list);
    return ReadScreen();
}

Bitmap Renderer::ReadScreen() {
    // With the kept frame still set as the target, the read would come from that texture and not
    // from the screen.
    SDL_SetRenderTarget(&_device, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&_device, &width, &height);
    Bitmap frame(width, height);
    if (SDL_RenderReadPixels(&_device, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), width * PixelBytes) < 0) {
        Sdl::Fail("cannot read the frame");
    }
    return frame;
}

void Renderer::SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    Bitmap frame = Capture(list);
    if (IMG_SavePNG(Sdl::Wrap(frame).get(), file.c_str()) < 0) {
        Sdl::Fail("cannot write " + file.string());
    }
}

void Renderer::RequestPictures(const DrawList& list, Time frameStart) {
    SDL_GetRendererOutputSize(&_device, &_width, &_height);
    const Rect& view = list.View();
    // The view's y runs upwards and pixel rows run downwards, hence the minus. For a view from
    // (-8, -4.5) to (8, 4.5) on 1920x1080 the scale is (120, -120) and the offset (960, 540): the
    // view's top left corner lands on pixel 0, 0 and its centre in the middle of the screen.
    const Vec2 scale{static_cast<float>(_width) / view.Width(), -static_cast<float>(_height) / view.Height()};
    _toPixels = {{scale.x, 0.0F}, {0.0F, scale.y}, -Vec2{view.min.x, view.max.y} * scale};

    _textures.BeginFrame(scale.x, frameStart);
    _pixels.screen = static_cast<double>(_width) * _height;
    _levels.clear();
    for (const DrawList::Command& command : list.Commands()) {
        // One level for each command, in the same order, as BuildBatches finds them by index.
        // Whether a whole is complete is still the last frame's answer here, since
        // FindCompleteWholes runs later.
        _levels.push_back(_textures.Want(command.sprite, command.magnification, IsComplete(command.whole)));
    }
    // Foreseen pictures are asked for after those that the frame draws. Their levels are dropped,
    // as no command uses them.
    for (const DrawList::Foreseen& foreseen : list.ForeseenPictures()) {
        _textures.Want(foreseen.sprite, foreseen.magnification, false);
    }
}

// Several commands may make up one whole, which is to appear with all its pictures or not at all.
// First each whole is listed once, then those with a picture still to come are struck out: of
// three commands with one picture missing, BuildBatches hides all three. The pointers serve as
// names and are compared, not followed.
void Renderer::FindCompleteWholes(const DrawList& list) {
    std::swap(_shownWholes, _completeWholes);
    _completeWholes.clear();
    for (const DrawList::Command& command : list.Commands()) {
        // While the list is being filled, this finds wholes that are in it already.
        if (command.whole != nullptr && !IsComplete(command.whole)) {
            _completeWholes.push_back(command.whole);
        }
    }
    for (const DrawList::Command& command : list.Commands()) {
        if (command.whole != nullptr && _textures.IsToCome(command.sprite)) {
            std::erase(_completeWholes, command.whole);
        }
    }
    // A thing that was not shown waits for all that it may show, so that once shown it never waits for a picture.
    for (const DrawList::Foreseen& foreseen : list.ForeseenPictures()) {
        if (foreseen.whole != nullptr && std::ranges::find(_shownWholes, foreseen.whole) == _shownWholes.end() &&
            _textures.IsToCome(foreseen.sprite)) {
            std::erase(_completeWholes, foreseen.whole);
        }
    }
    // Struck out last, so that a withheld whole stays hidden even with all its pictures ready.
    for (const void* whole : list.Withheld()) {
        std::erase(_completeWholes, whole);
    }
}

// False for null too, as null is not put into the list; callers for whom a command without a whole
// is fine test for that first.
bool Renderer::IsComplete(const void* whole) const {
    return std::ranges::find(_completeWholes, whole) != _completeWholes.end();
}

void Renderer::BuildBatches(const DrawList& list) {
    FindCompleteWholes(list);
    // What this frame works out goes into the emptied tables, and the last frame's are kept to
    // look things up in. An entry that goes unused for a whole frame is thereby forgotten.
    std::swap(_shownBefore, _shownNow);
    _shownNow.Clear();
    std::swap(_cutsBefore, _cutsNow);
    _cutsNow.Clear();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _pieces.clear();
    _parts.clear();
    _spans.clear();
    _covers.clear();
    _heldBatches = 0;
    _heldPieces = 0;
    _splitBatch = false;
    const std::span<const DrawList::Command> commands = list.Commands();
    // Every picture is looked up, hidden or not, so that what lies under a full-screen picture stays ready for when
    // it shows again.
    _placements.clear();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const DrawList::Command& command = commands[index];
        const TextureCache::Placement* placement = _textures.Find(command.sprite, _levels[index]);
        const bool shown = placement != nullptr && (command.whole == nullptr || IsComplete(command.whole));
        // Null marks a command that is not drawn and keeps `_placements` in step with the
        // commands.
        _placements.push_back(shown ? placement : nullptr);
    }
    // Commands before this one lie wholly under an opaque picture, so they get no batches.
    const std::size_t first = _wholeFramesOnly ? 0 : FirstUncovered(list);
    std::size_t held = list.HoldKey() != 0 ? list.HeldCommands() : 0;
    // A screen held beneath a window that is itself hidden is not held: once uncovered, it is live until its mark has
    // stood still again.
    if (held <= first) {
        held = 0;
    }
    _holdKey = held > 0 ? list.HoldKey() : 0;
    // Notes where the held part ends, in batches and in pieces. The split makes the next piece
    // open a new batch even if it would fit the last one, as a batch lying across the mark could
    // be neither left out nor drawn above the held picture.
    const auto markHeld = [&] {
        _heldBatches = _batches.size();
        _heldPieces = _pieces.size();
        _splitBatch = true;
    };
    for (std::size_t index = first; index < commands.size(); ++index) {
        if (index == held && held > 0) {
            markHeld();
        }
        if (const TextureCache::Placement* placement = _placements[index]) {
            Append(list, commands[index], *placement);
        }
    }
    // With every command held, the loop ends before it reaches the mark.
    if (held == commands.size() && held > 0) {
        markHeld();
    }
}

// Searches from the top down and stops at the last command that hides the screen. Command 0 is not
// tested, since drawing starts there anyway.
std::size_t Renderer::FirstUncovered(const DrawList& list) const {
    const std::span<const DrawList::Command> commands = list.Commands();
    for (std::size_t index = commands.size(); index-- > 1;) {
        if (CoversScreen(list, commands[index], _placements[index])) {
            return index;
        }
    }
    return 0;
}

// Tells whether a command hides everything beneath it. Each test may refuse a picture that does
// cover the screen, which costs some drawing; accepting one that does not would leave stale or
// missing pixels, so doubtful cases return false.
bool Renderer::CoversScreen(const DrawList& list, const DrawList::Command& command,
                            const TextureCache::Placement* placement) const {
    constexpr float OnEdge = 1e-3F;
    constexpr double Shortfall = 1e-4;
    // The pixels at a small picture's edge may be a little clear, and it is drawn blended: they, the padding beyond
    // and the filtering's reach must lie off the screen.
    constexpr float EdgePixels = 3.0F;
    if (placement == nullptr || !(placement->opaque || placement->solid) || command.vertexCount != 4 ||
        command.indexCount != 6 || ClipBox(command.clip) != PixelBox{0, 0, _width, _height}) {
        return false;
    }
    const auto vertices = list.Vertices().subspan(command.firstVertex, command.vertexCount);
    // One vertex that is not fully opaque would let what lies beneath shine through.
    if (!std::ranges::all_of(vertices, [](const DrawList::Vertex& vertex) {
            return vertex.alpha == std::numeric_limits<std::uint8_t>::max();
        })) {
        return false;
    }
    std::array<Vec2, 4> corners{};
    std::ranges::transform(vertices, corners.begin(),
                           [&](const DrawList::Vertex& vertex) { return _toPixels.Apply(vertex.position); });
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    const Vec2 screen{static_cast<float>(_width), static_cast<float>(_height)};
    if (low.x > 0.0F || low.y > 0.0F || high.x < screen.x || high.y < screen.y) {
        return false;
    }
    // An upright quad, its two triangles filling its bounds: each corner at a corner of the bounds, and apart.
    const auto at = [&](Vec2 corner, Vec2 wanted) {
        return std::abs(corner.x - wanted.x) < OnEdge && std::abs(corner.y - wanted.y) < OnEdge;
    };
    // Each corner of the bounds must have a corner of the quad on it, which rules out turned and
    // slanted quads, whose bounds reach further than they do.
    for (const Vec2 wanted : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
        if (std::ranges::none_of(corners, [&](Vec2 corner) { return at(corner, wanted); })) {
            return false;
        }
    }
    const auto indices = list.Indices().subspan(command.firstIndex, command.indexCount);
    double area = 0.0;
    for (std::size_t index = 0; index < indices.size(); index += 3) {
        const Vec2 a = corners[indices[index]];
        const Vec2 b = corners[indices[index + 1]];
        const Vec2 c = corners[indices[index + 2]];
        area +=
            std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    // Corners in the right places do not prove that the triangles use them: with one triangle
    // fallen flat, the area is half of the bounds, far below the 0.9999 of them that is required.
    if (area < static_cast<double>(high.x - low.x) * (high.y - low.y) * (1.0 - Shortfall)) {
        return false;
    }
    if (placement->opaque) {
        return true;
    }
    // Where the screen's edges fall in the picture, which runs along each axis of the screen from the corner at its
    // low end to the one at its high end.
    for (const int axis : {0, 1}) {
        const auto along = [axis](Vec2 point) { return axis == 0 ? point.x : point.y; };
        std::optional<float> lowUv;
        std::optional<float> highUv;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const float uv = along(vertices[index].uv);
            // Each end of an axis is met by two corners. The first sets the texture coordinate for
            // that end, and the second must agree with it.
            std::optional<float>& end = std::abs(along(corners[index]) - along(low)) < OnEdge ? lowUv : highUv;
            // The picture must not be turned on the screen.
            if (end && std::abs(*end - uv) > OnEdge) {
                return false;
            }
            end = uv;
        }
        if (!lowUv || !highUv) {
            return false;
        }
        const float pixels = along(placement->pixels);
        const float span = along(high) - along(low);
        // Interpolates the texture coordinate at a screen position. A picture drawn from -20 to
        // 1940 on a screen 1920 wide has 20 / 1960 at the left edge: ten pixels in for a picture
        // 980 pixels wide, which will do, but one pixel for a picture 98 wide, which will not.
        const auto uvAt = [&](float pixel) { return *lowUv + (*highUv - *lowUv) * (pixel - along(low)) / span; };
        // Least and greatest are taken because a mirrored picture runs the other way. Both ends
        // get the same test, so it does not matter that these coordinates still count from the
        // bottom.
        const float first = std::min(uvAt(0.0F), uvAt(along(screen)));
        const float last = std::max(uvAt(0.0F), uvAt(along(screen)));
        if (pixels <= 0.0F || first * pixels < EdgePixels || (1.0F - last) * pixels < EdgePixels) {
            return false;
        }
    }
    return true;
}

// Turns one command into pieces: one for a picture in a single texture, or one for each tile that
// its triangles touch. Positions become pixels, and texture coordinates go from the picture's own
// 0 to 1 to their place in the texture.
void Renderer::Append(const DrawList& list, const DrawList::Command& command,
                      const TextureCache::Placement& placement) {
    const auto vertices = list.Vertices().subspan(command.firstVertex, command.vertexCount);
    const auto indices = list.Indices().subspan(command.firstIndex, command.indexCount);
    const bool opaque = placement.opaque && std::ranges::all_of(vertices, [](const DrawList::Vertex& vertex) {
                            return vertex.alpha == std::numeric_limits<std::uint8_t>::max();
                        });
    _piece.clear();
    _pieceIndices.clear();
    for (DrawList::Vertex vertex : vertices) {
        vertex.position = _toPixels.Apply(vertex.position);
        // From the top left, as texture coordinates are.
        vertex.uv = {std::clamp(vertex.uv.x, 0.0F, 1.0F), 1.0F - std::clamp(vertex.uv.y, 0.0F, 1.0F)};
        _piece.push_back(vertex);
    }
    if (placement.tiles.empty()) {
        for (DrawList::Vertex& vertex : _piece) {
            // With an origin of 0.5 and an extent of 0.25, a coordinate of 0.2 lands on 0.55. The
            // content's corners take the same path below, so that they can be compared with the
            // vertices.
            vertex.uv = placement.origin + placement.extent * vertex.uv;
        }
        _pieceIndices.assign(indices.begin(), indices.end());
        AppendPiece(command, placement.texture, placement.serial, opaque,
                    {placement.origin + placement.extent * placement.content.min,
                     placement.origin + placement.extent * placement.content.max});
        return;
    }
    // `_piece` is emptied and filled anew for each tile, so the uncut vertices need a copy of
    // their own.
    const std::vector<DrawList::Vertex> whole = _piece;
    for (const TextureCache::Placement::Tile& tile : placement.tiles) {
        _piece.clear();
        _pieceIndices.clear();
        for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
            ClipToTile({whole[indices[index]], whole[indices[index + 1]], whole[indices[index + 2]]}, tile.part);
        }
        if (_pieceIndices.empty()) {
            continue;
        }
        for (DrawList::Vertex& vertex : _piece) {
            // After the cut, coordinates still count across the whole picture, so the tile's
            // origin and extent say where the whole would lie in the tile's texture.
            vertex.uv = tile.origin + tile.extent * vertex.uv;
        }
        AppendPiece(
            command, tile.texture, placement.serial, opaque,
            {tile.origin + tile.extent * placement.content.min, tile.origin + tile.extent * placement.content.max});
    }
}

// Adds the part of the triangle that lies on the tile to `_piece` and `_pieceIndices`, or nothing
// when they do not meet. The cut goes by texture coordinates, and the corners it makes get
// positions and colours to match, so neighbouring tiles join where the uncut triangle ran through.
void Renderer::ClipToTile(const std::array<DrawList::Vertex, 3>& triangle, const Rect& part) {
    _polygon.assign(triangle.begin(), triangle.end());
    // Where the edge from one corner to the next crosses a line of the tile, all that a corner holds is interpolated.
    const auto between = [](const DrawList::Vertex& from, const DrawList::Vertex& to, float share) {
        const auto mix = [share](float a, float b) { return a + (b - a) * share; };
        const auto mixByte = [&](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(mix(static_cast<float>(a), static_cast<float>(b))));
        };
        return DrawList::Vertex{{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
                                {mix(from.uv.x, to.uv.x), mix(from.uv.y, to.uv.y)},
                                mixByte(from.red, to.red),
                                mixByte(from.green, to.green),
                                mixByte(from.blue, to.blue),
                                mixByte(from.alpha, to.alpha)};
    };
    const auto clip = [&](auto coordinate, float limit, bool below) {
        _clipped.clear();
        const auto inside = [&](const DrawList::Vertex& vertex) {
            return below ? coordinate(vertex) <= limit : coordinate(vertex) >= limit;
        };
        for (std::size_t corner = 0; corner < _polygon.size(); ++corner) {
            const DrawList::Vertex& from = _polygon[corner];
            const DrawList::Vertex& to = _polygon[(corner + 1) % _polygon.size()];
            if (inside(from) != inside(to)) {
                _clipped.push_back(between(from, to, (limit - coordinate(from)) / (coordinate(to) - coordinate(from))));
            }
            if (inside(to)) {
                _clipped.push_back(to);
            }
        }
        std::swap(_polygon, _clipped);
    };
    const auto u = [](const DrawList::Vertex& vertex) { return vertex.uv.x; };
    const auto v = [](const DrawList::Vertex& vertex) { return vertex.uv.y; };
    clip(u, part.min.x, false);
    clip(u, part.max.x, true);
    clip(v, part.min.y, false);
    clip(v, part.max.y, true);
    if (_polygon.size() < 3) {
        return;
    }
    // Earlier triangles may have put vertices into the piece already, so the indices start behind
    // them.
    const auto first = static_cast<std::uint32_t>(_piece.size());
    _piece.insert(_piece.end(), _polygon.begin(), _polygon.end());
    // A fan from the first corner, which suits a convex outline: five corners give the triangles 0
    // 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t corner = 1; corner + 1 < _polygon.size(); ++corner) {
        _pieceIndices.insert(_pieceIndices.end(), {first, first + corner, first + corner + 1});
    }
}

// Moves `_piece` and `_pieceIndices` to the end of the frame's arrays and records what later steps
// need: the batch to draw, the box in which the piece shows, a fingerprint for comparing frames,
// and spans for drawing a part of the screen.
void Renderer::AppendPiece(const DrawList::Command& command, SDL_Texture* texture, std::uint64_t serial, bool opaque,
                           const Rect& content) {
    // The exchange stands first so that it runs every time and the mark splits once. A piece may
    // join the last batch alone, even if an earlier one would match, because pieces must be
    // painted in the order of their commands.
    if (std::exchange(_splitBatch, false) || _batches.empty() || _batches.back().texture != texture ||
        _batches.back().clip != command.clip || _batches.back().opaque != opaque) {
        _batches.push_back(
            {texture, command.clip, opaque, _vertices.size(), 0, _indices.size(), 0, {}, _spans.size(), 0});
    }
    Batch& batch = _batches.back();
    for (const std::uint32_t index : _pieceIndices) {
        // Vertices already in the batch shift the piece's indices: behind four of them, 0 1 2
        // become 4 5 6. The batch's count must therefore grow after this loop and not before.
        _indices.push_back(static_cast<std::uint32_t>(batch.vertexCount + index));
    }
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = -low;
    const std::size_t firstVertex = _vertices.size();
    for (const DrawList::Vertex& vertex : _piece) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        _vertices.push_back(vertex);
    }
    const std::size_t firstIndex = _indices.size() - _pieceIndices.size();
    batch.vertexCount += _piece.size();
    batch.indexCount += _pieceIndices.size();

    const PixelBox clip = ClipBox(command.clip);
    // A pixel that the picture touches at all, and the one beyond for the filtering.
    const auto touched = [&](Vec2 least, Vec2 most) {
        // A picture from 10.3 to 20.6 gives 9 to 22 along that axis.
        return PixelBox{static_cast<int>(std::floor(least.x)) - 1, static_cast<int>(std::floor(least.y)) - 1,
                        static_cast<int>(std::ceil(most.x)) + 1, static_cast<int>(std::ceil(most.y)) + 1}
            .Intersection(clip);
    };
    // Where the picture is clear it changes nothing, so the piece shows only where its triangles meet the rest. A
    // piece of many triangles tells this for each of its parts, and shows where they show together.
    constexpr std::size_t PartIndices = 3 * TrianglesInAPart;
    // A quad's two triangles are compared as one; from three triangles on, the piece is split.
    // Five triangles make parts of 6, 6 and 3 indices.
    const bool inParts = _pieceIndices.size() > PartIndices;
    // When every corner lies within the content, so does everything between them, and the cutting
    // in ShownOf can be skipped.
    const bool allShown =
        std::ranges::all_of(_piece, [&](const DrawList::Vertex& vertex) { return content.Contains(vertex.uv); });
    const auto shownBox = [&](const Extent& extent) {
        // An extent that nothing has widened has its low end above its high end and gives an empty
        // box.
        return extent.low.x <= extent.high.x ? touched(extent.low, extent.high) : PixelBox{};
    };
    // What the whole piece and each of its parts have in common. The serial stands beside the
    // texture, whose address alone would not tell two pictures in it apart.
    Fingerprint header;
    header.Add(reinterpret_cast<std::uintptr_t>(texture));
    header.Add(serial);
    header.Add(std::uint64_t{opaque});
    Fingerprint fingerprint = header;
    fingerprint.Add(_piece.data(), _piece.size() * sizeof(DrawList::Vertex));
    fingerprint.Add(_pieceIndices.data(), _pieceIndices.size() * sizeof(std::uint32_t));
    // ShownOf appends to this list, and the parts below find their extents in it by number.
    _partsShown.clear();
    const Extent shown = allShown ? Extent{low, high} : ShownOf(fingerprint.value, content, inParts);
    DrawnPiece piece{0, shownBox(shown)};
    batch.bounds = batch.bounds.Union(piece.bounds);
    if (opaque) {
        // Reads the vertices and indices just appended, so it cannot come before them.
        NoteCover(firstIndex, low, high, clip);
    }
    // The box goes in after ShownOf has used the fingerprint as a key, since the box is its
    // result. It carries the clip, so a piece whose clip moves counts as changed though its
    // vertices stand still.
    fingerprint.Add(std::bit_cast<std::uint64_t>(std::array{piece.bounds.x0, piece.bounds.y0}));
    fingerprint.Add(std::bit_cast<std::uint64_t>(std::array{piece.bounds.x1, piece.bounds.y1}));
    piece.fingerprint = fingerprint.value;
    // A piece of many triangles, such as a bent limb, tells which of its strips changed, each of a few triangles.
    if (inParts) {
        piece.firstPart = static_cast<std::uint32_t>(_parts.size());
        for (std::size_t start = 0; start < _pieceIndices.size(); start += PartIndices) {
            const std::size_t end = std::min(start + PartIndices, _pieceIndices.size());
            Fingerprint part = header;
            Vec2 least{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            Vec2 most = -least;
            for (std::size_t at = start; at < end; ++at) {
                const DrawList::Vertex& corner = _piece[_pieceIndices[at]];
                least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
                most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
                // Corners are mixed in by content, in the order of the triangles, so a part's
                // fingerprint does not depend on how the piece numbers its vertices.
                part.Add(&corner, sizeof(corner));
            }
            _parts.push_back(
                {part.value, allShown ? touched(least, most) : shownBox(_partsShown[start / PartIndices])});
        }
        piece.partCount = static_cast<std::uint32_t>(_parts.size() - piece.firstPart);
        // Each strip gets a span with its own indices but the vertices of the whole piece, as
        // strips share corners.
        for (std::size_t start = 0, part = piece.firstPart; start < _pieceIndices.size();
             start += PartIndices, ++part) {
            _spans.push_back({firstIndex + start, std::min(PartIndices, _pieceIndices.size() - start), firstVertex,
                              _piece.size(), _parts[part].bounds});
        }
    } else {
        _spans.push_back({firstIndex, _pieceIndices.size(), firstVertex, _piece.size(), piece.bounds});
    }
    // The batch's spans lie side by side, so their count follows from where the first one is.
    _batches.back().spanCount = _spans.size() - _batches.back().firstSpan;
    _pieces.push_back(piece);
}

// Finds which part of the piece is not clear, leaving the extents of its strips in `_partsShown`
// if it is in parts. It tries the cheapest way first: the last frame's result for the same
// vertices, then a known cut applied to new positions, and at last cutting each triangle afresh.
Renderer::Extent Renderer::ShownOf(std::uint64_t fingerprint, const Rect& content, bool inParts) {
    Fingerprint key;
    key.Add(fingerprint);
    key.Add(std::bit_cast<std::uint64_t>(content.min));
    key.Add(std::bit_cast<std::uint64_t>(content.max));
    if (const ShownPieces::Entry* before = _shownBefore.Find(key.value)) {
        const auto parts = _shownBefore.Parts(*before);
        _partsShown.assign(parts.begin(), parts.end());
        // Carried over, so that the next frame finds it again.
        _shownNow.Add(key.value, before->shown, _partsShown);
        return before->shown;
    }
    // The cut of each triangle depends on its texture coordinates alone, which a piece moved or bent keeps.
    Fingerprint cutKey;
    for (const DrawList::Vertex& vertex : _piece) {
        cutKey.Add(std::bit_cast<std::uint64_t>(vertex.uv));
    }
    cutKey.Add(_pieceIndices.data(), _pieceIndices.size() * sizeof(std::uint32_t));
    cutKey.Add(std::bit_cast<std::uint64_t>(content.min));
    cutKey.Add(std::bit_cast<std::uint64_t>(content.max));
    const std::size_t triangles = _pieceIndices.size() / 3;
    const auto corners = [&](std::size_t triangle, auto of) {
        const std::uint32_t* corner = &_pieceIndices[3 * triangle];
        return std::array{of(_piece[corner[0]]), of(_piece[corner[1]]), of(_piece[corner[2]])};
    };
    // This frame's cuts come first, as the same sprite may be drawn several times in a frame. One
    // from the last frame is copied over and thereby lives on.
    const PieceCuts::Entry* cut = _cutsNow.Find(cutKey.value);
    if (cut == nullptr) {
        if (const PieceCuts::Entry* before = _cutsBefore.Find(cutKey.value)) {
            cut = &_cutsNow.Add(cutKey.value, _cutsBefore.Steps(*before), _cutsBefore.Triangles(*before));
        }
    }
    // These spans and `cut` point into the storage of `_cutsNow`, so nothing may be added to it
    // while they are in use; the call to Add below runs only without a known cut.
    const std::span<const CutStep> steps = cut != nullptr ? _cutsNow.Steps(*cut) : std::span<const CutStep>();
    const std::span<const std::uint8_t> stepsPerTriangle =
        cut != nullptr ? _cutsNow.Triangles(*cut) : std::span<const std::uint8_t>();
    _cutSteps.clear();
    _cutTriangles.clear();
    Extent shown;
    // A piece that is not in parts is handled as a single part of all its triangles.
    const std::size_t perPart = inParts ? TrianglesInAPart : triangles;
    std::size_t step = 0;
    for (std::size_t start = 0; start < triangles; start += perPart) {
        Extent part;
        for (std::size_t triangle = start; triangle < std::min(start + perPart, triangles); ++triangle) {
            if (cut != nullptr) {
                // The steps of all triangles lie in one row, and this count says how many belong
                // to the next.
                const std::size_t count = stepsPerTriangle[triangle];
                Widen(corners(triangle, [](const DrawList::Vertex& vertex) { return vertex.position; }),
                      steps.subspan(step, count), part.low, part.high);
                step += count;
            } else {
                const std::size_t first = _cutSteps.size();
                CutAlong(corners(triangle, [](const DrawList::Vertex& vertex) { return vertex; }), content, _cutSteps,
                         part.low, part.high);
                // Fits a byte with room to spare: a triangle has at most 8 crossings and 7 kept
                // corners.
                _cutTriangles.push_back(static_cast<std::uint8_t>(_cutSteps.size() - first));
            }
        }
        shown.low = {std::min(shown.low.x, part.low.x), std::min(shown.low.y, part.low.y)};
        shown.high = {std::max(shown.high.x, part.high.x), std::max(shown.high.y, part.high.y)};
        if (inParts) {
            _partsShown.push_back(part);
        }
    }
    if (cut == nullptr) {
        _cutsNow.Add(cutKey.value, _cutSteps, _cutTriangles);
    }
    _shownNow.Add(key.value, shown, _partsShown);
    return shown;
}

// Looks the key up by open addressing: it starts at a slot drawn from the key and moves on until
// the key or an empty slot turns up. A slot holds an entry's number plus one, so 0 means empty.
// The table is kept at least half empty, which is what ends the loop for a key that is missing.
template <class Entry>
const Entry* Renderer::FingerprintSlots::Find(std::span<const Entry> entries, std::uint64_t key) const {
    if (_slots.empty()) {
        return nullptr;
    }
    // The size is 256 doubled any number of times, so the mask does the work of a remainder.
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = (key ^ (key >> 32U)) & mask;; slot = (slot + 1) & mask) {
        if (_slots[slot] == 0) {
            return nullptr;
        }
        if (const Entry& entry = entries[_slots[slot] - 1]; entry.key == key) {
            return &entry;
        }
    }
}

// To be called after each entry is appended, with all entries. The table grows once they outnumber
// half its slots: the first entry makes 256 slots, and the 129th makes 512, as 2 * 129 = 258 is
// more than 256. Growing places every entry anew, the latest included, since slots depend on the
// size.
template <class Entry>
void Renderer::FingerprintSlots::Added(std::span<const Entry> entries) {
    constexpr std::size_t FewestSlots = 256;
    if (2 * entries.size() > _slots.size()) {
        _slots.assign(std::max(FewestSlots, 2 * _slots.size()), 0);
        for (std::uint32_t entry = 0; entry < entries.size(); ++entry) {
            Place(entries[entry].key, entry);
        }
    } else {
        Place(entries.back().key, static_cast<std::uint32_t>(entries.size() - 1));
    }
}

// Does not look for a key that is there already: a second entry with the same key lands in a later
// slot, and Find returns the first. There must be a free slot, which Added sees to.
void Renderer::FingerprintSlots::Place(std::uint64_t key, std::uint32_t entry) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = (key ^ (key >> 32U)) & mask;
    while (_slots[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    _slots[slot] = entry + 1;
}

void Renderer::PieceCuts::Clear() {
    _entries.clear();
    _steps.clear();
    _triangles.clear();
    _slots.Clear();
}

const Renderer::PieceCuts::Entry* Renderer::PieceCuts::Find(std::uint64_t key) const {
    return _slots.Find(std::span<const Entry>(_entries), key);
}

// Entries hold offsets and not pointers, as the arrays may move when they grow. The returned
// reference is good until the next Add, and the spans passed in must not lie in this table's own
// storage.
const Renderer::PieceCuts::Entry& Renderer::PieceCuts::Add(std::uint64_t key, std::span<const CutStep> steps,
                                                           std::span<const std::uint8_t> triangles) {
    _entries.push_back({key, static_cast<std::uint32_t>(_steps.size()), static_cast<std::uint32_t>(steps.size()),
                        static_cast<std::uint32_t>(_triangles.size()), static_cast<std::uint32_t>(triangles.size())});
    _steps.insert(_steps.end(), steps.begin(), steps.end());
    _triangles.insert(_triangles.end(), triangles.begin(), triangles.end());
    _slots.Added(std::span<const Entry>(_entries));
    return _entries.back();
}

void Renderer::ShownPieces::Clear() {
    _entries.clear();
    _parts.clear();
    _slots.Clear();
}

const Renderer::ShownPieces::Entry* Renderer::ShownPieces::Find(std::uint64_t key) const {
    return _slots.Find(std::span<const Entry>(_entries), key);
}

// The strips' extents go to the end of one shared array, and the entry keeps where they start and
// how many there are. A piece that is not in parts stores none.
void Renderer::ShownPieces::Add(std::uint64_t key, const Extent& shown, std::span<const Extent> parts) {
    _entries.push_back(
        {key, shown, static_cast<std::uint32_t>(_parts.size()), static_cast<std::uint32_t>(parts.size())});
    _parts.insert(_parts.end(), parts.begin(), parts.end());
    _slots.Added(std::span<const Entry>(_entries));
}

// Records the rectangle that an opaque piece hides, so that DrawBatches need not paint the night
// there. A piece that does not surely fill its rectangle is passed over, which costs some painting
// but shows nothing wrong.
void Renderer::NoteCover(std::size_t firstIndex, Vec2 low, Vec2 high, const PixelBox& clip) {
    // The piece fills its rectangle when every corner lies on the rectangle's edge and its triangles add up to it.
    constexpr float OnEdge = 1e-3F;
    constexpr double Shortfall = 1e-4;
    const Batch& batch = _batches.back();
    double area = 0.0;
    // From the piece's first index to the end, as it was the last to be appended; its indices
    // count from the batch's first vertex.
    for (std::size_t index = firstIndex; index + 2 < _indices.size(); index += 3) {
        const auto corner = [&](std::size_t at) { return _vertices[batch.firstVertex + _indices[at]].position; };
        const Vec2 a = corner(index);
        const Vec2 b = corner(index + 1);
        const Vec2 c = corner(index + 2);
        area +=
            std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(c.x - a.x) * (b.y - a.y)) / 2.0;
    }
    const auto onEdge = [&](const DrawList::Vertex& vertex) {
        const Vec2 at = vertex.position;
        return std::abs(at.x - low.x) < OnEdge || std::abs(at.x - high.x) < OnEdge || std::abs(at.y - low.y) < OnEdge ||
               std::abs(at.y - high.y) < OnEdge;
    };
    const double spanned = static_cast<double>(high.x - low.x) * (high.y - low.y);
    // A piece without width or height covers nothing, and it would pass the comparison of areas,
    // as 0 is not less than 0.
    if (spanned <= 0.0 || area < spanned * (1.0 - Shortfall) || !std::ranges::all_of(_piece, onEdge)) {
        return;
    }
    // Only the pixels whose centres the piece surely covers.
    const PixelBox covered{static_cast<int>(std::ceil(low.x)), static_cast<int>(std::ceil(low.y)),
                           static_cast<int>(std::floor(high.x)), static_cast<int>(std::floor(high.y))};
    if (const PixelBox box = covered.Intersection(clip); !box.IsEmpty()) {
        // The batch's number lets DrawBatches tell whether the cover is among the batches it
        // draws.
        _covers.push_back({box, _batches.size() - 1});
    }
}

// The clip in whole pixels, kept within the screen; without a clip, the whole screen. An area
// beside the screen gives an empty box.
PixelBox Renderer::ClipBox(const std::optional<Rect>& clip) const {
    if (!clip) {
        return {0, 0, _width, _height};
    }
    const Rect area = _toPixels.Bounds(*clip);
    // Rounded to the nearest pixel, so that two clips sharing an edge share it on the screen too:
    // an edge at 99.6 ends one at 100 and starts the other there, with neither gap nor overlap.
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return PixelBox{whole(area.min.x), whole(area.min.y), whole(area.max.x), whole(area.max.y)}.Intersection(
        {0, 0, _width, _height});
}

}  // namespace hollyfen
