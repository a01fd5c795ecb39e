#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/HeapTrim.h"

// Under the address sanitizer the blocks come from its own allocator, which the reading does not see.
#if defined(__GLIBC__) && defined(__has_feature)
#if !__has_feature(address_sanitizer)
#define HOLLYFEN_GLIBC_HEAP
#endif
#endif

namespace hollyfen {
namespace {

constexpr std::size_t Megabyte = 1U << 20U;

TEST(HeapTrimTest, IsDueOnceMoreIsFreedOrResidentThanTheLastTrimLeft) {
    constexpr auto MB = static_cast<std::ptrdiff_t>(Megabyte);
    struct Case {
        const char* what;
        std::vector<HeapReading> readings;
        bool released;
        bool due;
    };
    const HeapReading after{.heldFree = 90 * Megabyte, .residentBeyondUse = 12 * MB};
    const std::vector<Case> cases{
        {"as the trim left it", {after}, false, false},
        {"pictures let go", {after}, true, true},
        {"a little more freed and resident", {{91 * Megabyte, 14 * MB}}, false, false},
        {"much more freed", {{99 * Megabyte, 12 * MB}}, false, true},
        // Memory taken and freed again, over and over, in a heap that already held much: no more is held, but it is
        // resident again.
        {"freed memory touched again", {{90 * Megabyte, 17 * MB}}, false, true},
        {"taken, then freed again", {{80 * Megabyte, 12 * MB}, {89 * Megabyte, 12 * MB}}, false, true},
        {"less resident, as a block of its own is taken and not yet filled", {{90 * Megabyte, 2 * MB}}, false, false},
        {"filled then", {{90 * Megabyte, 2 * MB}, {90 * Megabyte, 12 * MB}}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        HeapTrimRule rule;
        rule.Trimmed(after);
        bool due = false;
        for (const HeapReading& reading : each.readings) {
            due = rule.Due(each.released, reading);
        }
        EXPECT_EQ(due, each.due);
    }
}

TEST(HeapTrimTest, AFreshRuleTrimsWhatTheHeapHolds) {
    HeapTrimRule rule;
    EXPECT_TRUE(rule.Due(false, {.heldFree = 30 * Megabyte, .residentBeyondUse = 0}));
}

#ifdef HOLLYFEN_GLIBC_HEAP
/// Freed memory that the heap holds is resident until a trim gives its pages back, and the reading sees it.
TEST(HeapTrimTest, ReadsTheFreedMemoryThatIsStillResident) {
    constexpr std::size_t Block = 1000;
    constexpr std::size_t Blocks = 48 * Megabyte / Block;
    malloc_trim(0);
    const HeapReading before = HeapReading::Now();
    {
        std::vector<std::unique_ptr<char[]>> blocks(Blocks);
        for (auto& block : blocks) {
            block = std::make_unique<char[]>(Block);
            std::memset(block.get(), 1, Block);
        }
        // One block in a hundred lives on, as a game's do among its freed ones, so that the heap cannot shrink.
        for (std::size_t index = 0; index < Blocks; ++index) {
            if (index % 100 != 0) {
                blocks[index].reset();
            }
        }
        const HeapReading freed = HeapReading::Now();
        EXPECT_GT(freed.heldFree, before.heldFree + 40 * Megabyte);
        EXPECT_GT(freed.residentBeyondUse, before.residentBeyondUse + static_cast<std::ptrdiff_t>(32 * Megabyte));
        malloc_trim(0);
        const HeapReading trimmed = HeapReading::Now();
        EXPECT_LT(trimmed.residentBeyondUse, freed.residentBeyondUse - static_cast<std::ptrdiff_t>(32 * Megabyte));
    }
}
#endif

}  // namespace
}  // namespace hollyfen
