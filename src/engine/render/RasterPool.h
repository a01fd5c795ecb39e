#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/math/Rect.h"
#include "engine/draw/SpriteSource.h"

namespace hollyfen {

/// The threads that turn sprites into pixels, so that no frame has to.
class RasterPool {
public:
    static constexpr Rect Everything{{-1.0F, -1.0F}, {2.0F, 2.0F}};

    struct Order {
        Sprite sprite;
        int level = 0;
        /// Somebody is waiting for it with nothing to show meanwhile.
        bool urgent = false;
    };

    struct Result {
        Order order;
        Bitmap bitmap;
        /// Whether every pixel covers what lies behind.
        bool opaque = false;
        /// The part of the picture, from the top left as texture coordinates are, outside which every pixel is
        /// clear, with a margin for the filtering: a picture drawn there changes nothing on the screen.
        Rect content = Everything;
        /// Empty when it succeeded.
        std::string error;
    };

    RasterPool();

    void Submit(Order order, RasterJob job);

    /// The next finished picture, waiting for one until `deadline` at the latest.
    std::optional<Result> Take(std::chrono::steady_clock::time_point deadline);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _submitted;
    std::condition_variable _finished;
    std::deque<std::pair<Order, RasterJob>> _queue;
    std::deque<Result> _results;
    std::vector<std::jthread> _workers;
};

}  // namespace hollyfen
