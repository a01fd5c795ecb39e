#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Ambient.h"
#include "core/Log.h"
#include "core/async/Scheduler.h"
#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

constexpr int PreferredAtlasSide = 4096;
/// The atlas is as wide as the device allows and three quarters as tall. Under a software device its every pixel is
/// resident, used or not, and a game that opens every window fills even a square one, which then lets its longest
/// unused pictures go for the new ones.
constexpr int AtlasHeightQuarters = 3;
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
/// Making a texture costs about a millisecond for each 1.3 MB, so a large picture is cut into tiles of 2 MB at most,
/// which a frame makes one at a time while it has time: one that has already been busy leaves them to the next one,
/// unless the picture has been put off for this many frames.
constexpr int TileWidth = 1024;
constexpr int TileHeight = 512;
/// A tile may be this many pixels longer rather than leave a sliver of a few pixels to a tile of its own: a picture
/// of 1024 pixels, padded to 1026, would otherwise be two columns, and every tile is a draw call of its own.
constexpr int TileSlack = 8;
constexpr auto TextureMakingStart = 2ms;
constexpr int LongestPutOff = 30;
/// A window's pictures go this long after it has closed, so that one opened again soon opens at once; its spare
/// textures go sooner, so that all are gone within a minute.
constexpr auto IdleLifetime = 40s;
constexpr auto SpareLifetime = 15s;
constexpr auto ReleaseInterval = 1s;
/// The whole tiles kept ready, below, and a few parts of tiles beside them.
constexpr std::size_t MostSpareBytes = 20U << 20U;
/// A spare may be this much larger than the picture that it takes; a whole tile kept ready, this many times.
constexpr double SpareSlack = 1.3;
constexpr std::size_t RoomyShare = 4;
/// A picture's pixels from this size on have memory mapped for them alone (`RasterPool`), which freeing unmaps: every
/// processor then forgets those pages, some tenths of a millisecond of a frame that takes in several, so the trimmer's
/// thread frees them instead.
constexpr std::size_t DisposedBytes = 256U << 10U;
/// Spares of a whole tile kept ready for the next large picture, a backdrop's whole tiles: a new texture is fresh
/// memory, which the system maps in page by page as the software device clears it, 513 page faults for a tile and 3.5
/// to 4.5 ms of a loaded main thread, where a texture that is there is filled without one. They are made at the start
/// and, once taken, again when the large pictures have been still for a while, one a frame, in frames that have time.
/// Eight take the album chest's four large pictures of two tiles each, its rays, lining, body and lid, and a backdrop's
/// whole tiles.
constexpr int WarmTiles = 8;
constexpr auto WarmingQuiet = 2s;
constexpr auto WarmingStart = 1ms;

int AtlasSideFor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return std::min(PreferredAtlasSide, info.max_texture_width);
}

int AtlasHeightFor(int side) {
    return side * AtlasHeightQuarters / 4;
}

constexpr std::size_t BytesOf(int width, int height) {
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

/// The starts of the parts that a length is cut into, and its end.
std::vector<int> CutsOf(int length, int tileLength) {
    std::vector<int> cuts{0};
    if (length > tileLength) {
        // Inner tiles also hold a pixel of each neighbour.
        for (int cut = tileLength - 2; cut < length; cut += tileLength - 2) {
            cuts.push_back(cut);
        }
    }
    cuts.push_back(length);
    // The last part joins the one before when the two make a tile within the slack.
    if (cuts.size() > 2) {
        const int before = cuts[cuts.size() - 3];
        if (length - std::max(before - 1, 0) <= tileLength + TileSlack) {
            cuts.erase(cuts.end() - 2);
        }
    }
    return cuts;
}

/// Whether a texture can take a picture of that size without wasting much of itself.
bool CanTake(int textureWidth, int textureHeight, int width, int height) {
    return textureWidth >= width && textureHeight >= height &&
           static_cast<double>(textureWidth) * textureHeight <= SpareSlack * width * height;
}

/// The spares kept ready are as large as a tile with its slack, so that they take any tile but a narrow one.
constexpr int WarmWidth = TileWidth + TileSlack;
constexpr int WarmHeight = TileHeight + TileSlack;

bool IsWholeTile(int width, int height) {
    return CanTake(width, height, TileWidth, TileHeight);
}

// Else each one kept would let another go, and keeping them ready would never end.
static_assert(WarmTiles * BytesOf(WarmWidth, WarmHeight) <= MostSpareBytes);

/// What two parts hold together, either of them perhaps empty.
Rect Union(const Rect& one, const Rect& other) {
    if (one.IsEmpty() || other.IsEmpty()) {
        return one.IsEmpty() ? other : one;
    }
    return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
            {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::size_t budget)
    : _renderer(renderer),
      _budget(budget),
      _atlasSide(AtlasSideFor(renderer)),
      _atlasHeight(AtlasHeightFor(_atlasSide)),
      _atlas(CreateTexture(_atlasSide, _atlasHeight)),
      _packer(_atlasSide, _atlasHeight) {
    // A budget too small for all of them keeps as many as it holds.
    for (int tile = 0; tile < WarmTiles; ++tile) {
        if (!KeepSpare(CreateTexture(WarmWidth, WarmHeight))) {
            break;
        }
    }
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    const Bitmap padded = white.Padded();
    Store(_white, padded, *_packer.Allocate(padded.width, padded.height), RasterPool::Everything, true);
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
    // A large picture is held whole by its worker and then on its way to the device, so one waits, behind its draft,
    // for the one before it: several at once would each take a backdrop's memory beside the textures that they fill.
    const bool large = IsLarge(sprite, level);
    const bool mayOrder = !large || essential || _largeOnItsWay == 0;
    if (standIn == levels.end()) {
        if (large) {
            Order(sprite, level - DraftLevels, true);
        }
        if (mayOrder) {
            Order(sprite, level, !large);
        }
    } else if (mayOrder && (standIn->first < level || raster.framesWanted >= FramesUntilSettled)) {
        Order(sprite, level, false);
    }
    return level;
}

bool TextureCache::IsLarge(Sprite sprite, int level) const {
    const Vec2 pixels = sprite.Size() * ScaleOf(sprite, level);
    return pixels.x * pixels.y > LargestAtlasArea;
}

void TextureCache::Delivered(Raster& raster) {
    _largeOnItsWay -= std::exchange(raster.large, false) ? 1 : 0;
}

void TextureCache::WaitForEssentials() {
    const auto count = [](const Levels& levels, State state) {
        return std::ranges::count(levels | std::views::values | std::views::transform(&Raster::state), state);
    };
    if (_awaited.empty()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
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
    _waitedForWholes += std::chrono::steady_clock::now() - start;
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
    return BytesOf(_atlasSide, _atlasHeight) + _largeBytes + _spareBytes;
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
        const float scale = ScaleOf(sprite, level);
        const Vec2 pixels = sprite.Size() * scale;
        std::shared_ptr<const RowsJob> rows;
        if (ComesInBands(static_cast<int>(std::lround(pixels.x)) + 2, static_cast<int>(std::lround(pixels.y)) + 2)) {
            if (auto made = std::make_shared<RowsJob>(sprite.Source()->Rows(scale)); made->make) {
                rows = std::move(made);
            }
        }
        const RasterPool::Order order{
            sprite, level, urgent,
            BytesOf(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)))};
        if (rows) {
            const int firstRowEnd = TilesOf(rows->width + 2, rows->height + 2).front().y1;
            _pool.Submit(order, rows, {0, firstRowEnd});
        } else {
            _pool.Submit(order, sprite.Source()->Job(scale));
        }
        raster.state = State::Ordered;
        raster.large = IsLarge(sprite, level);
        _largeOnItsWay += raster.large ? 1 : 0;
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
    Upload* const upload = UploadOf(raster);
    if (!result.error.empty() && upload != nullptr) {
        // The tiles made of its first bands go once the frames come to it.
        upload->failed = true;
        upload->awaiting = false;
        Log::Error("[TextureCache] Cannot draw \"{}\": {}", result.order.sprite.Name(), result.error);
    } else if (result.error.empty() && result.band) {
        ReceiveBand(raster, std::move(result));
    } else if (!result.error.empty()) {
        --_ordered;
        Delivered(raster);
        raster.state = State::Failed;
        Log::Error("[TextureCache] Cannot draw \"{}\": {}", result.order.sprite.Name(), result.error);
    } else if (const auto slot = FindAtlasRoom(result.bitmap)) {
        --_ordered;
        Delivered(raster);
        Store(raster, result.bitmap, *slot, result.content, result.opaque);
        Dispose(std::move(result.bitmap));
    } else {
        // A large picture, or a small one that finds no room in the atlas: each needs textures of its own, and the
        // frames make those one at a time.
        raster.state = State::Arrived;
        Upload& whole = _uploads.emplace_back();
        whole.raster = &raster;
        whole.tiles = TilesOf(result.bitmap.width, result.bitmap.height);
        whole.width = result.bitmap.width;
        whole.height = result.bitmap.height;
        whole.origin = result.bitmap.origin;
        whole.extent = result.bitmap.extent;
        // A small picture is drawn blended, as it would be from the atlas.
        whole.opaque = result.opaque && !BelongsInAtlas(result.bitmap, _atlasSide);
        whole.content = result.content;
        whole.bitmap = std::move(result.bitmap);
    }
}

bool TextureCache::ComesInBands(int width, int height) {
    return BytesOf(width, height) >= LargeBitmapBytes && height > TileHeight + TileSlack;
}

void TextureCache::ReceiveBand(Raster& raster, RasterPool::Result result) {
    const RasterPool::Band band = *result.band;
    Upload* upload = UploadOf(raster);
    if (upload == nullptr) {
        if (band.first != 0) {
            return;
        }
        raster.state = State::Arrived;
        upload = &_uploads.emplace_back();
        upload->raster = &raster;
        upload->width = result.rows->width + 2;
        upload->height = result.rows->height + 2;
        upload->tiles = TilesOf(upload->width, upload->height);
        upload->origin = result.bitmap.origin;
        upload->extent = result.bitmap.extent;
        upload->opaque = true;
        upload->content = {};
        upload->rows = std::move(result.rows);
        upload->order = {result.order.sprite, result.order.level, false, result.order.bytes};
    }
    upload->opaque = upload->opaque && result.opaque;
    upload->content = Union(upload->content, result.content);
    upload->top = band.first;
    upload->bitmap = std::move(result.bitmap);
    upload->awaiting = false;
}

TextureCache::Upload* TextureCache::UploadOf(const Raster& raster) {
    const auto upload = std::ranges::find(_uploads, &raster, &Upload::raster);
    return upload == _uploads.end() ? nullptr : &*upload;
}

void TextureCache::Abandon(Upload& upload) {
    Raster& raster = *upload.raster;
    --_ordered;
    Delivered(raster);
    Drop(raster);
    raster.state = State::Failed;
}

void TextureCache::AdvanceUploads() {
    WarmUp();
    bool advanced = false;
    while (true) {
        // A picture whose next band is still being rasterised leaves its turn to the next.
        const auto ready = std::ranges::find(_uploads, false, &Upload::awaiting);
        if (ready == _uploads.end()) {
            return;
        }
        Upload& next = *ready;
        if (next.failed) {
            Abandon(next);
            _uploads.erase(ready);
            continue;
        }
        const bool busy = std::chrono::steady_clock::now() > _frameStart + TextureMakingStart;
        // One tile a frame: with the spares kept ready a tile is quick, and several would add up to a long frame.
        if (advanced || (busy && ++next.putOff < LongestPutOff)) {
            return;
        }
        MakeTile(next);
        advanced = true;
        if (next.made == next.tiles.size()) {
            Place(next);
            Dispose(std::move(next.bitmap));
            _uploads.erase(ready);
        }
    }
}

void TextureCache::WarmUp() {
    const auto now = std::chrono::steady_clock::now();
    if (!_uploads.empty() || _ordered > 0 || now - _lastPlaced < WarmingQuiet || now > _frameStart + WarmingStart ||
        WarmCount() >= WarmTiles || _largeBytes + _spareBytes + BytesOf(WarmWidth, WarmHeight) > _budget ||
        _spareBytes + BytesOf(WarmWidth, WarmHeight) > MostSpareBytes) {
        // Past the spares' cap a new one would let the oldest go, perhaps one kept ready, for the next quiet frame to
        // make again.
        return;
    }
    KeepSpare(CreateTexture(WarmWidth, WarmHeight));
}

int TextureCache::WholeTilesToCome() const {
    int whole = 0;
    for (const Upload& upload : _uploads) {
        for (const PixelBox& tile : std::span(upload.tiles).subspan(upload.made)) {
            whole += CanTake(WarmWidth, WarmHeight, tile.x1 - tile.x0, tile.y1 - tile.y0) ? 1 : 0;
        }
    }
    return whole;
}

int TextureCache::WarmCount() const {
    return static_cast<int>(
        std::ranges::count_if(_spares, [](const Spare& spare) { return IsWholeTile(spare.width, spare.height); }));
}

std::vector<PixelBox> TextureCache::TilesOf(int width, int height) {
    const std::vector<int> columns = CutsOf(width, TileWidth);
    const std::vector<int> rows = CutsOf(height, TileHeight);
    std::vector<PixelBox> tiles;
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            tiles.push_back(
                PixelBox{columns[column] - 1, rows[row] - 1, columns[column + 1] + 1, rows[row + 1] + 1}.Intersection(
                    {0, 0, width, height}));
        }
    }
    return tiles;
}

void TextureCache::MakeTile(Upload& upload) {
    const PixelBox& tile = upload.tiles[upload.made++];
    const int width = tile.x1 - tile.x0;
    const int height = tile.y1 - tile.y0;
    Raster& raster = *upload.raster;
    Texture texture = FindTexture(width, height);
    // A spare may be larger than the tile, and holds that much.
    const SDL_Point size = SizeOf(*texture);
    raster.bytes += BytesOf(size.x, size.y);
    _largeBytes += BytesOf(size.x, size.y);
    const SDL_Rect area{0, 0, width, height};
    SDL_UpdateTexture(texture.get(), &area, &upload.bitmap.At(tile.x0, tile.y0 - upload.top),
                      static_cast<int>(BytesOf(upload.bitmap.width, 1)));
    raster.textures.push_back(std::move(texture));
    if (upload.made == upload.tiles.size() || upload.tiles[upload.made].y0 == tile.y0) {
        return;
    }
    // Once a row of tiles is made, the band that held it goes and the next is rasterised; of a picture that came
    // whole, the rows that no tile below needs are handed back.
    const PixelBox& next = upload.tiles[upload.made];
    if (upload.rows) {
        Dispose(std::exchange(upload.bitmap, {}));
        upload.awaiting = true;
        _pool.Submit(upload.order, upload.rows, {next.y0, next.y1});
    } else if (BytesOf(upload.bitmap.width, upload.bitmap.height) >= LargeBitmapBytes) {
        upload.bitmap.ReleaseRows(tile.y0, next.y0);
    }
}

void TextureCache::Place(Upload& upload) {
    --_ordered;
    Raster& raster = *upload.raster;
    Delivered(raster);
    const PixelBox whole{0, 0, upload.width, upload.height};
    Placement placement;
    for (std::size_t index = 0; index < upload.tiles.size(); ++index) {
        const PixelBox& tile = upload.tiles[index];
        SDL_Texture* texture = raster.textures[index].get();
        const SDL_Point size = SizeOf(*texture);
        const Vec2 side{static_cast<float>(size.x), static_cast<float>(size.y)};
        const Vec2 corner{static_cast<float>(tile.x0), static_cast<float>(tile.y0)};
        // A tile draws up to the middle of the pixels that it shares with a neighbour; at the picture's edges, all.
        const auto fraction = [&](int pixel, int edge, float origin, float extent, float beyond) {
            return pixel == edge ? beyond : (static_cast<float>(pixel) - origin) / extent;
        };
        const Rect part{{fraction(tile.x0 + 1, whole.x0 + 1, upload.origin.x, upload.extent.x, -1.0F),
                         fraction(tile.y0 + 1, whole.y0 + 1, upload.origin.y, upload.extent.y, -1.0F)},
                        {fraction(tile.x1 - 1, whole.x1 - 1, upload.origin.x, upload.extent.x, 2.0F),
                         fraction(tile.y1 - 1, whole.y1 - 1, upload.origin.y, upload.extent.y, 2.0F)}};
        const Vec2 origin = upload.origin - corner;
        placement.tiles.push_back({texture,
                                   part,
                                   {origin.x / side.x, origin.y / side.y},
                                   {upload.extent.x / side.x, upload.extent.y / side.y}});
    }
    placement.texture = placement.tiles.front().texture;
    placement.origin = placement.tiles.front().origin;
    placement.extent = placement.tiles.front().extent;
    if (placement.tiles.size() == 1) {
        placement.tiles.clear();
    }
    placement.opaque = upload.opaque;
    placement.serial = ++_stored;
    placement.content = upload.opaque ? RasterPool::Everything : upload.content;
    raster.placement = std::move(placement);
    _lastPlaced = std::chrono::steady_clock::now();
    raster.state = State::Ready;
    raster.lastUsed = _frame;
    raster.usedAt = _frameStart;
}

void TextureCache::FinishUploads(const SpriteSource* source) {
    // Finishing one takes in what else the workers bring meanwhile, which may come to the queue.
    for (const Raster& raster : _pictures[source] | std::views::values) {
        if (Upload* const upload = UploadOf(raster)) {
            Finish(*upload);
            _uploads.erase(std::ranges::find(_uploads, &raster, &Upload::raster));
        }
    }
}

void TextureCache::Finish(Upload& upload) {
    _waiting = true;
    while (upload.made < upload.tiles.size() && !upload.failed) {
        while (upload.awaiting) {
            if (auto result = _pool.Take(std::chrono::steady_clock::now() + 1s)) {
                Receive(std::move(*result));
            }
        }
        if (!upload.failed) {
            MakeTile(upload);
        }
    }
    _waiting = false;
    if (upload.failed) {
        Abandon(upload);
    } else {
        Place(upload);
    }
}

void TextureCache::Store(Raster& raster, const Bitmap& bitmap, const ShelfPacker::Slot& slot, const Rect& content,
                         bool solid) {
    raster.slot = slot;
    const SDL_Rect area{slot.x, slot.y, bitmap.width, bitmap.height};
    const Vec2 side{static_cast<float>(_atlasSide), static_cast<float>(_atlasHeight)};
    SDL_UpdateTexture(_atlas.get(), &area, bitmap.pixels.data(), static_cast<int>(BytesOf(bitmap.width, 1)));

    const Vec2 origin = bitmap.origin + Vec2{static_cast<float>(area.x), static_cast<float>(area.y)};
    raster.placement = {.texture = _atlas.get(),
                        .origin = {origin.x / side.x, origin.y / side.y},
                        .extent = {bitmap.extent.x / side.x, bitmap.extent.y / side.y},
                        .solid = solid,
                        .pixels = bitmap.extent,
                        .serial = ++_stored,
                        .content = content};
    raster.state = State::Ready;
    raster.lastUsed = _frame;
    raster.usedAt = _frameStart;
}

std::optional<ShelfPacker::Slot> TextureCache::FindAtlasRoom(const Bitmap& bitmap) {
    if (!BelongsInAtlas(bitmap, _atlasSide)) {
        return std::nullopt;
    }
    if (auto slot = _packer.Allocate(bitmap.width, bitmap.height)) {
        return slot;
    }
    // The pictures that this frame does not show go, longest unused first, only where the room that they would leave
    // takes this one: else they would all go for nothing, each to be drawn again when it is next shown.
    const std::vector<Raster*> idle = IdleRasters(true);
    ShelfPacker without = _packer;
    for (const Raster* raster : idle) {
        without.Free(*raster->slot);
    }
    if (!without.Allocate(bitmap.width, bitmap.height)) {
        return std::nullopt;
    }
    for (Raster* raster : idle) {
        Drop(*raster);
        if (auto slot = _packer.Allocate(bitmap.width, bitmap.height)) {
            return slot;
        }
    }
    return std::nullopt;
}

TextureCache::Texture TextureCache::FindTexture(int width, int height) {
    // Over the budget, the longest unused pictures go, and their textures are kept as spares for this one: counted
    // in the budget before it has its texture, it would leave no room for the spare that it is about to take.
    Evict([&] { return _largeBytes + BytesOf(width, height) <= _budget; });
    const auto fits = [&](const Spare& spare) { return CanTake(spare.width, spare.height, width, height); };
    // A frame that waits for its pictures anyway, such as the first, leaves the whole tiles kept ready for the frames
    // that make a picture tile by tile, while the budget has room for a new texture.
    const auto mayTake = [&](const Spare& spare) {
        return !_waiting || !IsWholeTile(spare.width, spare.height) ||
               _largeBytes + _spareBytes + BytesOf(width, height) > _budget;
    };
    const auto fitsHere = [&](const Spare& spare) { return fits(spare) && mayTake(spare); };
    // A part of a tile, such as the lower row of a picture a little taller than a tile, or a small picture without
    // room in the atlas, takes a whole tile kept ready rather than fresh memory, if it fills a good part of it and
    // enough are left for the whole tiles on their way, which would each take more fresh memory than it.
    const bool spareForParts = WarmCount() > WholeTilesToCome();
    const auto roomy = [&](const Spare& spare) {
        return spareForParts && IsWholeTile(spare.width, spare.height) && spare.width >= width &&
               spare.height >= height && BytesOf(width, height) * RoomyShare >= BytesOf(spare.width, spare.height) &&
               mayTake(spare);
    };
    // The smallest that takes it, so that a larger one stays for a picture that needs it.
    const auto smallest = [&](const auto& takes) {
        auto best = _spares.end();
        for (auto each = _spares.begin(); each != _spares.end(); ++each) {
            if (takes(*each) &&
                (best == _spares.end() || BytesOf(each->width, each->height) < BytesOf(best->width, best->height))) {
                best = each;
            }
        }
        return best;
    };
    auto spare = smallest(fitsHere);
    if (spare == _spares.end()) {
        spare = smallest(roomy);
    }
    if (spare != _spares.end()) {
        Texture taken = std::move(spare->texture);
        _spareBytes -= BytesOf(spare->width, spare->height);
        _spares.erase(spare);
        return taken;
    }
    // Spares that fit nothing here give up their room rather than take the budget past its bound, and go before the
    // new texture is made, so that the two are never held at once.
    while (!_spares.empty() && _largeBytes + _spareBytes + BytesOf(width, height) > _budget) {
        _spareBytes -= BytesOf(_spares.front().width, _spares.front().height);
        _spares.erase(_spares.begin());
    }
    return CreateTexture(width, height);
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

void TextureCache::Evict(const std::function<bool()>& enough) {
    if (enough()) {
        return;
    }
    for (Raster* raster : IdleRasters(false)) {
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
    for (Texture& texture : raster.textures) {
        if (keepSpare) {
            KeepSpare(std::move(texture));
        }
    }
    raster = Raster();
}

void TextureCache::Dispose(Bitmap bitmap) {
    // Without a scheduler, as in a renderer of its own, the pixels go here.
    if (BytesOf(bitmap.width, bitmap.height) < DisposedBytes || Ambient<Scheduler>::Find() == nullptr) {
        return;
    }
    _trimmer.Start([pixels = std::make_shared<std::vector<Bitmap::Pixel>>(std::move(bitmap.pixels))]() mutable {
        pixels.reset();
    });
}

bool TextureCache::KeepSpare(Texture texture) {
    const SDL_Point size = SizeOf(*texture);
    // Spares live within the budget.
    if (_largeBytes + _spareBytes + BytesOf(size.x, size.y) > _budget) {
        return false;
    }
    _spares.push_back({std::move(texture), size.x, size.y, _frameStart});
    _spareBytes += BytesOf(size.x, size.y);
    while (_spareBytes > MostSpareBytes) {
        _spareBytes -= BytesOf(_spares.front().width, _spares.front().height);
        _spares.erase(_spares.begin());
    }
    return !_spares.empty();
}

void TextureCache::ReleaseIdle() {
    bool released = false;
    for (auto& [source, levels] : _pictures) {
        for (auto& [level, raster] : levels) {
            if (raster.state == State::Ready && !raster.textures.empty() && raster.lastUsed < _frame &&
                _frameStart - raster.usedAt > IdleLifetime) {
                // Its whole tiles stay as the spares kept ready, as far as those are short.
                for (Texture& texture : raster.textures) {
                    if (WarmCount() < WarmTiles && IsWholeTile(SizeOf(*texture).x, SizeOf(*texture).y)) {
                        KeepSpare(std::move(texture));
                    }
                }
                Drop(raster, false);
                released = true;
            }
        }
    }
    int warm = 0;
    std::erase_if(_spares, [&](const Spare& spare) {
        const bool ready = IsWholeTile(spare.width, spare.height) && ++warm <= WarmTiles;
        const bool old = !ready && _frameStart - spare.since > SpareLifetime;
        _spareBytes -= old ? BytesOf(spare.width, spare.height) : 0;
        released = released || old;
        return old;
    });
#ifdef __GLIBC__
    // The software device's memory for a texture lies among the game's own, as do a closed window's nodes, and what is
    // freed between blocks in use would stay with the process. Looking through the heap and trimming it take several
    // milliseconds, so a worker does both; what a trim leaves held, it leaves until more is freed.
    if (_trim->running.exchange(true)) {
        return;
    }
    auto trim = [trim = _trim, released] {
        if (trim->rule.Due(released, HeapReading::Now())) {
            malloc_trim(0);
            trim->rule.Trimmed(HeapReading::Now());
        }
        trim->running = false;
    };
    if (Ambient<Scheduler>::Find() != nullptr) {
        static_cast<void>(_trimmer.Run(std::move(trim)));
    } else {
        trim();
    }
#else
    static_cast<void>(released);
#endif
}

TextureCache::Texture TextureCache::CreateTexture(int width, int height) {
    ++_made;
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
