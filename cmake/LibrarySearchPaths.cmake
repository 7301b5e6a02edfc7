# zembrel_add_library_search_path_test(<test name>), called once every target
# is made: a test that fails when a program of the build, as built or as
# installed, would have the loader look for libraries anywhere but in an
# absolute folder. The loader reads an empty entry of a RUNPATH or RPATH as
# the folder the program is started in, and $ORIGIN as the one it lies in:
# a library someone left there would run inside the program.
function(zembrel_add_library_search_path_test name)
    set(programs "")
    set(directories ${PROJECT_SOURCE_DIR})
    while(directories)
        list(POP_FRONT directories directory)
        get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
                # The file as built, and the search path its installed copy gets.
                string(APPEND programs "$<TARGET_FILE:${target}>|$<TARGET_PROPERTY:${target},INSTALL_RPATH>\n")
            endif()
        endforeach()
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
    endwhile()
    set(list_file ${CMAKE_BINARY_DIR}/library-search-paths.txt)
    file(GENERATE OUTPUT ${list_file} CONTENT "${programs}")
    find_program(ZEMBREL_READELF NAMES readelf REQUIRED)
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DPROGRAMS=${list_file} -DREADELF=${ZEMBREL_READELF}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLibrarySearchPaths.cmake)
endfunction()
