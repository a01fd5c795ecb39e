#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

constexpr int PreferredAtlasSide = 4096;
constexpr int LargestAtlasArea = 640 * 640;
/// Below this many pixels a picture is rasterised a level finer, which keeps it crisp between pixel centres.
constexpr float OversampledSide = 200.0F;
/// The part of a level by which a picture may be stretched before the next level is made.
constexpr float StretchTolerance = 0.2F;
/// A size that an animation only passes through is not worth a raster of its own.
constexpr int FramesUntilSettled = 6;
/// A large picture is first made this many levels coarser, which takes a sixteenth of the time.
constexpr int DraftLevels = 4;
/// How long a frame may spend on ordering new pictures, and how long on them altogether, rather than leave a hole.
constexpr auto OrderingPatience = 3ms;
constexpr auto Patience = 6ms;
/// Making a large texture takes most of a frame, so a frame that has already been busy leaves it to the next one,
/// unless it has been put off for this many frames.
constexpr auto TextureMakingStart = 2ms;
constexpr int LongestPutOff = 30;
/// A window's pictures go this long after it has closed, so that one opened again soon opens at once; its spare
/// textures go sooner, so that all are gone within a minute.
constexpr auto IdleLifetime = 40s;
constexpr auto SpareLifetime = 15s;
constexpr auto ReleaseInterval = 1s;
constexpr std::size_t MostSpares = 2;
/// A spare may be this much larger than the picture that it takes.
constexpr double SpareSlack = 1.3;

int AtlasSideFor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return std::min(PreferredAtlasSide, info.max_texture_width);
}

std::size_t BytesOf(int width, int height) {
    return static_cast<std::size_t>(width * height) * sizeof(Bitmap::Pixel);
}

/// Small pictures share the atlas; the others have a texture each.
bool BelongsInAtlas(const Bitmap& bitmap, int atlasSide) {
    return bitmap.width * bitmap.height <= LargestAtlasArea && bitmap.height <= atlasSide / 4;
}

SDL_Point SizeOf(SDL_Texture& texture) {
    SDL_Point size{};
    SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

/// Whether a texture can take a picture of that size without wasting much of itself.
bool CanTake(int textureWidth, int textureHeight, int width, int height) {
    return textureWidth >= width && textureHeight >= height &&
           static_cast<double>(textureWidth) * textureHeight <= SpareSlack * width * height;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::size_t budget)
    : _renderer(renderer),
      _budget(budget),
      _atlasSide(AtlasSideFor(renderer)),
      _atlas(CreateTexture(_atlasSide, _atlasSide)),
      _packer(_atlasSide) {
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    Store(_white, white.Padded());
}

void TextureCache::BeginFrame(float pixelsPerUnit, std::chrono::steady_clock::time_point start) {
    if (++_frame == 1) {
        _pixelsPerUnit = pixelsPerUnit;
    }
    _frameStart = start;
    _zoom = pixelsPerUnit / _pixelsPerUnit;
    if (start - _lastRelease >= ReleaseInterval) {
        _lastRelease = start;
        ReleaseIdle();
    }
}

int TextureCache::Want(Sprite sprite, float magnification, bool essential) {
    if (!sprite) {
        return 0;
    }
    const int level = LevelFor(sprite, magnification * _zoom);
    Levels& levels = _pictures[sprite.Source()];
    Raster& raster = levels[level];
    if (essential && raster.state != State::Ready && NearestReady(levels, level) == levels.end()) {
        _awaited.push_back(sprite);
    }
    const std::uint64_t idleFrames = _frame - std::exchange(raster.lastUsed, _frame);
    raster.usedAt = _frameStart;
    if (raster.state != State::Wanted || idleFrames == 0) {
        return level;
    }
    raster.framesWanted = idleFrames == 1 ? raster.framesWanted + 1 : 1;

    const auto standIn = NearestReady(levels, level);
    if (standIn != levels.end()) {
        standIn->second.lastUsed = _frame;
        standIn->second.usedAt = _frameStart;
    }
    // Gathering a job is main-thread work, so a window full of composed pictures is spread over several frames.
    if (!essential && std::chrono::steady_clock::now() > _frameStart + OrderingPatience) {
        return level;
    }
    if (standIn == levels.end()) {
        const Vec2 pixels = sprite.Size() * ScaleOf(sprite, level);
        const bool slow = pixels.x * pixels.y > LargestAtlasArea;
        if (slow) {
            Order(sprite, level - DraftLevels, true);
        }
        Order(sprite, level, !slow);
    } else if (standIn->first < level || raster.framesWanted >= FramesUntilSettled) {
        Order(sprite, level, false);
    }
    return level;
}

void TextureCache::WaitForEssentials() {
    const auto count = [](const Levels& levels, State state) {
        return std::ranges::count(levels | std::views::values | std::views::transform(&Raster::state), state);
    };
    for (const Sprite sprite : std::exchange(_awaited, {})) {
        const Levels& levels = _pictures[sprite.Source()];
        while (count(levels, State::Ready) == 0 && count(levels, State::Ordered) > 0) {
            if (auto result = _pool.Take(std::chrono::steady_clock::now() + 1s)) {
                Receive(std::move(*result));
            }
        }
        if (count(levels, State::Ready) == 0) {
            FinishUploads(sprite.Source());
        }
    }
}

void TextureCache::Collect() {
    WaitForEssentials();
    AdvanceUploads();
    const auto deadline = _frameStart + Patience;
    while (auto result = _pool.Take(_urgent > 0 ? deadline : _frameStart)) {
        Receive(std::move(*result));
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
    }
}

void TextureCache::CollectAll() {
    for (auto& [source, levels] : _pictures) {
        for (auto& [level, raster] : levels) {
            if (raster.lastUsed == _frame) {
                Order(Sprite(source), level, false);
            }
        }
    }
    while (_ordered > static_cast<int>(_uploads.size())) {
        if (auto result = _pool.Take(std::chrono::steady_clock::now() + 1s)) {
            Receive(std::move(*result));
        }
    }
    for (; !_uploads.empty(); _uploads.pop_front()) {
        Finish(_uploads.front());
    }
}

const TextureCache::Placement* TextureCache::Find(Sprite sprite, int level) {
    if (!sprite) {
        return &_white.placement;
    }
    Levels& levels = _pictures[sprite.Source()];
    const auto best = NearestReady(levels, level);
    if (best == levels.end()) {
        return nullptr;
    }
    best->second.lastUsed = _frame;
    best->second.usedAt = _frameStart;
    return &best->second.placement;
}

bool TextureCache::IsToCome(Sprite sprite) {
    const auto isDone = [](const auto& level) {
        return level.second.state == State::Ready || level.second.state == State::Failed;
    };
    return sprite && std::ranges::none_of(_pictures[sprite.Source()], isDone);
}

std::size_t TextureCache::Bytes() const {
    return BytesOf(_atlasSide, _atlasSide) + _largeBytes + _spareBytes;
}

int TextureCache::LevelFor(Sprite sprite, float magnification) const {
    const float side = std::max(sprite.Size().x, sprite.Size().y) * _pixelsPerUnit;
    const float finest = sprite.Source()->FinestScale() / _pixelsPerUnit;
    const auto levelOf = [](float factor) { return 2.0F * std::log2(factor); };
    const float oversampling = side * magnification < OversampledSide ? 1.0F : 0.0F;
    const float wanted = levelOf(std::max(magnification, 4.0F / side)) + oversampling - StretchTolerance;
    return static_cast<int>(std::ceil(std::min(wanted, levelOf(finest))));
}

float TextureCache::ScaleOf(Sprite sprite, int level) const {
    return std::min(_pixelsPerUnit * std::exp2(static_cast<float>(level) / 2.0F), sprite.Source()->FinestScale());
}

TextureCache::Levels::iterator TextureCache::NearestReady(Levels& levels, int level) {
    auto best = levels.end();
    for (auto each = levels.begin(); each != levels.end(); ++each) {
        if (each->second.state == State::Ready) {
            best = each;
            if (each->first >= level) {
                break;
            }
        }
    }
    return best;
}

void TextureCache::Order(Sprite sprite, int level, bool urgent) {
    Raster& raster = _pictures[sprite.Source()][level];
    if (raster.state != State::Wanted) {
        return;
    }
    try {
        _pool.Submit({sprite, level, urgent}, sprite.Source()->Job(ScaleOf(sprite, level)));
        raster.state = State::Ordered;
        ++_ordered;
        _urgent += urgent ? 1 : 0;
    } catch (const std::exception& error) {
        raster.state = State::Failed;
        Log::Error("[TextureCache] Cannot draw \"{}\": {}", sprite.Name(), error.what());
    }
}

void TextureCache::Receive(RasterPool::Result result) {
    _urgent -= result.order.urgent ? 1 : 0;
    Raster& raster = _pictures[result.order.sprite.Source()][result.order.level];
    if (!result.error.empty()) {
        --_ordered;
        raster.state = State::Failed;
        Log::Error("[TextureCache] Cannot draw \"{}\": {}", result.order.sprite.Name(), result.error);
    } else if (BelongsInAtlas(result.bitmap, _atlasSide)) {
        --_ordered;
        Store(raster, result.bitmap);
    } else {
        raster.state = State::Arrived;
        _uploads.push_back({&raster, std::move(result.bitmap), result.opaque});
    }
}

void TextureCache::AdvanceUploads() {
    if (_uploads.empty()) {
        return;
    }
    Upload& next = _uploads.front();
    if (!next.raster->texture) {
        const bool busy = std::chrono::steady_clock::now() > _frameStart + TextureMakingStart;
        if (busy && ++next.putOff < LongestPutOff) {
            return;
        }
        bool made = false;
        next.raster->bytes = BytesOf(next.bitmap.width, next.bitmap.height);
        _largeBytes += next.raster->bytes;
        next.raster->texture = FindTexture(next.bitmap.width, next.bitmap.height, &made);
        if (made) {
            return;
        }
    }
    Finish(next);
    _uploads.pop_front();
}

void TextureCache::FinishUploads(const SpriteSource* source) {
    const Levels& levels = _pictures[source];
    for (auto upload = _uploads.begin(); upload != _uploads.end();) {
        const bool ofSource =
            std::ranges::any_of(levels, [&](const auto& level) { return &level.second == upload->raster; });
        if (ofSource) {
            Finish(*upload);
            upload = _uploads.erase(upload);
        } else {
            ++upload;
        }
    }
}

void TextureCache::Finish(Upload& upload) {
    --_ordered;
    Store(*upload.raster, upload.bitmap, upload.opaque);
}

void TextureCache::Store(Raster& raster, const Bitmap& bitmap, bool opaque) {
    SDL_Rect area{0, 0, bitmap.width, bitmap.height};
    Vec2 side{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    raster.slot = FindAtlasRoom(bitmap);
    if (raster.slot) {
        area.x = raster.slot->x;
        area.y = raster.slot->y;
        side = {static_cast<float>(_atlasSide), static_cast<float>(_atlasSide)};
    } else {
        if (!raster.texture) {
            raster.bytes = BytesOf(bitmap.width, bitmap.height);
            _largeBytes += raster.bytes;
            raster.texture = FindTexture(bitmap.width, bitmap.height);
        }
        // A spare may be larger than the picture.
        const SDL_Point size = SizeOf(*raster.texture);
        side = {static_cast<float>(size.x), static_cast<float>(size.y)};
    }
    SDL_Texture* texture = raster.slot ? _atlas.get() : raster.texture.get();
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), static_cast<int>(BytesOf(bitmap.width, 1)));

    const Vec2 origin = bitmap.origin + Vec2{static_cast<float>(area.x), static_cast<float>(area.y)};
    raster.placement = {texture,
                        {origin.x / side.x, origin.y / side.y},
                        {bitmap.extent.x / side.x, bitmap.extent.y / side.y},
                        opaque && !raster.slot,
                        ++_stored};
    raster.state = State::Ready;
    raster.lastUsed = _frame;
    raster.usedAt = _frameStart;
}

std::optional<ShelfPacker::Slot> TextureCache::FindAtlasRoom(const Bitmap& bitmap) {
    std::optional<ShelfPacker::Slot> slot;
    if (BelongsInAtlas(bitmap, _atlasSide)) {
        Evict(true, [&] { return (slot = _packer.Allocate(bitmap.width, bitmap.height)).has_value(); });
    }
    return slot;
}

TextureCache::Texture TextureCache::FindTexture(int width, int height, bool* made) {
    // Making a texture can take longer than a frame, so a spare is taken, or one that has to go anyway is passed on
    // if it fits.
    const auto fits = [&](const Spare& spare) { return CanTake(spare.width, spare.height, width, height); };
    if (const auto spare = std::ranges::find_if(_spares, fits); spare != _spares.end()) {
        Texture taken = std::move(spare->texture);
        _spareBytes -= BytesOf(spare->width, spare->height);
        _spares.erase(spare);
        Evict(false, [this] { return _largeBytes <= _budget; });
        if (made != nullptr) {
            *made = false;
        }
        return taken;
    }
    Texture passedOn{nullptr, nullptr};
    if (_largeBytes > _budget) {
        const std::vector<Raster*> idle = IdleRasters(false);
        const auto twin = std::ranges::find_if(idle, [&](const Raster* raster) {
            const SDL_Point size = SizeOf(*raster->texture);
            return CanTake(size.x, size.y, width, height);
        });
        if (twin != idle.end()) {
            passedOn = std::move((*twin)->texture);
            Drop(**twin);
        }
    }
    Evict(false, [this] { return _largeBytes <= _budget; });
    if (made != nullptr) {
        *made = !passedOn;
    }
    return passedOn ? std::move(passedOn) : CreateTexture(width, height);
}

std::vector<TextureCache::Raster*> TextureCache::IdleRasters(bool inAtlas) {
    std::vector<Raster*> idle;
    for (auto& [source, levels] : _pictures) {
        for (auto& [level, raster] : levels) {
            if (raster.state == State::Ready && raster.lastUsed < _frame && raster.slot.has_value() == inAtlas) {
                idle.push_back(&raster);
            }
        }
    }
    std::ranges::sort(idle, {}, &Raster::lastUsed);
    return idle;
}

void TextureCache::Evict(bool fromAtlas, const std::function<bool()>& enough) {
    if (enough()) {
        return;
    }
    for (Raster* raster : IdleRasters(fromAtlas)) {
        Drop(*raster);
        if (enough()) {
            return;
        }
    }
}

void TextureCache::Drop(Raster& raster, bool keepSpare) {
    if (raster.slot) {
        _packer.Free(*raster.slot);
    }
    _largeBytes -= raster.bytes;
    if (raster.texture && keepSpare) {
        KeepSpare(std::move(raster.texture));
    }
    raster = Raster();
}

void TextureCache::KeepSpare(Texture texture) {
    const SDL_Point size = SizeOf(*texture);
    // Spares live within the budget.
    if (_largeBytes + _spareBytes + BytesOf(size.x, size.y) > _budget) {
        return;
    }
    _spares.push_back({std::move(texture), size.x, size.y, _frameStart});
    _spareBytes += BytesOf(size.x, size.y);
    if (_spares.size() > MostSpares) {
        _spareBytes -= BytesOf(_spares.front().width, _spares.front().height);
        _spares.erase(_spares.begin());
    }
}

void TextureCache::ReleaseIdle() {
    for (auto& [source, levels] : _pictures) {
        for (auto& [level, raster] : levels) {
            if (raster.state == State::Ready && raster.texture && raster.lastUsed < _frame &&
                _frameStart - raster.usedAt > IdleLifetime) {
                Drop(raster, false);
            }
        }
    }
    std::erase_if(_spares, [this](const Spare& spare) {
        const bool old = _frameStart - spare.since > SpareLifetime;
        _spareBytes -= old ? BytesOf(spare.width, spare.height) : 0;
        return old;
    });
}

TextureCache::Texture TextureCache::CreateTexture(int width, int height) const {
    Texture texture(
        Sdl::Require(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                     "cannot create a texture"),
        SDL_DestroyTexture);
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture.get(), premultiplied);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace hollyfen
