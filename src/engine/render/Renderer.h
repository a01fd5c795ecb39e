#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"
#include "engine/render/Damage.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hollyfen {

/// Puts draw lists on a window, in as few calls to the graphics device as their textures and clips allow. A frame
/// is kept in a texture of its own, and only where the next one differs is it drawn again; a frame that differs
/// nowhere is not drawn at all.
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
    void Invalidate() { _frameValid = false; }
    /// Blocks until the device has drawn all that it was given, for measurements.
    void Finish();
    void Present();

    /// Draws with every picture at its best, however long that takes, and reads the frame back.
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
        int frames = 0;
        int skipped = 0;
        /// Of one screen.
        double screen = 0.0;
    };
    PixelCounts TakePixelCounts() { return std::exchange(_pixels, {}); }
    /// Whether the workers still owe pictures.
    bool IsRasterising() const { return _textures.IsRasterising(); }
    std::size_t TextureBytes() const { return _textures.Bytes(); }

private:
    struct Batch {
        SDL_Texture* texture;
        std::optional<Rect> clip;
        /// Drawn over what lies behind without blending: a picture without holes, in full colour.
        bool opaque;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
        PixelBox bounds;
    };

    void RequestPictures(const DrawList& list, Time frameStart);
    void FindCompleteWholes(const DrawList& list);
    bool IsComplete(const void* whole) const;
    void BuildBatches(const DrawList& list);
    void Append(const DrawList& list, const DrawList::Command& command, const TextureCache::Placement& placement);
    /// Adds to the piece being made the part of a triangle, in pixels and in the picture's coordinates from the top
    /// left, that falls within a tile's part of the picture.
    void ClipToTile(const std::array<DrawList::Vertex, 3>& triangle, const Rect& part);
    /// Adds the piece being made to the batches, in pixels and texture coordinates.
    void AppendPiece(const DrawList::Command& command, SDL_Texture* texture, std::uint64_t serial, bool opaque);
    PixelBox ClipBox(const std::optional<Rect>& clip) const;
    /// Draws the batches into `area`, over the background.
    void DrawBatches(const PixelBox& area, const std::optional<PixelBox>& limit);
    double PixelsOf(const Batch& batch, const PixelBox& area) const;
    void CountWholeFrame();
    bool HasFrameTexture();

    SDL_Renderer& _device;
    TextureCache _textures;
    int _width = 0;
    int _height = 0;
    Affine _toPixels;
    /// One for each command of the list.
    std::vector<int> _levels;
    /// The things of several parts that the last frame could show.
    std::vector<const void*> _completeWholes;
    /// In pixels and texture coordinates.
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    /// The vertices and indices of one piece while it is made, and of a triangle while it is clipped.
    std::vector<DrawList::Vertex> _piece;
    std::vector<std::uint32_t> _pieceIndices;
    std::vector<DrawList::Vertex> _polygon;
    std::vector<DrawList::Vertex> _clipped;
    /// What the frame being prepared draws, and what the frame in `_frame` shows.
    std::vector<DrawnPiece> _pieces;
    std::vector<DrawnPiece> _shown;
    /// The last frame drawn, which the next one is drawn over; none where the device has no such texture.
    SDL_Texture* _frame = nullptr;
    bool _frameTried = false;
    bool _frameValid = false;
    int _frameWidth = 0;
    int _frameHeight = 0;
    bool _countingPixels = false;
    bool _wholeFramesOnly = false;
    PixelCounts _pixels;
};

}  // namespace hollyfen
