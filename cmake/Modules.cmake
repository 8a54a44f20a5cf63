# Precompiled headers: the standard library's common headers and the engine's
# base, which nearly every source includes, are compiled once per target.
# A folder configured with CMAKE_DISABLE_PRECOMPILE_HEADERS=ON (the sanitizer
# build) compiles every source on its own, so a source that leans on what the
# precompiled header brings fails there (and in scripts/tidy).
set(PURR_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <vector>)
set(PURR_PCH_ENGINE ${PROJECT_SOURCE_DIR}/engine/base/Log.h ${PROJECT_SOURCE_DIR}/engine/base/Math.h
    ${PROJECT_SOURCE_DIR}/engine/core/ClassRegistry.h ${PROJECT_SOURCE_DIR}/engine/core/Component.h
    ${PROJECT_SOURCE_DIR}/engine/core/GameObject.h)
# purr_precompile(TARGET [ENGINE] [TESTS]): ENGINE adds the engine's base, TESTS GoogleTest.
# A target of a few sources compiles faster without one.
function(purr_precompile TARGET)
  cmake_parse_arguments(P "ENGINE;TESTS" "" "" ${ARGN})
  get_target_property(sources ${TARGET} SOURCES)
  list(LENGTH sources count)
  if(count LESS 4)
    return()
  endif()
  set(headers ${PURR_PCH_STD})
  if(P_ENGINE)
    list(APPEND headers ${PURR_PCH_ENGINE})
  endif()
  if(P_TESTS)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${TARGET} PRIVATE ${headers})
endfunction()

# purr_module(NAME DIR <dir> [DEPS targets...])
# Builds shared lib NAME from DIR/*.cpp (not recursive; shared so that
# classes registering themselves by name at load time are never dropped) and a test binary
# test_NAME from tests/DIR/*.cpp, registered with CTest.
#
# The sources compile once, into NAME_objects; the shared library is made of
# them, and so is the game's executable (purr_monolith), which links every
# module's objects whole instead of loading one library per module.
function(purr_module NAME)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(srcs)
    purr_objects(${NAME} ${srcs} DEPS ${M_DEPS})
    add_library(${NAME} SHARED $<TARGET_OBJECTS:${NAME}_objects>)
  else()
    add_library(${NAME} INTERFACE)
  endif()
  get_target_property(kind ${NAME} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NAME} INTERFACE ${M_DEPS})
  else()
    target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NAME} PUBLIC ${M_DEPS})
  endif()
  file(GLOB tsrcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${M_DIR}/*.cpp)
  if(tsrcs)
    add_executable(test_${NAME} ${tsrcs})
    target_link_libraries(test_${NAME} PRIVATE ${NAME} purr_testmain)
    purr_precompile(test_${NAME} TESTS)
    gtest_discover_tests(test_${NAME}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "PURRNOVA_ASSETS=${PROJECT_SOURCE_DIR}/assets"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# purr_objects(NAME sources... DEPS targets... [PRECOMPILE ENGINE])
# NAME_objects from the sources, compiled with what DEPS give (headers,
# definitions); its place in the monolith follows the order of the calls
# (lowest first, as the shared libraries start), and the DEPS that are not
# targets of ours (imported Name::Name ones, plain library names) are what
# the monolith links.
function(purr_objects NAME)
  cmake_parse_arguments(O "" "" "DEPS;PRECOMPILE" ${ARGN})
  add_library(${NAME}_objects OBJECT ${O_UNPARSED_ARGUMENTS})
  purr_precompile(${NAME}_objects ${O_PRECOMPILE})
  target_include_directories(${NAME}_objects PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${NAME}_objects PUBLIC ${O_DEPS})
  set_property(GLOBAL APPEND PROPERTY PURR_MONOLITH_PARTS ${NAME}_objects)
  foreach(dep ${O_DEPS})
    if(dep MATCHES "::" OR NOT TARGET ${dep})
      set_property(GLOBAL APPEND PROPERTY PURR_MONOLITH_LIBS ${dep})
    endif()
  endforeach()
endfunction()
