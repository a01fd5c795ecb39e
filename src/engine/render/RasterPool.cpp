#include "engine/render/RasterPool.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hollyfen {
namespace {

/// Left to itself, glibc comes to keep the memory of two freed backdrops for every worker.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * LargeBlock);
#endif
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
        Result result{_queue.front().first, {}, {}};
        const RasterJob job = std::move(_queue.front().second);
        _queue.pop_front();
        lock.unlock();
        try {
            result.bitmap = job().Padded();
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        lock.lock();
        _results.push_back(std::move(result));
        _finished.notify_one();
    }
}

}  // namespace hollyfen
