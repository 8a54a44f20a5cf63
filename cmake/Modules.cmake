# purr_module(NAME DIR <dir> [DEPS targets...])
# Builds shared lib NAME from DIR/*.cpp (not recursive; shared so that
# classes registering themselves by name at load time are never dropped) and a test binary
# test_NAME from tests/DIR/*.cpp, registered with CTest.
function(purr_module NAME)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(srcs)
    add_library(${NAME} SHARED ${srcs})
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
    gtest_discover_tests(test_${NAME}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "PURRNOVA_ASSETS=${PROJECT_SOURCE_DIR}/assets"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
