# SPDX-License-Identifier: GPL-3.0-or-later
# Every dependency comes from the distribution's packages.
find_package(Boost 1.74 REQUIRED COMPONENTS system serialization)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base html adv)
include(${wxWidgets_USE_FILE})
find_package(Threads REQUIRED)

if(SONARI_PLATFORM STREQUAL "linux")
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
  pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
  pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
  pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xi)
endif()

# What only the tests and benchmarks use.
if(SONARI_BUILD_TESTS AND CMAKE_CROSSCOMPILING)
  # No GoogleTest is packaged for the target: build Debian's sources with ours.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Its own CMake names the targets GTest::gtest, GTest::gtest_main, GTest::gmock.
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # Tests run under Wine, in a Wine prefix of this build's own.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/windows/wine-run ${PROJECT_BINARY_DIR}/wine-prefix)
elseif(SONARI_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  if(SONARI_PLATFORM STREQUAL "linux")
    pkg_check_modules(XEXT REQUIRED IMPORTED_TARGET xext)  # shape queries in the window tests
    pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-unix-2.0)  # the autorun tests read desktop entries
  endif()
endif()
# Google Benchmark is packaged for Linux only; the Windows figures are
# measured by small programs of their own.
if(SONARI_BUILD_BENCHMARKS AND NOT CMAKE_CROSSCOMPILING)
  find_package(benchmark REQUIRED)
endif()

# wxWidgets' own flags, as an interface target the modules can link.
add_library(sonari_wx INTERFACE)
target_link_libraries(sonari_wx INTERFACE ${wxWidgets_LIBRARIES})
target_include_directories(sonari_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(sonari_wx INTERFACE ${wxWidgets_DEFINITIONS})
