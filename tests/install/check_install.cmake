# Installs the build into a staging folder (DESTDIR, as packaging does) and checks what the
# desktop and the game will look for there. Run by ctest with -P; see CMakeLists.txt for the
# variables.
cmake_minimum_required(VERSION 3.25)

set(failures "")
macro(fail text)
    string(APPEND failures "\n  ${text}")
endmacro()

file(REMOVE_RECURSE ${STAGE})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
set(root ${STAGE}${PREFIX})
set(share ${root}/${DATADIR})

# Programs: the game and, when it was built, the score server; no tests, benchmarks or the
# headless driver.
file(GLOB programs RELATIVE ${root}/${BINDIR} ${root}/${BINDIR}/*)
list(REMOVE_ITEM programs marblix marblix-score-server)
if(programs)
    fail("unexpected programs in ${BINDIR}: ${programs}")
endif()
if(NOT EXISTS ${root}/${BINDIR}/marblix)
    fail("${BINDIR}/marblix missing")
endif()

# The desktop entry starts the installed program and names the installed icon.
set(desktop ${share}/applications/${APP_ID}.desktop)
if(NOT EXISTS ${desktop})
    fail("${desktop} missing")
else()
    file(STRINGS ${desktop} exec REGEX "^Exec=")
    file(STRINGS ${desktop} icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
    if(NOT EXISTS ${root}/${BINDIR}/${exec})
        fail("the desktop entry runs '${exec}', which is not in ${BINDIR}")
    endif()
    if(NOT icon STREQUAL "Icon=${APP_ID}")
        fail("the desktop entry names the icon '${icon}', the icons are ${APP_ID}")
    endif()
endif()

# The metainfo describes this desktop entry.
set(metainfo ${share}/metainfo/${APP_ID}.metainfo.xml)
if(NOT EXISTS ${metainfo})
    fail("${metainfo} missing")
else()
    file(READ ${metainfo} text)
    if(NOT text MATCHES "<id>${APP_ID}</id>"
       OR NOT text MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
        fail("the metainfo's id or launchable is not ${APP_ID}")
    endif()
endif()

# Every icon in the theme folder of its size, and really of that size.
foreach(size 16 24 32 48 64 128 256 512)
    set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${png})
        fail("${png} missing")
        continue()
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT header MATCHES "^89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        fail("${png} is not a ${size} x ${size} PNG (${width} x ${height})")
    endif()
endforeach()
foreach(file icons/hicolor/scalable/apps/${APP_ID}.svg doc/marblix/copyright
             doc/marblix/changelog.gz)
    if(NOT EXISTS ${share}/${file})
        fail("${DATADIR}/${file} missing")
    endif()
endforeach()
if(NOT EXISTS ${root}/${MANDIR}/man6/marblix.6.gz)
    fail("${MANDIR}/man6/marblix.6.gz missing")
endif()

# The shipped skins and ball sets, in the data folder the program was built to search.
file(GLOB skins ${share}/marblix/Skins/*/skin.all)
file(GLOB ball_sets ${share}/marblix/Balls/*.png)
if(NOT EXISTS ${share}/marblix/Skins/Marblix/skin.all OR NOT ball_sets)
    fail("no skins or no ball sets in ${DATADIR}/marblix")
endif()
if(EXISTS ${root}/${BINDIR}/marblix)
    # Qt keeps its string literals in UTF-16.
    file(STRINGS ${root}/${BINDIR}/marblix folders ENCODING UTF-16LE REGEX "/marblix$")
    if(NOT "${FULL_DATADIR}/marblix" IN_LIST folders)
        fail("${BINDIR}/marblix does not search ${FULL_DATADIR}/marblix (it names: ${folders})")
    endif()
endif()

# The modules, where the installed program looks for them.
foreach(module ${MODULES})
    if(NOT EXISTS ${root}/${LIBDIR}/marblix/libmarblix-${module}.so)
        fail("${LIBDIR}/marblix/libmarblix-${module}.so missing")
    endif()
endforeach()
if(EXISTS ${root}/${BINDIR}/marblix)
    file(RELATIVE_PATH module_dir ${PREFIX}/${BINDIR} ${PREFIX}/${LIBDIR}/marblix)
    file(STRINGS ${root}/${BINDIR}/marblix folders ENCODING UTF-16LE REGEX "/marblix$")
    # The text may run on from a neighbouring string: its end is what counts.
    string(LENGTH "${module_dir}" length)
    set(found FALSE)
    foreach(folder IN LISTS folders)
        string(LENGTH "${folder}" folder_length)
        if(folder_length GREATER_EQUAL length)
            math(EXPR start "${folder_length} - ${length}")
            string(SUBSTRING "${folder}" ${start} -1 tail)
            if(tail STREQUAL module_dir)
                set(found TRUE)
            endif()
        endif()
    endforeach()
    if(NOT found)
        fail("${BINDIR}/marblix does not look for its modules in ${module_dir}")
    endif()
endif()

# The software centre's own check of the installed entry, metainfo and icons together.
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${root}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("appstreamcli validate-tree: ${output}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "The installed tree in ${STAGE} is not as expected:${failures}")
endif()
file(REMOVE_RECURSE ${STAGE})
