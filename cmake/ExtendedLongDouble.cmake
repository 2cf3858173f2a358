# The calculation carries its intermediates in the 80-bit extended format (64-bit significand).
# A compiler whose long double is narrower would silently change the last digits of every
# result, so it is refused here rather than discovered in a user's numbers.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, \"long double is not the 80-bit extended format\");
int main() { return 0; }
" SORBIX_HAS_EXTENDED_LONG_DOUBLE)
if(NOT SORBIX_HAS_EXTENDED_LONG_DOUBLE)
    message(FATAL_ERROR
        "Sorbix needs a compiler whose long double is the 80-bit extended format "
        "(64-bit significand), such as GCC or Clang for x86-64 Linux or MinGW-w64. "
        "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} does not provide it.")
endif()
