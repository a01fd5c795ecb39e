#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/math/Affine.h"
#include "core/math/Color.h"
#include "core/math/Rect.h"
#include "core/math/Vec2.h"
#include "engine/draw/Sprite.h"

namespace hollyfen {

/// How a sprite's colours reach the screen.
struct Paint {
    Color color{1.0F, 1.0F, 1.0F, 1.0F};
    bool grey = false;
    /// Adds light to what lies behind instead of covering it.
    bool additive = false;
    /// How much of the picture is added on top of itself: 0 none, 1 twice as bright.
    float brightness = 0.0F;
};

/// A corner of a mesh. `uv` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
struct MeshPoint {
    Vec2 position;
    Vec2 uv;
    Color shade{1.0F, 1.0F, 1.0F, 1.0F};
};

/// One frame as textured triangles in world space, back to front. Filling it touches no pixels and no device.
/// Wherever it takes a sprite, the empty one draws plain colour.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied, so that added light (alpha 0) and covering paint share one batch.
        std::uint8_t red, green, blue, alpha;
    };

    /// A run of triangles that show one sprite.
    struct Command {
        Sprite sprite;
        /// World units to one unit of the sprite, which decides how finely it is rasterised.
        float magnification;
        std::optional<Rect> clip;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        /// What this is a part of, if that must not show with holes.
        const void* whole = nullptr;
    };

    /// A picture that a thing of several parts does not show now but may show soon, such as a chest's lid that shows
    /// once it opens, and how finely it would be drawn.
    struct Foreseen {
        Sprite sprite;
        float magnification;
        const void* whole;
    };

    /// The two triangles of four corners given in order round a quad.
    static constexpr std::array<std::uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

    /// Empties the list for a frame that shows `view`. Whatever falls outside is dropped as it is added.
    void Reset(const Rect& view);

    /// Limits all that is added from now on to a world rectangle.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    /// The whole sprite stretched over a local rectangle.
    void Quad(Sprite sprite, const Affine& world, const Rect& rect, const Paint& paint);

    /// Whether anything drawn within a local rectangle would fall outside the view or the clip, and so be dropped: a
    /// thing far out of sight, such as the rows of a long list, skips making its vertices.
    bool Misses(const Affine& world, const Rect& rect) const;

    /// The part `uv` of the sprite stretched over a local rectangle.
    void Quad(Sprite sprite, const Affine& world, const Rect& rect, const Rect& uv, const Paint& paint);

    /// Triangles in local space, where one unit of the sprite covers about `spriteScale` units.
    void Mesh(Sprite sprite, const Affine& world, std::span<const MeshPoint> points,
              std::span<const std::uint16_t> indices, const Paint& paint, Vec2 spriteScale = {1.0F, 1.0F});

    /// Makes the commands from `first` on the parts of one thing, known from frame to frame by the address `whole`.
    /// It first appears when all of its pictures are there; from then on a frame is late rather than go without one.
    /// A command that is a part of another thing already, such as a figure in a window, stays that thing's.
    void KeepTogether(std::size_t first, const void* whole);

    /// Keeps a thing kept together from showing in this frame, though its pictures are asked for as ever: it waits for
    /// something besides them, such as a figure still being made. Meant for a thing that has not appeared yet.
    void Withhold(const void* whole) { _withheld.push_back(whole); }
    std::span<const void* const> Withheld() const { return _withheld; }

    /// Asks for the picture that the part of `whole` would show stretched over a local rectangle, without drawing it,
    /// however faded or far out of sight it is now: the thing first appears once this picture is there too, so that it
    /// never waits for it later.
    void Foresee(Sprite sprite, const Affine& world, const Rect& rect, const Paint& paint, const void* whole);

    /// Marks all that has been added so far as standing still beneath what follows, such as a screen under a window's
    /// dim: the renderer may keep it as one picture, taken when the mark has had the same `key` for two frames, and
    /// draw that picture until the mark moves, changes its key or goes.
    void HoldBeneath(std::uint64_t key);
    /// The commands that stand still, and the mark's key; 0 when nothing is held.
    std::size_t HeldCommands() const { return _heldCommands; }
    std::uint64_t HoldKey() const { return _holdKey; }

    const Rect& View() const { return _view; }
    std::span<const Command> Commands() const { return _commands; }
    std::span<const Foreseen> ForeseenPictures() const { return _foreseen; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    /// Each counts from the first vertex of its command.
    std::span<const std::uint16_t> Indices() const { return _indices; }

private:
    void Append(Sprite sprite, const Affine& world, std::span<const MeshPoint> points,
                std::span<const std::uint16_t> indices, Color color, bool additive, float magnification);

    Rect _view;
    std::optional<Rect> _clip;
    std::vector<Command> _commands;
    std::vector<Foreseen> _foreseen;
    std::vector<const void*> _withheld;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::size_t _heldCommands = 0;
    std::uint64_t _holdKey = 0;
};

}  // namespace hollyfen
