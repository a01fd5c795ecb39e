#include "engine/render/HeapTrim.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace hollyfen {

HeapReading HeapReading::Now() {
    HeapReading reading;
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    reading.heldFree = heap.fordblks;
    // The second and third figures are the resident pages and those of them that are files' or shared.
    long resident = 0;
    long shared = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
        if (std::fscanf(statm, "%*ld %ld %ld", &resident, &shared) != 2) {
            resident = shared = 0;
        }
        std::fclose(statm);
    }
    const auto own = static_cast<std::ptrdiff_t>(resident - shared) * sysconf(_SC_PAGESIZE);
    reading.residentBeyondUse = own - static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
#endif
    return reading;
}

bool HeapTrimRule::Due(bool released, HeapReading now) {
    // What was taken again since is resident again, and counts anew once freed.
    _leastHeld = std::min(_leastHeld, now.heldFree);
    return released || now.heldFree > _leastHeld + MoreHeld || now.residentBeyondUse > _residentAfter + MoreResident;
}

void HeapTrimRule::Trimmed(HeapReading after) {
    _leastHeld = after.heldFree;
    _residentAfter = after.residentBeyondUse;
}

}  // namespace hollyfen
