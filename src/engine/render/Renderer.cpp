#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

/// Room for three backdrops of a 1920x1080 screen beside the atlas.
constexpr std::size_t LargePictureBudget = 48U << 20U;
constexpr SDL_Color NightPlum{0x1D, 0x0F, 0x33, 0xFF};
constexpr int PixelBytes = sizeof(Bitmap::Pixel);

}  // namespace

Renderer::Renderer(SDL_Renderer& device) : _device(device), _textures(device, LargePictureBudget) {}

void Renderer::Draw(const DrawList& list, Time frameStart) {
    Prepare(list, frameStart);
    Submit();
}

void Renderer::Prepare(const DrawList& list, Time frameStart) {
    RequestPictures(list, frameStart);
    _textures.Collect();
    BuildBatches(list);
}

void Renderer::Submit() {
    ApplyClip(std::nullopt);
    SDL_SetRenderDrawColor(&_device, NightPlum.r, NightPlum.g, NightPlum.b, NightPlum.a);
    SDL_RenderClear(&_device);
    constexpr int Stride = sizeof(DrawList::Vertex);
    for (const Batch& batch : _batches) {
        ApplyClip(batch.clip);
        // The device checks every vertex that it is given, so each batch gets its own only.
        const DrawList::Vertex& first = _vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(&_device, batch.texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.red), Stride, &first.uv.x, Stride,
                              static_cast<int>(batch.vertexCount), &_indices[batch.firstIndex],
                              static_cast<int>(batch.indexCount), sizeof(std::uint32_t));
    }
}

void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Bitmap::Pixel pixel;
    SDL_RenderReadPixels(&_device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, PixelBytes);
}

void Renderer::Present() {
    SDL_RenderPresent(&_device);
}

Bitmap Renderer::Capture(const DrawList& list) {
    RequestPictures(list, std::chrono::steady_clock::now());
    _textures.CollectAll();
    BuildBatches(list);
    Submit();
    Bitmap frame(_width, _height);
    if (SDL_RenderReadPixels(&_device, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), _width * PixelBytes) < 0) {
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
    const Vec2 scale{static_cast<float>(_width) / view.Width(), -static_cast<float>(_height) / view.Height()};
    _toPixels = {{scale.x, 0.0F}, {0.0F, scale.y}, -Vec2{view.min.x, view.max.y} * scale};

    _textures.BeginFrame(scale.x, frameStart);
    _levels.clear();
    for (const DrawList::Command& command : list.Commands()) {
        _levels.push_back(_textures.Want(command.sprite, command.magnification, IsComplete(command.whole)));
    }
}

void Renderer::FindCompleteWholes(const DrawList& list) {
    _completeWholes.clear();
    for (const DrawList::Command& command : list.Commands()) {
        if (command.whole != nullptr && !IsComplete(command.whole)) {
            _completeWholes.push_back(command.whole);
        }
    }
    for (const DrawList::Command& command : list.Commands()) {
        if (command.whole != nullptr && _textures.IsToCome(command.sprite)) {
            std::erase(_completeWholes, command.whole);
        }
    }
}

bool Renderer::IsComplete(const void* whole) const {
    return std::ranges::find(_completeWholes, whole) != _completeWholes.end();
}

void Renderer::BuildBatches(const DrawList& list) {
    FindCompleteWholes(list);
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    auto level = _levels.begin();
    for (const DrawList::Command& command : list.Commands()) {
        const TextureCache::Placement* placement = _textures.Find(command.sprite, *level++);
        if (placement != nullptr && (command.whole == nullptr || IsComplete(command.whole))) {
            Append(list, command, *placement);
        }
    }
}

void Renderer::Append(const DrawList& list, const DrawList::Command& command,
                      const TextureCache::Placement& placement) {
    if (_batches.empty() || _batches.back().texture != placement.texture || _batches.back().clip != command.clip) {
        _batches.push_back({placement.texture, command.clip, _vertices.size(), 0, _indices.size(), 0});
    }
    Batch& batch = _batches.back();
    for (const std::uint16_t index : list.Indices().subspan(command.firstIndex, command.indexCount)) {
        _indices.push_back(static_cast<std::uint32_t>(batch.vertexCount + index));
    }
    for (DrawList::Vertex vertex : list.Vertices().subspan(command.firstVertex, command.vertexCount)) {
        const Vec2 fromTop{std::clamp(vertex.uv.x, 0.0F, 1.0F), 1.0F - std::clamp(vertex.uv.y, 0.0F, 1.0F)};
        vertex.position = _toPixels.Apply(vertex.position);
        vertex.uv = placement.origin + placement.extent * fromTop;
        _vertices.push_back(vertex);
    }
    batch.vertexCount += command.vertexCount;
    batch.indexCount += command.indexCount;
}

void Renderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(&_device, nullptr);
        return;
    }
    const Rect area = _toPixels.Bounds(*clip);
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const SDL_Rect rect{whole(area.min.x), whole(area.min.y), whole(area.max.x) - whole(area.min.x),
                        whole(area.max.y) - whole(area.min.y)};
    SDL_RenderSetClipRect(&_device, &rect);
}

}  // namespace hollyfen
