#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"
#include "engine/render/Damage.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hollyfen {

/// A step of the cut of a triangle along the content of its picture, which its texture coordinates alone decide: it
/// makes a corner at `share` of the way from one corner to another, or, where `from` is `to`, keeps that corner as a
/// corner of what the triangle shows. The corners are the triangle's three and then those made, in order.
struct CutStep {
    std::uint8_t from, to;
    float share;
};

/// Puts draw lists on a window, in as few calls to the graphics device as their textures and clips allow. Only where a
/// frame differs from the last is it drawn again, on the screen itself where the device keeps the screen's pixels from
/// one frame to the next, or else on a kept frame that is then copied to the screen; a frame that differs nowhere is
/// not drawn at all. What a list holds still beneath a window's dim is drawn once into a picture of its own.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& device);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    using Time = std::chrono::steady_clock::time_point;

    /// Draws with the pictures that are ready; the others follow within a few frames. The frame began at
    /// `frameStart`, and what it waits for new pictures is counted from then. False when the frame is the same as the
    /// last one, which then needs no presenting.
    bool Draw(const DrawList& list, Time frameStart = std::chrono::steady_clock::now());
    /// The two halves of `Draw`: our work of making batches, and the device's of drawing them.
    void Prepare(const DrawList& list, Time frameStart = std::chrono::steady_clock::now());
    /// Draws what differs from the frame drawn last, and gives whether anything did.
    bool SubmitChanges();
    /// Draws the whole frame once more, as a measure of the device's work; it can be repeated.
    void Submit();
    /// The next frame is drawn whole, as when the window has been uncovered.
    void Invalidate() {
        _frameValid = false;
        _heldValid = false;
    }
    /// Blocks until the device has drawn all that it was given, for measurements.
    void Finish();
    /// Shows what has been drawn. Where changes are drawn on the screen itself and the window system can show a part
    /// of it, only the rectangles drawn again are shown.
    void Present();
    /// Whether presenting shows only the parts drawn again; known from the first presenting on.
    bool PresentsParts() const { return _copyPart != nullptr; }

    /// Draws with every picture at its best, however long that takes.
    void DrawAtBest(const DrawList& list);
    /// As `DrawAtBest`, and reads the frame back.
    Bitmap Capture(const DrawList& list);
    /// What the screen holds now, drawn but perhaps not yet presented.
    Bitmap ReadScreen();
    /// As `Capture`, into a PNG file. Throws when it cannot be written.
    void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

    /// Of the last frame.
    std::size_t DrawCalls() const { return _batches.size(); }

    /// Draws every frame whole, blending every picture, as a measure of what drawing only the changes saves.
    void DrawWholeFrames(bool whole) { _wholeFramesOnly = whole; }

    /// Counting the pixels costs a little, so it is done only when asked for.
    void CountPixels(bool count) { _countingPixels = count; }
    /// Pixels that the device has drawn since the counts were last taken, with blending and without: the pieces of
    /// the frames drawn again, and the copies of the frames to the screen.
    struct PixelCounts {
        double blended = 0.0;
        double opaque = 0.0;
        /// What drawing each of those frames whole would have cost, and the frames that were drawn.
        double wholeFrames = 0.0;
        /// The area of the rectangles that the frames drew again, and how many there were.
        double damaged = 0.0;
        int rectangles = 0;
        int frames = 0;
        int skipped = 0;
        /// Of one screen.
        double screen = 0.0;
    };
    PixelCounts TakePixelCounts() { return std::exchange(_pixels, {}); }
    /// Whether the workers still owe pictures.
    bool IsRasterising() const { return _textures.IsRasterising(); }
    /// How long frames have waited for the pictures of things that must appear whole, such as a figure's new part,
    /// since this was last asked.
    std::chrono::steady_clock::duration TakeWaitForWholes() { return _textures.TakeWaitForWholes(); }
    /// The textures of the pictures, and of the renderer's own frames.
    std::size_t TextureBytes() const;
    std::size_t TexturesMade() const { return _textures.TexturesMade(); }
    /// Whether the last frame drew what stands still beneath a window from the picture kept of it.
    bool IsHolding() const { return _holding; }

private:
    struct Batch {
        SDL_Texture* texture;
        std::optional<Rect> clip;
        /// Drawn over what lies behind without blending: a picture without holes, in full colour.
        bool opaque;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
        PixelBox bounds;
        /// Its spans among the frame's.
        std::size_t firstSpan, spanCount;
    };

    /// A piece of a batch, or a part of one, that a rectangle drawn again may leave out: its indices and vertices
    /// among the frame's, and where it shows.
    struct Span {
        std::size_t firstIndex, indexCount, firstVertex, vertexCount;
        PixelBox bounds;
    };

    /// The least and the most of the corners of what a piece, or a part of one, shows, in pixels; empty until widened.
    struct Extent {
        Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vec2 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    };

    /// Finds a frame's entries by the 64-bit fingerprint each begins with: each slot holds the index of an entry plus
    /// one, or none; the slots are as many as a power of two, at most half of them taken.
    class FingerprintSlots {
    public:
        void Clear() { std::ranges::fill(_slots, 0); }
        template <class Entry>
        const Entry* Find(std::span<const Entry> entries, std::uint64_t key) const;
        /// Takes in the last of the entries, just added.
        template <class Entry>
        void Added(std::span<const Entry> entries);

    private:
        void Place(std::uint64_t key, std::uint32_t entry);

        std::vector<std::uint32_t> _slots;
    };

    /// What the pieces of partly clear pictures showed in a frame, known by a fingerprint of each piece's vertices and
    /// of its picture's content, so that a piece drawn as it was in the frame before is not cut along the content's
    /// edges triangle by triangle again.
    class ShownPieces {
    public:
        struct Entry {
            std::uint64_t key;
            Extent shown;
            /// What its parts show, among the parts'.
            std::uint32_t firstPart, partCount;
        };

        void Clear();
        const Entry* Find(std::uint64_t key) const;
        void Add(std::uint64_t key, const Extent& shown, std::span<const Extent> parts);
        std::span<const Extent> Parts(const Entry& entry) const {
            return std::span(_parts).subspan(entry.firstPart, entry.partCount);
        }

    private:
        std::vector<Entry> _entries;
        std::vector<Extent> _parts;
        FingerprintSlots _slots;
    };

    /// How the triangles of the pieces of partly clear pictures are cut along the pictures' content, known by a
    /// fingerprint of their texture coordinates, their indices and the content: the cut depends on those alone, so a
    /// piece drawn elsewhere with the same picture, as the letters of a text are, or moved or bent, as a figure's limbs
    /// are as it breathes, is not cut again, and what it shows is where the same cut puts its new corners.
    class PieceCuts {
    public:
        struct Entry {
            std::uint64_t key;
            std::uint32_t firstStep, stepCount;
            /// How many of the steps are each triangle's.
            std::uint32_t firstTriangle, triangleCount;
        };

        void Clear();
        const Entry* Find(std::uint64_t key) const;
        const Entry& Add(std::uint64_t key, std::span<const CutStep> steps, std::span<const std::uint8_t> triangles);
        std::span<const CutStep> Steps(const Entry& entry) const {
            return std::span(_steps).subspan(entry.firstStep, entry.stepCount);
        }
        std::span<const std::uint8_t> Triangles(const Entry& entry) const {
            return std::span(_triangles).subspan(entry.firstTriangle, entry.triangleCount);
        }

    private:
        std::vector<Entry> _entries;
        std::vector<CutStep> _steps;
        std::vector<std::uint8_t> _triangles;
        FingerprintSlots _slots;
    };

    /// Where a picture without holes covers whatever lies behind it.
    struct Cover {
        PixelBox box;
        std::size_t batch;
    };

    void RequestPictures(const DrawList& list, Time frameStart);
    void FindCompleteWholes(const DrawList& list);
    bool IsComplete(const void* whole) const;
    void BuildBatches(const DrawList& list);
    /// The first command that can show: an opaque picture drawn over the whole screen at full colour, such as a
    /// window's backdrop, hides all before it, which are then not drawn at all.
    std::size_t FirstUncovered(const DrawList& list) const;
    bool CoversScreen(const DrawList& list, const DrawList::Command& command,
                      const TextureCache::Placement* placement) const;
    void Append(const DrawList& list, const DrawList::Command& command, const TextureCache::Placement& placement);
    /// Adds to the piece being made the part of a triangle, in pixels and in the picture's coordinates from the top
    /// left, that falls within a tile's part of the picture.
    void ClipToTile(const std::array<DrawList::Vertex, 3>& triangle, const Rect& part);
    /// Adds the piece being made to the batches, in pixels and texture coordinates. Outside `content`, in texture
    /// coordinates, the picture is clear.
    void AppendPiece(const DrawList::Command& command, SDL_Texture* texture, std::uint64_t serial, bool opaque,
                     const Rect& content);
    /// What the piece being made shows of a picture that is clear outside `content`, and each of its parts where
    /// it has them, into `_partsShown`: as the same piece showed in the last frame, if it was drawn there.
    Extent ShownOf(std::uint64_t fingerprint, const Rect& content, bool inParts);
    PixelBox ClipBox(const std::optional<Rect>& clip) const;
    /// Notes where a picture without holes fills the rectangle that it spans.
    void NoteCover(std::size_t firstIndex, Vec2 low, Vec2 high, const PixelBox& clip);
    /// Draws the batches from `first` to `end` into `area`: from the first over the background, from a later one over
    /// the picture held.
    void DrawBatches(const PixelBox& area, const std::optional<PixelBox>& limit, std::size_t first, std::size_t end);
    /// Whether the frame can be drawn over the last one, on the screen or on the kept frame.
    bool HasLastFrame();
    /// Whether what the screen shows is still there to draw over after it has been presented.
    bool ScreenKeepsItsPixels();
    /// Holds the screen beneath a window once its mark has stood still, drawing it into the held picture when due.
    void Hold();
    /// The pieces that the frame is compared by: what is held counts as one.
    void ComparedPieces();
    void ReleaseHeld();
    static double PixelsOf(const DrawList::Vertex* vertices, std::span<const std::uint32_t> indices,
                           const PixelBox& area);
    void CountWholeFrame();
    bool HasFrameTexture();
    /// Makes a target texture of the screen's size.
    SDL_Texture* CreateFrameTexture() const;
    /// Finds the window system's call that shows a part of the screen without swapping it.
    void FindPartialPresent();

    SDL_Renderer& _device;
    TextureCache _textures;
    int _width = 0;
    int _height = 0;
    Affine _toPixels;
    /// One for each command of the list; a placement only where the command can show.
    std::vector<int> _levels;
    std::vector<const TextureCache::Placement*> _placements;
    /// The things of several parts that the last frame could show, and those of the frame before it.
    std::vector<const void*> _completeWholes;
    std::vector<const void*> _shownWholes;
    /// In pixels and texture coordinates.
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    /// The vertices and indices of one piece while it is made, and of a triangle while it is clipped.
    std::vector<DrawList::Vertex> _piece;
    std::vector<std::uint32_t> _pieceIndices;
    std::vector<DrawList::Vertex> _polygon;
    std::vector<DrawList::Vertex> _clipped;
    /// What each part of the piece being made shows.
    std::vector<Extent> _partsShown;
    /// What the pieces of the last frame and of this one showed.
    ShownPieces _shownBefore;
    ShownPieces _shownNow;
    /// How the pieces of the last frame and of this one were cut, and the cut of the piece being made.
    PieceCuts _cutsBefore;
    PieceCuts _cutsNow;
    std::vector<CutStep> _cutSteps;
    std::vector<std::uint8_t> _cutTriangles;
    /// What the frame being prepared draws, and what the frame in `_frame` shows.
    std::vector<DrawnPiece> _pieces;
    std::vector<DrawnPiece> _shown;
    std::vector<DrawnPiece> _compared;
    /// The parts of the pieces of many triangles, of the frame being prepared and of the one shown.
    std::vector<DrawnPart> _parts;
    std::vector<DrawnPart> _shownParts;
    std::vector<Span> _spans;
    /// The indices of a batch's spans that a rectangle drawn again shows.
    std::vector<std::uint32_t> _shownIndices;
    std::vector<Cover> _covers;
    /// Whether the device keeps the screen's pixels after presenting; unknown until the first frame.
    std::optional<bool> _screenKeeps;
    /// The last frame drawn, which the next one is drawn over; none where the device has no such texture.
    SDL_Texture* _frame = nullptr;
    bool _frameTried = false;
    bool _frameValid = false;
    int _frameWidth = 0;
    int _frameHeight = 0;
    /// What stands still beneath a window's dim: its batches and pieces come first, and the picture of them.
    std::size_t _heldBatches = 0;
    std::size_t _heldPieces = 0;
    bool _splitBatch = false;
    std::uint64_t _holdKey = 0;
    std::uint64_t _lastHoldKey = 0;
    bool _holding = false;
    SDL_Texture* _held = nullptr;
    bool _heldValid = false;
    std::uint64_t _heldSerial = 0;
    Time _frameStart;
    Time _heldUsedAt;
    /// What the next presenting shows: the rectangles drawn again, or the whole screen.
    std::vector<PixelBox> _toPresent;
    bool _presentWhole = true;
    bool _presentLooked = false;
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    CopyPart _copyPart = nullptr;
    void* (*_currentDisplay)() = nullptr;
    unsigned long (*_currentDrawable)() = nullptr;
    bool _countingPixels = false;
    bool _wholeFramesOnly = false;
    PixelCounts _pixels;
};

}  // namespace hollyfen
