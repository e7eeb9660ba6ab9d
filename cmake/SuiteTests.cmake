# One way to register tests, so that every test runs with the same environment:
# windows offscreen, a private runtime folder, a configuration folder of their own (what a program
# remembers between starts never reaches the user's), and the source tree reachable for fixtures.
set(SUITE_TEST_ENV
  QT_QPA_PLATFORM=offscreen
  XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/runtime
  XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config
  SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# suite_gtest(NAME SOURCES... LIBS ...): a GoogleTest binary, each test case a CTest test.
function(suite_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# suite_qtest(NAME SOURCES... LIBS ...): a Qt Test binary of window tests, one CTest test.
function(suite_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}")
endfunction()

# suite_monkey_test(NAME SOURCES... LIBS ...): random use of a program's windows with a fixed seed
# and a fixed number of events (label "monkey"); scripts/monkey runs the same binaries longer.
function(suite_monkey_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} suite_monkey)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}" LABELS monkey)
endfunction()

# The small screens every window must fit: 800 x 600 at scale 1, and 1024 x 600 at scale 1.25, which
# leaves 819 x 480 to lay windows out on. The offscreen platform takes a screen from a file.
foreach(screen IN ITEMS "800x600;800;600;1" "1024x600;1024;600;1.25")
  list(GET screen 0 name)
  list(GET screen 1 width)
  list(GET screen 2 height)
  file(WRITE ${CMAKE_BINARY_DIR}/screen-${name}.json
    "{\"screens\": [{\"name\": \"${name}\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
endforeach()

# suite_screen_tests(BINARY FUNCTION...): the Qt Test functions that check a program's windows on a
# screen, run again on each small screen (<binary>_screen_800x600, <binary>_screen_1024x600_at_1.25).
function(suite_screen_tests binary)
  add_test(NAME ${binary}_screen_800x600 COMMAND ${binary} ${ARGN})
  set_tests_properties(${binary}_screen_800x600 PROPERTIES ENVIRONMENT
    "${SUITE_TEST_ENV};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_BINARY_DIR}/screen-800x600.json;QT_SCALE_FACTOR=1")
  add_test(NAME ${binary}_screen_1024x600_at_1.25 COMMAND ${binary} ${ARGN})
  set_tests_properties(${binary}_screen_1024x600_at_1.25 PROPERTIES ENVIRONMENT
    "${SUITE_TEST_ENV};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_BINARY_DIR}/screen-1024x600.json;QT_SCALE_FACTOR=1.25")
endfunction()
