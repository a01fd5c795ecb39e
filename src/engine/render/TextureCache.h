#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/async/Worker.h"
#include "core/math/Rect.h"
#include "engine/render/Damage.h"
#include "engine/render/HeapTrim.h"
#include "engine/render/RasterPool.h"
#include "engine/render/ShelfPacker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hollyfen {

/// The sprites' pixels on the graphics device. A sprite is rasterised at levels half a doubling apart, so that it is
/// sharp at any size; while a level is being made, the nearest one stands in. Small pictures share one atlas; large
/// ones are cut into tiles of a texture each, a few made in each frame, as making one large texture would take several
/// frames' work at once. The longest unused make room for new ones.
class TextureCache {
public:
    /// Where a picture lies: its top left corner and its extent, in texture coordinates.
    struct Placement {
        /// A part of a picture cut into tiles: the part of the picture, from the top left as texture coordinates
        /// are, that this tile draws, and where the whole picture would lie in its texture.
        struct Tile {
            SDL_Texture* texture = nullptr;
            Rect part;
            Vec2 origin;
            Vec2 extent;
        };

        SDL_Texture* texture = nullptr;
        Vec2 origin;
        Vec2 extent;
        /// Of a picture too large for one tile; then `texture` is the first tile's.
        std::vector<Tile> tiles;
        /// A picture of its own without a transparent pixel, which needs no blending at full colour.
        bool opaque = false;
        /// A picture in the atlas without a transparent pixel but at its very edge (`RasterPool::Result::opaque`),
        /// which is drawn blended, and its size in pixels.
        bool solid = false;
        Vec2 pixels;
        /// Tells apart the pictures that took turns in the same place of a texture.
        std::uint64_t serial = 0;
        /// Outside this part of the picture, from the top left, it is clear (`RasterPool::Result::content`).
        Rect content = RasterPool::Everything;
    };

    /// `budget` bounds the bytes of the large pictures; only what one frame shows may exceed it.
    TextureCache(SDL_Renderer& renderer, std::size_t budget);

    /// Starts a frame that has `pixelsPerUnit` pixels to a design unit, and began at `start`.
    void BeginFrame(float pixelsPerUnit, std::chrono::steady_clock::time_point start);

    /// Announces that this frame shows the sprite, and gives the level that would be right for it. The frame will
    /// wait for an `essential` one, however long that takes.
    int Want(Sprite sprite, float magnification, bool essential);

    /// Takes in what the workers have finished, waiting a moment for the pictures that have no stand-in.
    void Collect();
    /// Waits until all that this frame wants is there at its right level.
    void CollectAll();

    /// The best that there is for a level; null when there is nothing yet.
    const Placement* Find(Sprite sprite, int level);

    /// Whether there is nothing of the sprite yet, but will be.
    bool IsToCome(Sprite sprite);
    bool IsRasterising() const { return _ordered > 0; }
    /// How long frames have waited for the pictures of things that must appear whole since this was last asked.
    std::chrono::steady_clock::duration TakeWaitForWholes() { return std::exchange(_waitedForWholes, {}); }

    /// The bytes of texture held, the atlas included.
    std::size_t Bytes() const;
    /// How many textures have been made, the atlas included; a spare taken again makes none.
    std::size_t TexturesMade() const { return _made; }

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// `Arrived`: rasterised, waiting for its own texture to be made and filled.
    enum class State { Wanted, Ordered, Arrived, Ready, Failed };

    struct Raster {
        State state = State::Wanted;
        std::uint64_t lastUsed = 0;
        std::chrono::steady_clock::time_point usedAt;
        int framesWanted = 0;
        Placement placement;
        std::optional<ShelfPacker::Slot> slot;
        /// Of a large picture, one for each tile.
        std::vector<Texture> textures;
        std::size_t bytes = 0;
        /// Ordered as a large picture and not yet delivered.
        bool large = false;
    };

    using Levels = std::map<int, Raster>;

    /// The texture of a large picture that is gone, kept for the next one of about its size: making a texture takes
    /// most of a frame.
    struct Spare {
        Texture texture;
        int width = 0;
        int height = 0;
        std::chrono::steady_clock::time_point since;
    };

    /// A large picture on its way to the device, tile by tile. The largest come a band of rows at a time, each band a
    /// row of tiles, the next rasterised once the tiles of the one before are made, so that no more than a band of
    /// their pixels is held at once.
    struct Upload {
        Raster* raster = nullptr;
        /// The picture's pixels, or of a picture that comes in bands those of the band from row `top` on.
        Bitmap bitmap;
        int top = 0;
        bool opaque = false;
        Rect content;
        int putOff = 0;
        /// The pixels of the whole padded picture that each tile's texture holds, and how many are there.
        std::vector<PixelBox> tiles;
        std::size_t made = 0;
        /// The whole padded picture's size, and where the sprite lies in it.
        int width = 0;
        int height = 0;
        Vec2 origin;
        Vec2 extent;
        /// Of a picture that comes in bands: the job that makes them and its order, and whether the next band is still
        /// to come, or failed.
        std::shared_ptr<const RowsJob> rows;
        RasterPool::Order order;
        bool awaiting = false;
        bool failed = false;
    };

    int LevelFor(Sprite sprite, float magnification) const;
    /// Too large for the atlas at that level, by its size alone.
    bool IsLarge(Sprite sprite, int level) const;
    /// Counts off a large picture that has arrived, been placed or failed.
    void Delivered(Raster& raster);
    float ScaleOf(Sprite sprite, int level) const;
    static Levels::iterator NearestReady(Levels& levels, int level);
    void WaitForEssentials();
    void Order(Sprite sprite, int level, bool urgent);
    void Receive(RasterPool::Result result);
    /// Puts a small picture in its room in the atlas.
    void Store(Raster& raster, const Bitmap& bitmap, const ShelfPacker::Slot& slot,
               const Rect& content = RasterPool::Everything, bool solid = false);
    /// Makes and fills the next tile of a large picture; places the picture once the last is there.
    void MakeTile(Upload& upload);
    void Place(Upload& upload);
    /// Takes the large pictures a few tiles further, as long as the frame has time for them.
    void AdvanceUploads();
    /// Makes a spare whole tile in a quiet frame while fewer than are kept ready are there.
    void WarmUp();
    int WarmCount() const;
    /// The tiles of the pictures on their way to the device that a whole tile kept ready would take.
    int WholeTilesToCome() const;
    /// Stores at once whatever of a sprite has arrived.
    void FinishUploads(const SpriteSource* source);
    /// Makes all tiles of a picture at once, waiting for the bands still to come; lets go of one that failed.
    void Finish(Upload& upload);
    /// Whether a large picture of that size is rasterised a band of rows at a time.
    static bool ComesInBands(int width, int height);
    /// Takes in a band of a picture that comes in bands.
    void ReceiveBand(Raster& raster, RasterPool::Result result);
    Upload* UploadOf(const Raster& raster);
    /// Drops what was made of a picture whose next band failed.
    void Abandon(Upload& upload);
    /// The tiles that a bitmap of that size is cut into, each with the edge of its neighbours for the filtering.
    static std::vector<PixelBox> TilesOf(int width, int height);
    /// Room in the atlas for a small picture, where there is or pictures unused this frame leave it.
    std::optional<ShelfPacker::Slot> FindAtlasRoom(const Bitmap& bitmap);
    Texture FindTexture(int width, int height);
    /// The pictures that this frame does not show, longest unused first.
    std::vector<Raster*> IdleRasters(bool inAtlas);
    /// Drops idle pictures with textures of their own, oldest first, until `enough()`.
    void Evict(const std::function<bool()>& enough);
    void Drop(Raster& raster, bool keepSpare = true);
    /// Whether it was kept: not where the budget has no room for it.
    bool KeepSpare(Texture texture);
    /// Lets go of the pixels of a picture that the device has taken.
    void Dispose(Bitmap bitmap);
    /// Lets go of the large pictures, and the spares, that nothing has shown for a while.
    void ReleaseIdle();
    Texture CreateTexture(int width, int height);

    SDL_Renderer& _renderer;
    std::size_t _budget;
    /// Its width; small pictures are at most a quarter of it tall.
    int _atlasSide;
    int _atlasHeight;
    Texture _atlas;
    ShelfPacker _packer;
    Raster _white;
    std::unordered_map<const SpriteSource*, Levels> _pictures;
    std::size_t _largeBytes = 0;
    std::vector<Spare> _spares;
    std::size_t _spareBytes = 0;
    std::chrono::steady_clock::time_point _lastRelease;
    /// When a large picture was last placed: spares are made ahead only once the large pictures are still.
    std::chrono::steady_clock::time_point _lastPlaced;
    /// While a frame makes a picture's tiles all at once, as it waits for the picture.
    bool _waiting = false;
    /// Level 0 is the first frame's pixels to a unit; a resized window only moves the zoom, so its pictures stay good.
    float _pixelsPerUnit = 1.0F;
    float _zoom = 1.0F;
    std::uint64_t _frame = 0;
    std::uint64_t _stored = 0;
    std::size_t _made = 0;
    std::chrono::steady_clock::time_point _frameStart;
    int _ordered = 0;
    int _urgent = 0;
    /// Large pictures ordered and not yet placed: their workers' bitmaps, or on their way to the device.
    int _largeOnItsWay = 0;
    /// The essential pictures of this frame that have nothing to show yet.
    std::vector<Sprite> _awaited;
    std::chrono::steady_clock::duration _waitedForWholes{};
    /// Making a large texture and filling it each take about a frame's work, so they are done a frame apart.
    std::deque<Upload> _uploads;
    RasterPool _pool;
    /// Gives freed memory back to the system off the main thread: a whole heap's trim takes several milliseconds.
    struct Trim {
        std::atomic<bool> running = false;
        HeapTrimRule rule;
    };
    std::shared_ptr<Trim> _trim = std::make_shared<Trim>();
    Worker _trimmer;
};

}  // namespace hollyfen
