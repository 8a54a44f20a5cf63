# purr_asset_pack(TARGET TOOL <tool> FOLDER <assets subfolder or "."> SOURCE_EXT <.json>
#                 OUT <folder> ENTRY_EXT <.mesh> COMMENT <text> [TESTS <targets>])
# Runs TOOL (built from the current folder's TOOL.cpp on engine_gfx) over every
# file of assets/FOLDER with SOURCE_EXT, as `TOOL ASSETS OUT PATH...`, each
# PATH as scenes name it; its entries go to OUT (a folder of the build, never
# of the resources), one per file. TESTS are the test binaries that read the
# game's own entries, built after them.
function(purr_asset_pack TARGET)
  cmake_parse_arguments(P "" "TOOL;FOLDER;SOURCE_EXT;OUT;ENTRY_EXT;COMMENT" "TESTS" ${ARGN})
  add_executable(${P_TOOL} ${P_TOOL}.cpp)
  target_link_libraries(${P_TOOL} PRIVATE engine_gfx)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${P_FOLDER}/*${P_SOURCE_EXT})
  set(paths)
  set(entries)
  string(REPLACE "." "\\." ext_pattern ${P_SOURCE_EXT})
  foreach(f ${sources})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/assets ${f})
    string(REGEX REPLACE "${ext_pattern}$" "" rel ${rel})
    list(APPEND paths ${rel})
    list(APPEND entries ${P_OUT}/${rel}${P_ENTRY_EXT})
  endforeach()
  # Leak reports of a sanitizer build are for the tests, not for this step.
  add_custom_command(OUTPUT ${entries}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${P_TOOL}> ${PROJECT_SOURCE_DIR}/assets ${P_OUT} ${paths}
    DEPENDS ${P_TOOL} ${sources}
    COMMENT "${P_COMMENT}"
    VERBATIM)
  add_custom_target(${TARGET} ALL DEPENDS ${entries})
  foreach(t ${P_TESTS})
    add_dependencies(${t} ${TARGET})
  endforeach()
endfunction()
