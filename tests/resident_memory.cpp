/*
 * Gives this process's resident memory in bytes: the Windows working-set size, or elsewhere the
 * resident pages from /proc/self/statm times the page size.
 */
#include "resident_memory.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <fstream>
#include <unistd.h>
#endif

namespace sorbix::testing {

#ifdef _WIN32

long long ResidentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long long>(counters.WorkingSetSize);
}

#else

long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    // The second field is the resident page count; an unreadable file leaves it, and so the
    // result, at 0.
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

#endif

} // namespace sorbix::testing
