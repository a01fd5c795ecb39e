#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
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
        /// The bytes of the picture's pixels, whole.
        std::size_t bytes = 0;
    };

    /// A picture of this many bytes and more holds several times as much while it is made, such as a card put
    /// together from a piece of a backdrop and a figure's parts, or a band of a backdrop and the SVG library's picture
    /// of it; only so many of them are made at once, while the other workers go on with the smaller ones.
    static constexpr std::size_t HeavyBytes = 1U << 20U;
    static constexpr int MostHeavyAtOnce = 2;

    /// Rows `first` to `end` of a padded picture (`Bitmap::Padded`) made a band at a time.
    struct Band {
        int first = 0;
        int end = 0;
    };

    struct Result {
        Order order;
        /// Of a band, its rows alone; its origin and extent say where the whole would lie.
        Bitmap bitmap;
        /// Whether every pixel covers what lies behind.
        bool opaque = false;
        /// The part of the picture, from the top left as texture coordinates are, outside which every pixel is
        /// clear, with a margin for the filtering: a picture drawn there changes nothing on the screen.
        Rect content = Everything;
        /// Empty when it succeeded.
        std::string error;
        /// Of a picture made a band at a time, the job that makes the next, and which rows this one holds, where
        /// `opaque` and `content` are of these rows alone, `content` of them even where they are opaque.
        std::shared_ptr<const RowsJob> rows;
        std::optional<Band> band;
    };

    /// As many workers as half the processors, from two to four.
    RasterPool();
    explicit RasterPool(unsigned workers);

    void Submit(Order order, RasterJob job);
    /// Orders a band of a picture made a band at a time; one that goes on with a picture on its way goes first.
    void Submit(Order order, std::shared_ptr<const RowsJob> rows, Band band);

    /// The next finished picture, waiting for one until `deadline` at the latest.
    std::optional<Result> Take(std::chrono::steady_clock::time_point deadline);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _submitted;
    std::condition_variable _finished;
    struct Job {
        Order order;
        RasterJob whole;
        std::shared_ptr<const RowsJob> rows;
        Band band;
    };

    /// The first job in the queue that a worker may start now.
    std::deque<Job>::iterator Startable();

    std::deque<Job> _queue;
    int _heavyMaking = 0;
    std::deque<Result> _results;
    std::vector<std::jthread> _workers;
};

}  // namespace hollyfen
