#include "parent_console.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h>
#endif

namespace sorbix {

void UseParentConsole() {
#ifdef _WIN32
    // Streams redirected to a file or a pipe are kept: only those with nowhere to go follow
    // the console.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN)
        std::freopen("CONOUT$", "w", stdout);
    if (GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

} // namespace sorbix
