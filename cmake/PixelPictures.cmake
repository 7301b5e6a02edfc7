# add_pixel_pictures(<target> <resource name> PREFIX <prefix> FILES <picture.png>...)
#
# Turns the pictures into ready pixels at build time (tools/pixel-pictures)
# and adds them to the target's resources under <prefix>, each named without
# its ending and stored uncompressed, so the program shows them without
# decoding anything.
function(add_pixel_pictures target resource_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "FILES")
    set(output_dir ${CMAKE_CURRENT_BINARY_DIR}/${resource_name})
    set(sources)
    set(outputs)
    foreach(picture IN LISTS arg_FILES)
        get_filename_component(source ${picture} ABSOLUTE)
        get_filename_component(name ${picture} NAME_WE)
        list(APPEND sources ${source})
        list(APPEND outputs ${output_dir}/${name})
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND pixel-pictures ${output_dir} ${sources}
        DEPENDS pixel-pictures ${sources}
        COMMENT "Making ready pixels of ${resource_name}"
        VERBATIM)
    qt_add_resources(${target} ${resource_name}
        PREFIX ${arg_PREFIX}
        BASE ${output_dir}
        FILES ${outputs}
        OPTIONS --no-compress)
endfunction()
