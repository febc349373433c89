# Cross build for 64-bit Windows with the window: mingw-w64 as in toolchain-mingw-w64.cmake, and
# the static Qt for Windows that scripts/qt-windows builds into its cache.
#
#   scripts/qt-windows
#   cmake --preset windows-cross-qt && cmake --build --preset windows-cross-qt
#
# The Qt folder is RQ9_QT_WINDOWS (a cache or environment variable) when set, otherwise the one
# scripts/qt-windows names. Its moc, rcc and uic are the host's own Qt tools of the same version
# (Debian's qt6-base-dev-tools), which the Qt for Windows was built against.
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-w64.cmake)

if(NOT RQ9_QT_WINDOWS AND DEFINED ENV{RQ9_QT_WINDOWS})
  set(RQ9_QT_WINDOWS "$ENV{RQ9_QT_WINDOWS}")
endif()
if(NOT RQ9_QT_WINDOWS)
  execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/qt-windows --prefix
    OUTPUT_VARIABLE RQ9_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE _rq9_qt_found)
  if(NOT _rq9_qt_found EQUAL 0)
    message(FATAL_ERROR "No Qt for Windows: run scripts/qt-windows first (about an hour)")
  endif()
endif()
set(RQ9_QT_WINDOWS "${RQ9_QT_WINDOWS}" CACHE PATH "The static Qt for Windows (scripts/qt-windows)")
# Try-compile projects see the same Qt.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RQ9_QT_WINDOWS)

list(APPEND CMAKE_FIND_ROOT_PATH ${RQ9_QT_WINDOWS})
list(APPEND CMAKE_PREFIX_PATH ${RQ9_QT_WINDOWS})
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(QT_HOST_PATH /usr CACHE PATH "The host Qt whose tools build for the Qt for Windows")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The host Qt's CMake packages")
