# The game is one library built from every subsystem folder (they call
# each other both ways); each subsystem gets its own test binary.
set(purr_subsystems core mainscene care decor beauty progression minigames/board
    minigames/arcade stickers creative services startup)
set(game_srcs)
foreach(sub ${purr_subsystems})
  file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${sub}/*.cpp)
  list(APPEND game_srcs ${s})
endforeach()
if(game_srcs)
  purr_objects(game ${game_srcs} DEPS engine platform PRECOMPILE ENGINE)
  add_library(game SHARED $<TARGET_OBJECTS:game_objects>)
  target_include_directories(game PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(game PUBLIC engine platform)
  # Scenes make the game's classes by name and the host calls none of them,
  # so the linker must keep the library even with no symbol used.
  target_link_options(game INTERFACE "LINKER:--no-as-needed")
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE engine platform)
endif()
foreach(sub ${purr_subsystems})
  file(GLOB_RECURSE t CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${sub}/*.cpp)
  if(t)
    string(REPLACE "/" "_" name "test_game_${sub}")
    add_executable(${name} ${t})
    target_link_libraries(${name} PRIVATE game purr_testmain)
    purr_precompile(${name} ENGINE TESTS)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "PURRNOVA_ASSETS=${PROJECT_SOURCE_DIR}/assets"
      DISCOVERY_TIMEOUT 60)
  endif()
endforeach()
