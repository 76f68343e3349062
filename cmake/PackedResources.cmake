# marblix_add_packed_resources(<target> <list.qrc>)
#
# Builds the resource list into <target> the way rcc would, except that the pictures under
# its "/images" prefixes go in packed (src/components/packed_picture.h): ready-to-show pixels
# that rcc compresses with zstd. Loading them at start is a decompression, several times
# faster than decoding the PNG files, and takes no more room in the program. The pictures at
# twice the pixels ("<name>@2x.png") go into a resource object of their own.
function(marblix_add_packed_resources target qrc)
    get_filename_component(qrc ${qrc} ABSOLUTE)
    get_filename_component(name ${qrc} NAME_WE)
    get_filename_component(base ${qrc} DIRECTORY)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/packed_${name})
    # Everything the list names, so that a changed picture packs the list again.
    file(READ ${qrc} text)
    string(REGEX MATCHALL "<file[^>]*>[^<]+</file>" entries "${text}")
    set(inputs ${qrc})
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "<file[^>]*>[ \t\r\n]*([^< \t\r\n]+)[ \t\r\n]*</file>" "\\1" path
            "${entry}")
        list(APPEND inputs ${base}/${path})
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    # The pictures for screens of twice the density ("@2x") are built apart, so that their
    # data lies apart from the rest in the program and a 1x screen never maps any of it.
    add_custom_command(
        OUTPUT ${out}/qrc_${name}.cpp ${out}/qrc_${name}_dense.cpp
        COMMAND marblix-pack-pictures ${qrc} ${out} ${out}/${name}.qrc ${out}/${name}_dense.qrc
        COMMAND Qt6::rcc --name ${name} --output ${out}/qrc_${name}.cpp ${out}/${name}.qrc
        COMMAND Qt6::rcc --name ${name}_dense --output ${out}/qrc_${name}_dense.cpp
            ${out}/${name}_dense.qrc
        DEPENDS marblix-pack-pictures Qt6::rcc ${inputs}
        COMMENT "Packing the resources of ${name}.qrc"
        VERBATIM)
    set_source_files_properties(${out}/qrc_${name}.cpp ${out}/qrc_${name}_dense.cpp
        PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${out}/qrc_${name}.cpp ${out}/qrc_${name}_dense.cpp)
endfunction()
