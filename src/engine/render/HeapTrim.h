#pragma once

#include <cstddef>

namespace hollyfen {

/// What the heap holds at a moment beside the blocks in use: the memory freed but kept, and how far the process's own
/// resident pages (not a file's) go beyond the blocks in use, which is mostly that freed memory's resident part.
struct HeapReading {
    std::size_t heldFree = 0;
    std::ptrdiff_t residentBeyondUse = 0;

    /// The heap and the process as they are now.
    static HeapReading Now();
};

/// When freed memory is to be given back to the system. A trim gives back the freed memory's whole pages, and what it
/// cannot give back stays held until more is freed; so a trim is due once pictures have been let go, once the heap
/// holds a good deal more freed memory than the least since the last trim, or once more of what it holds is resident
/// than just after the last trim. Memory freed, taken again and freed again leaves the held figure where it was, but
/// every page that was touched on the way is resident again: in a heap that holds much freed memory, such as one in
/// which a large game has been played, that is several megabytes a minute.
class HeapTrimRule {
public:
    static constexpr std::size_t MoreHeld = 8U << 20U;
    static constexpr std::ptrdiff_t MoreResident = 4 << 20;

    bool Due(bool released, HeapReading now);
    /// Notes what the trim left.
    void Trimmed(HeapReading after);

private:
    std::size_t _leastHeld = 0;
    std::ptrdiff_t _residentAfter = 0;
};

}  // namespace hollyfen
