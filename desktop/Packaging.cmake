# The Debian package (cpack -G DEB): one package "ostrel" holding everything
# the install rules put in place, with its library dependencies worked out
# from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VENDOR Lumetra)
set(CPACK_PACKAGE_CONTACT "Lumetra <packages@lumetra.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tiling puzzle with triangles on a 3D board")
# The control file keeps these line breaks: keep the lines short.
set(CPACK_PACKAGE_DESCRIPTION
    "Ostrel is a puzzle game. A board is tiled by equilateral triangles, the
trias, and flat pieces made of trias lie scattered around it, some of them
turned over. Drag every piece onto the board with the mouse, turning pieces
over where needed, until the board is covered; then the next of twelve
levels turns in.

The package also holds ostrel-cli, which checks, plays and writes the game's
puzzle documents without a window, for making levels.")

set(CPACK_DEBIAN_PACKAGE_NAME ostrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/lumetra/ostrel")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the libraries the binaries link, not what they load at
# run time: Mesa's drivers behind libGL, and Qt's X11 platform plugin.
set(ostrel_runtime_depends libgl1-mesa-dri)
if(TARGET ostrel)
  list(APPEND ostrel_runtime_depends qt6-qpa-plugins)
endif()
list(JOIN ostrel_runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The dialogs ask for Arial's metrics, which Liberation Sans has; without it
# they fall back to DejaVu Sans.
# Qt's own buttons and file dialogs speak the player's language only with
# Debian's translations of Qt; the game's own texts are built in.
# On a Wayland desktop Qt draws the game through the compositor with its
# Wayland plugin; without it the game runs through XWayland.
if(TARGET ostrel)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n, qt6-wayland")
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

include(CPack)
