# The packages of RQ9 manager, built with `cpack` in the build folder from what
# cmake/Install.cmake installs:
# - on Linux, a Debian package (`cpack -G DEB`), under /usr;
# - for Windows, an installer made by NSIS (RQ9-manager-<version>-win64.exe): both programs in
#   Program Files, a Start-menu entry, an uninstaller listed in "Apps & features", and the
#   licence page; a ZIP of the same where NSIS is not installed.
include_guard(GLOBAL)

if(NOT TARGET rq9-manager OR NOT TARGET rq9)
  return()
endif()

set(CPACK_PACKAGE_NAME rq9-manager)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessaron comp")
set(CPACK_PACKAGE_CONTACT "RQ9 manager maintainers <rq9-manager@tessaron-comp.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.tessaron-comp.example/rq9")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "manager for the RQ9 rebreather dive computer")
set(CPACK_PACKAGE_DESCRIPTION
    "RQ9 manager reads the logbook of an RQ9 closed-circuit rebreather dive\n"
    "computer: every dive as a table and a graph, the samples of a dive as a\n"
    "coloured event table and as text. It downloads the logbook memory from the\n"
    "dive computer over USB HID and uploads new firmware into it. The command-line\n"
    "tool rq9 does the same without a display. A udev rule lets the user at the\n"
    "seat reach the dive computer without root rights.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
elseif(WIN32)
  find_program(RQ9_MAKENSIS makensis)
  if(RQ9_MAKENSIS)
    set(CPACK_GENERATOR NSIS)
  else()
    set(CPACK_GENERATOR ZIP)
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
else()
  set(CPACK_GENERATOR ZIP)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries the programs link come from dpkg-shlibdeps. Beside them: the HID library is loaded
# by name at run time, the Tahoma font is registered from fonts-wine's folder, and the tool-bar
# pictures and the window icon are SVG, drawn by Qt's SVG plug-ins, none of which the linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libhidapi-hidraw0, fonts-wine, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/postinst
    ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

# Builds the package, unpacks it into a scratch root and checks what lands there. It needs
# dpkg. It runs in the plain build only: the sanitized build would pack the same files.
if(RQ9_BUILD_TESTS AND NOT RQ9_SANITIZE AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME package_check
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/check_package.sh
                   ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
endif()
