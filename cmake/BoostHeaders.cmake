# Boost.Math (Brent's minimiser, TOMS 748, Student's t) is header-only, and Debian's headers in
# /usr/include/boost are plain C++ that MinGW-w64 compiles as well. The cross build for Windows
# must not have /usr/include itself on its include path, where glibc's headers would shadow
# MinGW's, so the boost folder alone is exposed, through a folder of the build holding nothing
# but a link to it. Linux builds take the same way, so that both build alike.
find_path(SORBIX_BOOST_INCLUDE_PARENT boost/math/tools/minima.hpp
    PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT SORBIX_BOOST_INCLUDE_PARENT)
    message(FATAL_ERROR "Boost.Math's headers are missing (Debian: libboost-dev)")
endif()
set(sorbix_boost_headers ${CMAKE_BINARY_DIR}/boost-headers)
file(REMOVE ${sorbix_boost_headers}/boost)
file(MAKE_DIRECTORY ${sorbix_boost_headers})
file(CREATE_LINK ${SORBIX_BOOST_INCLUDE_PARENT}/boost ${sorbix_boost_headers}/boost SYMBOLIC)
# An imported target's folders count as system headers: Boost's own warnings stay out of the
# build's warnings-as-errors.
add_library(sorbix::boost_headers INTERFACE IMPORTED)
set_target_properties(sorbix::boost_headers PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${sorbix_boost_headers})
