# `cpack` (scripts/package) makes a Debian package of what cmake/Install.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorbix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Sorbix developers <sorbix-developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fits the monolayer adsorption isotherm by three methods")
set(CPACK_PACKAGE_DESCRIPTION
    "Sorbix fits the monolayer adsorption isotherm G = Г·К·C/(1+К·C) to measured\n\
pairs of equilibrium concentration and specific adsorption: by least squares\n\
on the linearised curve, and by two searches on the curve itself that minimise\n\
the largest deviation and the sum of squared deviations. It shows both\n\
criteria for each method and draws the points with the three curves. Russian\n\
interface. sorbix-headless runs the same calculation on data files and prints\n\
every result.")

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/sorbix/sorbix)
# The libraries come from dpkg-shlibdeps; Qt's window-system plugins are loaded at run time,
# so no library names them, and without one the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The fonts the windows were measured with (see README, Build notes).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)

include(CPack)
