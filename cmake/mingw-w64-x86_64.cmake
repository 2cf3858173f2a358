# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-mingw --toolchain cmake/mingw-w64-x86_64.cmake -DSORBIX_WITH_WINDOWS=OFF
# or, with the desktop program, through the toolchain of a Qt built for Windows (see
# scripts/test-windows), which chain-loads this one.
# Its long double is the 80-bit extended format the calculation needs, which MSVC's is not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Without the desktop program, the compiler's runtime (libgcc, libstdc++, winpthread) goes into
# every program, so that a program runs on a bare Windows or under Wine without any of MinGW's
# DLLs beside it. With it, Qt's DLLs load the runtime's DLLs themselves, and the programs share
# those rather than carrying a second runtime of their own.
if(DEFINED SORBIX_WITH_WINDOWS AND NOT SORBIX_WITH_WINDOWS)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Where Wine is installed, CTest runs the Windows programs under it.
find_program(SORBIX_WINE NAMES wine wine64)
if(SORBIX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SORBIX_WINE})
endif()
