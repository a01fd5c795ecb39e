#include "engine/render/RasterPool.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hollyfen {
namespace {

/// Left to itself, glibc comes to keep the memory of two freed backdrops for every worker, and the tiles of large
/// pictures, 2 MB at most each, would be scattered through the heap and keep it from shrinking.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * LargeBlock);
#endif
}

/// Where a shape ends at a picture's edge between two pixels, the rasteriser leaves the last row or column a little
/// transparent. Drawn without blending, that edge comes out a shade darker than it would, which nobody can see.
constexpr std::uint8_t EdgeAlpha = 240;

/// Whether the picture covers all that lies behind it: every pixel inside, and nearly every pixel of its edge and the
/// padding round it.
bool IsOpaque(const Bitmap& bitmap) {
    constexpr int Edge = 2;
    for (int y = 0; y < bitmap.height; ++y) {
        const bool edgeRow = y < Edge || y >= bitmap.height - Edge;
        for (int x = 0; x < bitmap.width; ++x) {
            const bool edge = edgeRow || x < Edge || x >= bitmap.width - Edge;
            if (bitmap.At(x, y).alpha < (edge ? EdgeAlpha : 255)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

RasterPool::RasterPool() {
    ReturnLargeBlocksToTheSystem();
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U);
    while (_workers.size() < count) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void RasterPool::Submit(Order order, RasterJob job) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.emplace(order.urgent ? _queue.begin() : _queue.end(), order, std::move(job));
    }
    _submitted.notify_one();
}

std::optional<RasterPool::Result> RasterPool::Take(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    if (!_finished.wait_until(lock, deadline, [this] { return !_results.empty(); })) {
        return std::nullopt;
    }
    Result result = std::move(_results.front());
    _results.pop_front();
    return result;
}

void RasterPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_submitted.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        Result result{_queue.front().first, {}, false, {}};
        const RasterJob job = std::move(_queue.front().second);
        _queue.pop_front();
        lock.unlock();
        try {
            result.bitmap = job().Padded();
            result.opaque = IsOpaque(result.bitmap);
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        lock.lock();
        _results.push_back(std::move(result));
        _finished.notify_one();
    }
}

}  // namespace hollyfen
