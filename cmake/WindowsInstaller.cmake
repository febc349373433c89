# The Windows installer, made by CPack's NSIS generator (Debian's makensis builds it on Linux):
# RQ9-manager-<version>-win64.exe installs rq9-manager.exe and rq9.exe into
# "Program Files\RQ9 manager\bin", adds "RQ9 manager" to the Start menu, registers its
# uninstaller in "Apps & features" and shows the licence before installing. It runs silently
# with /S (and /D=FOLDER for another folder); so does the uninstaller.
include_guard(GLOBAL)

set(CPACK_PACKAGE_FILE_NAME "RQ9-manager-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "RQ9 manager")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "RQ9 manager")
set(CPACK_PACKAGE_EXECUTABLES rq9-manager "RQ9 manager")
set(CPACK_NSIS_PACKAGE_NAME "RQ9 manager")
set(CPACK_NSIS_DISPLAY_NAME "RQ9 manager")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\rq9-manager.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_UNINSTALL_NAME "Uninstall")
# The installer and uninstaller are 64-bit programs, as the programs they install: NSIS builds
# 32-bit ones unless told, which a 64-bit-only Windows (or wine64) cannot run.
# CPack's uninstaller removes the program's registry key under the vendor's, last of all; the
# vendor's key goes after it, once the uninstaller is done, when nothing else is left in it.
set(CPACK_NSIS_DEFINES [=[
  Target amd64-unicode
  Function un.onUninstSuccess
    DeleteRegKey /ifempty SHCTX 'Software\@CPACK_PACKAGE_VENDOR@'
  FunctionEnd]=])
string(CONFIGURE "${CPACK_NSIS_DEFINES}" CPACK_NSIS_DEFINES @ONLY)
