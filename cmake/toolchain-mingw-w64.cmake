# Cross build for 64-bit Windows with Debian's mingw-w64 g++ (posix threads):
#
#   cmake -S . -B build-win -G Ninja --toolchain cmake/toolchain-mingw-w64.cmake
#
# Programs are linked statically (libstdc++, libgcc, winpthread), so each .exe runs on its own,
# under wine or on Windows, without any DLL beside it. When wine is installed, it is the
# emulator CMake runs the built programs with, so ctest runs the tests under wine in a wine
# prefix of the build folder (created at the first run, which takes a while).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_rq9_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_rq9_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_rq9_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_rq9_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${_rq9_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Debian's wine64 package puts the loader in /usr/lib/wine; the wine package adds wine to PATH.
find_program(RQ9_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(RQ9_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEDEBUG=-all WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix
      WINEDLLOVERRIDES=mscoree,mshtml= ${RQ9_WINE})
endif()
