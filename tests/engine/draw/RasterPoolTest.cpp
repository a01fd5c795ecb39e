#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RasterPool.h"

namespace hollyfen {
namespace {

using namespace std::chrono_literals;

/// Jobs that hold their worker until they are let go, noting how many of each kind are being made at once.
class HeldJobs {
public:
    RasterJob Job(bool heavy) {
        return [this, heavy] {
            std::unique_lock lock(_mutex);
            int& making = heavy ? _heavy : _light;
            ++making;
            _mostHeavy = std::max(_mostHeavy, _heavy);
            _changed.notify_all();
            _changed.wait(lock, [this] { return _released; });
            --making;
            return Bitmap(1, 1);
        };
    }

    /// Waits until that many are being made of each kind, or a while.
    bool Making(int heavy, int light) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 5s, [&] { return _heavy == heavy && _light == light; });
    }

    void Release() {
        const std::scoped_lock lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

    int MostHeavy() {
        const std::scoped_lock lock(_mutex);
        return _mostHeavy;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _heavy = 0;
    int _light = 0;
    int _mostHeavy = 0;
    bool _released = false;
};

TEST(RasterPoolTest, MakesOnlySoManyHeavyPicturesAtOnceAndTheSmallerOnesMeanwhile) {
    // A worker more than the heavy pictures let make at once, so that a third heavy one would find it free.
    HeldJobs jobs;
    RasterPool pool(RasterPool::MostHeavyAtOnce + 1);
    const RasterPool::Order heavy{.bytes = RasterPool::HeavyBytes};
    const RasterPool::Order light{.bytes = RasterPool::HeavyBytes - 1};
    constexpr int Heavy = 4;
    for (int each = 0; each < Heavy; ++each) {
        pool.Submit(heavy, jobs.Job(true));
    }
    // Behind the heavy ones in the queue, an urgent one among them.
    pool.Submit(light, jobs.Job(false));
    pool.Submit({.urgent = true, .bytes = RasterPool::HeavyBytes * 4}, jobs.Job(true));
    EXPECT_TRUE(jobs.Making(RasterPool::MostHeavyAtOnce, 1));
    jobs.Release();
    int results = 0;
    while (results < Heavy + 2 && pool.Take(std::chrono::steady_clock::now() + 5s)) {
        ++results;
    }
    EXPECT_EQ(results, Heavy + 2);
    EXPECT_EQ(jobs.MostHeavy(), RasterPool::MostHeavyAtOnce);
}

}  // namespace
}  // namespace hollyfen
