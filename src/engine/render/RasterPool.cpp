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
/// padding round it. Of a band of a picture `wholeHeight` rows tall, its first row being `top`, the band's share.
bool IsOpaque(const Bitmap& bitmap, int top, int wholeHeight) {
    constexpr int Edge = 2;
    for (int y = 0; y < bitmap.height; ++y) {
        const bool edgeRow = top + y < Edge || top + y >= wholeHeight - Edge;
        for (int x = 0; x < bitmap.width; ++x) {
            const bool edge = edgeRow || x < Edge || x >= bitmap.width - Edge;
            if (bitmap.At(x, y).alpha < (edge ? EdgeAlpha : 255)) {
                return false;
            }
        }
    }
    return true;
}

/// Of the picture in the bitmap, the part round every pixel that is not clear, two pixels wider on every side, as
/// filtering reads a pixel's neighbours.
Rect ContentOf(const Bitmap& bitmap) {
    constexpr float Margin = 2.0F;
    int left = bitmap.width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        const Bitmap::Pixel* row = &bitmap.At(0, y);
        int first = 0;
        while (first < bitmap.width && row[first].alpha == 0) {
            ++first;
        }
        if (first == bitmap.width) {
            continue;
        }
        int last = bitmap.width - 1;
        while (row[last].alpha == 0) {
            --last;
        }
        top = top < 0 ? y : top;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) {
        return {};
    }
    const auto along = [](float pixel, float origin, float extent) { return (pixel - origin) / extent; };
    return {{along(static_cast<float>(left) - Margin, bitmap.origin.x, bitmap.extent.x),
             along(static_cast<float>(top) - Margin, bitmap.origin.y, bitmap.extent.y)},
            {along(static_cast<float>(right + 1) + Margin, bitmap.origin.x, bitmap.extent.x),
             along(static_cast<float>(bottom + 1) + Margin, bitmap.origin.y, bitmap.extent.y)}};
}

}  // namespace

RasterPool::RasterPool() : RasterPool(std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U)) {}

RasterPool::RasterPool(unsigned workers) {
    ReturnLargeBlocksToTheSystem();
    while (_workers.size() < workers) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void RasterPool::Submit(Order order, RasterJob job) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.insert(order.urgent ? _queue.begin() : _queue.end(), {order, std::move(job), nullptr, {}});
    }
    _submitted.notify_one();
}

void RasterPool::Submit(Order order, std::shared_ptr<const RowsJob> rows, Band band) {
    {
        const std::scoped_lock lock(_mutex);
        const bool first = band.first == 0;
        _queue.insert(order.urgent || !first ? _queue.begin() : _queue.end(), {order, {}, std::move(rows), band});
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

std::deque<RasterPool::Job>::iterator RasterPool::Startable() {
    if (_heavyMaking < MostHeavyAtOnce) {
        return _queue.begin();
    }
    return std::ranges::find_if(_queue, [](const Job& job) { return job.order.bytes < HeavyBytes; });
}

void RasterPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_submitted.wait(lock, stop, [this] { return Startable() != _queue.end(); }) && !stop.stop_requested()) {
        const auto next = Startable();
        const Job job = std::move(*next);
        _queue.erase(next);
        const bool heavy = job.order.bytes >= HeavyBytes;
        _heavyMaking += heavy ? 1 : 0;
        Result result{job.order, {}, false, Everything, {}, job.rows, {}};
        lock.unlock();
        try {
            if (job.rows) {
                // The band's rows of the padded picture show the picture's rows one above them, the edges repeated.
                const RowsJob& rows = *job.rows;
                const int top = std::clamp(job.band.first - 1, 0, rows.height - 1);
                const int end = std::clamp(job.band.end - 1, top + 1, rows.height);
                result.bitmap = rows.make(top, end).PaddedRows(top, rows.height, job.band.first, job.band.end);
                result.band = job.band;
                result.opaque = IsOpaque(result.bitmap, job.band.first, rows.height + 2);
                // The whole picture's content is all of its bands', opaque or not.
                result.content = ContentOf(result.bitmap);
            } else {
                result.bitmap = job.whole().Padded();
                result.opaque = IsOpaque(result.bitmap, 0, result.bitmap.height);
                result.content = result.opaque ? Everything : ContentOf(result.bitmap);
            }
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        lock.lock();
        _results.push_back(std::move(result));
        _finished.notify_one();
        if (heavy) {
            --_heavyMaking;
            // A heavy job that waited for this one may start now, on whichever worker is idle.
            _submitted.notify_all();
        }
    }
}

}  // namespace hollyfen
