# Run by cpack before it packs: a package for /usr must come from a build for /usr, since the
# program finds its skins and ball sets in the data folder it was built for.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The .deb installs into /usr: configure this build with "
                        "-DCMAKE_INSTALL_PREFIX=/usr (it is ${CPACK_PACKAGING_INSTALL_PREFIX}).")
endif()
