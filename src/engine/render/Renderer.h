#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hollyfen {

/// Puts draw lists on a window, in as few calls to the graphics device as their textures and clips allow.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& device);

    using Time = std::chrono::steady_clock::time_point;

    /// Draws with the pictures that are ready; the others follow within a few frames. The frame began at
    /// `frameStart`, and what it waits for new pictures is counted from then.
    void Draw(const DrawList& list, Time frameStart = std::chrono::steady_clock::now());
    /// The two halves of `Draw`: our work of making batches, and the device's of drawing them, which can be repeated.
    void Prepare(const DrawList& list, Time frameStart = std::chrono::steady_clock::now());
    void Submit();
    /// Blocks until the device has drawn all that it was given, for measurements.
    void Finish();
    void Present();

    /// Draws with every picture at its best, however long that takes, and reads the frame back.
    Bitmap Capture(const DrawList& list);
    /// As `Capture`, into a PNG file. Throws when it cannot be written.
    void SaveScreenshot(const DrawList& list, const std::filesystem::path& file);

    /// Of the last frame.
    std::size_t DrawCalls() const { return _batches.size(); }
    /// Whether the workers still owe pictures.
    bool IsRasterising() const { return _textures.IsRasterising(); }
    std::size_t TextureBytes() const { return _textures.Bytes(); }

private:
    struct Batch {
        SDL_Texture* texture;
        std::optional<Rect> clip;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };

    void RequestPictures(const DrawList& list, Time frameStart);
    void FindCompleteWholes(const DrawList& list);
    bool IsComplete(const void* whole) const;
    void BuildBatches(const DrawList& list);
    void Append(const DrawList& list, const DrawList::Command& command, const TextureCache::Placement& placement);
    void ApplyClip(const std::optional<Rect>& clip);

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
};

}  // namespace hollyfen
