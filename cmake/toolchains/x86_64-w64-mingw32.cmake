# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for Windows x64 with Debian's MinGW-w64 compiler (POSIX threads).
# SONARI_WINDOWS_DEPS names the folder scripts/windows/build-deps prints: the
# libraries built for this target, and Boost's headers on their own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(NOT SONARI_WINDOWS_DEPS)
  set(SONARI_WINDOWS_DEPS $ENV{SONARI_WINDOWS_DEPS})
endif()
if(NOT SONARI_WINDOWS_DEPS)
  message(FATAL_ERROR "SONARI_WINDOWS_DEPS is not set: run scripts/windows/build-deps and pass the folder it prints")
endif()
# Seen again by the compiler checks, which run with a fresh cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SONARI_WINDOWS_DEPS)

# Only the target's own folders: no host library or header is ever found.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${SONARI_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(Boost_INCLUDE_DIR ${SONARI_WINDOWS_DEPS}/boost-include)
set(Boost_LIBRARY_DIR ${SONARI_WINDOWS_DEPS}/lib)
set(Boost_USE_STATIC_LIBS ON)
set(Boost_NO_BOOST_CMAKE ON)
set(Boost_NO_SYSTEM_PATHS ON)
set(wxWidgets_CONFIG_EXECUTABLE ${SONARI_WINDOWS_DEPS}/bin/wx-config)

# One executable that needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
