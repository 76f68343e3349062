# Every text of the game has its translation: lupdate reads the sources into a copy of each
# .ts file, as `update_translations` would, and any text it finds without a finished
# translation (a new one, or one whose Polish changed) fails the check.
#   cmake -DLUPDATE=… -DSOURCE_DIR=… -DWORK_DIR=… -DTS_FILES=a.ts|b.ts -DOPTIONS=o1|o2
#         [-DSOURCES=dir|file…, relative to SOURCE_DIR; src unless given] -P …
string(REPLACE "|" ";" ts_files "${TS_FILES}")
if(NOT SOURCES)
    set(SOURCES src)
endif()
string(REPLACE "|" ";" sources "${SOURCES}")
list(TRANSFORM sources PREPEND ${SOURCE_DIR}/)
string(REPLACE "|" ";" options "${OPTIONS}")
list(REMOVE_ITEM options -silent)
set(failed FALSE)
foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    configure_file(${ts} ${copy} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${options} ${sources} -ts ${copy}
        WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
    endif()
    file(READ ${copy} text)
    string(REGEX MATCHALL "<source>[^\n]*(\n[^\n<]*)*</source>\n[ ]*<translation type=\"(unfinished|vanished|obsolete)\""
        open "${text}")
    string(REGEX MATCHALL "<translation>[ \n]*</translation>" empty "${text}")
    if(open OR empty)
        set(failed TRUE)
        string(REPLACE ";" "\n" open "${open}")
        message("${name}: texts without their translation (run the target update_translations "
                "and translate them in Qt Linguist):\n${open}\n${empty}")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "translations incomplete")
endif()
