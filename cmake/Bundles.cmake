# Plug-ins lie in ../lib/fenlock/Plug-ins from the programs' folder, in the build tree as in an installation.

add_custom_target(bundles)
add_dependencies(programs bundles)

# fenlock_bundle(<name> FOLDER <plug-in folder> [LINK ...]): the folder's sources, its Info.plist and its Resources as
# <plug-in folder>/<name>.bundle, laid out as platform/Bundle.h says. The shared object exports only what it marks.
function(fenlock_bundle name)
    cmake_parse_arguments(ARG "" "FOLDER" "LINK" ${ARGN})
    set(contents "lib/fenlock/Plug-ins/${ARG_FOLDER}/${name}.bundle/Contents")
    _fenlock_folder_sources(sources)
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
        LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/${contents}")
    target_link_libraries(${name} PRIVATE fenlock-options ${ARG_LINK})
    target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
    configure_file(Info.plist "${PROJECT_BINARY_DIR}/${contents}/Info.plist" @ONLY)
    file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" Resources/*)
    foreach(resource IN LISTS resources)
        configure_file("${resource}" "${PROJECT_BINARY_DIR}/${contents}/${resource}" COPYONLY)
    endforeach()
    add_dependencies(bundles ${name})

    install(TARGETS ${name} DESTINATION "${contents}")
    install(DIRECTORY "${PROJECT_BINARY_DIR}/${contents}/" DESTINATION "${contents}" PATTERN "*.so" EXCLUDE)
endfunction()
