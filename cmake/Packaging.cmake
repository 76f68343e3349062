# The Debian package of the game: `cpack -G DEB` in a build tree configured with
# -DCMAKE_INSTALL_PREFIX=/usr. It holds the install component "game": the program, its skins
# and ball sets, the desktop entry, the metainfo, the icons, the manual page and the licence
# notes. Included at the end of the top-level CMakeLists.txt, when every install rule is known.
include(GNUInstallDirs)

# The install checks; tests/CMakeLists.txt does not list their folder.
get_property(marblix_install_tests_added GLOBAL PROPERTY MARBLIX_INSTALL_TESTS_ADDED)
if(TARGET marblix AND MARBLIX_TESTS AND NOT marblix_install_tests_added
   AND EXISTS ${PROJECT_SOURCE_DIR}/tests/install/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/install ${PROJECT_BINARY_DIR}/tests/install)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marblix)
set(CPACK_PACKAGE_VENDOR "Marblix developers")
set(CPACK_PACKAGE_CONTACT "Marblix developers <marblix@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(CPACK_PACKAGE_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(CPACK_PACKAGE_VERSION_PATCH 0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ball puzzle: line up five marbles of one colour")
# The home page the information window opens and the metainfo names.
set(CPACK_PACKAGE_HOMEPAGE_URL "https://marblix.pl/")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_STRIP_FILES ON)
# The program looks for its skins and ball sets in the folder it was built for.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME marblix)
set(CPACK_DEBIAN_GAME_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Marblix is a ball puzzle of the lines kind. Each turn you move one ball on a
9 x 9 board along a free path; five or more balls of one colour in a row, a
column or a diagonal vanish and score, and a move that makes no line lets
three new balls drop in.
.
Long lines earn bonuses (other colours, two moves, undo, removing balls,
triple points, a black ball that counts as every colour, a bomb and a bonus
shop). Three levels, four named players and a guest with saved games and
tables of best results, an optional online list on a score server, skins and
ball sets. The game speaks Polish and English.]=])
# The libraries the program and its modules link come from dpkg-shlibdeps (the sound module
# brings libsdl2-2.0-0 and libasound2). Qt finds its X11 platform plugin and the TLS back end
# in its own packages; native Wayland and a sound server are only recommended, since the game
# runs without them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (message box buttons, the file dialog) in the game's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, pulseaudio | pipewire-pulse")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
