# `make package`: a Debian package of the program for the whole computer,
# made by CMake's own packager from the layout ZEMBREL_SYSTEM_INSTALL gives.
if(NOT ZEMBREL_SYSTEM_INSTALL)
    return()
endif()

set(package_name element-zembrel-plus)

# Debian keeps manual pages and changelogs compressed, reproducibly (-n: no
# name or time in the header).
foreach(source_and_target "data/zembrel.1:zembrel.1.gz" "data/package/changelog:changelog.gz")
    string(REPLACE ":" ";" parts "${source_and_target}")
    list(GET parts 0 source)
    list(GET parts 1 target)
    add_custom_command(OUTPUT ${target}
        COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${source} > ${target}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source})
    list(APPEND compressed ${CMAKE_BINARY_DIR}/${target})
endforeach()
add_custom_target(package_documents ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/zembrel.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/data/package/copyright
        DESTINATION share/doc/${package_name})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package_name})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Seed 523ca238 maintainers <maintainers@users.noreply.c-seed-523ca238.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for learning the names and symbols of the chemical elements")
set(CPACK_PACKAGE_DESCRIPTION
    "Element Zembrel Plus shows a chemical element's symbol or name, and the
learner answers by typing, from a drop-down list or by ticking one of five
choices; each answer is judged, counted and scored at once. The elements
asked are chosen on a periodic table or by groups, and the names can be
practised in English or in eleven other languages. Finished practices are
kept in a history shown as a table or as a chart over time.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
