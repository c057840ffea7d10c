# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the modules' CMakeLists.

# sonari_test(NAME name SOURCES ... [LIBS ...] [SESSION] [ENV ...] [RUN_WITH ...])
# Adds a GoogleTest binary run by CTest. With SESSION it runs inside a fresh
# headless session (X server, window manager, tray host, sound server).
# RUN_WITH, for a SESSION test, is a command that runs the binary inside the
# session (env with settings for the test alone, not for the session);
# without SESSION, a wrapper that starts the binary given after it (with the
# emulator before it when cross-built) and exits with its status.
# Cross-built for Windows, tests run under Wine (the emulator) in the one
# session scripts/windows/run-tests starts, the SESSION tests with the rest.
function(sonari_test)
  if(NOT SONARI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "SESSION" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;RUN_WITH" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} sonari_skip_report GTest::gtest GTest::gmock Threads::Threads)
  # A cross build's tests all run in the one session scripts/windows/run-tests
  # starts for Wine, through the emulator CMake puts before them.
  if(T_SESSION AND NOT CMAKE_CROSSCOMPILING)
    add_test(NAME ${T_NAME}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/headless-session ${T_RUN_WITH} $<TARGET_FILE:${T_NAME}>)
  elseif(T_RUN_WITH)
    # The wrapper starts the program, under the emulator when cross-built.
    add_test(NAME ${T_NAME} COMMAND ${T_RUN_WITH} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # A program whose every test skipped counts as skipped; each skip is listed
  # with its reason at the end of the run (testing/SkipReport.cpp,
  # scripts/run-ctest). The modification survives a later ENVIRONMENT.
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
    SKIP_REGULAR_EXPRESSION "sonari-test: every test of this program was skipped"
    ENVIRONMENT_MODIFICATION "SONARI_SKIP_LOG=set:${PROJECT_BINARY_DIR}/Testing/skipped.txt")
  if(T_ENV)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()
