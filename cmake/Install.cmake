# What `cmake --install` puts on a Linux desktop: the two programs, the menu entry, the program's
# icon in the hicolor theme, the udev rule that lets the user at the seat reach the dive computer
# without root rights, and the manual pages. Elsewhere only the programs are installed.
include_guard(GLOBAL)
include(GNUInstallDirs)

if(NOT TARGET rq9-manager OR NOT TARGET rq9)
  return()
endif()

# udev reads rules from lib/udev/rules.d under /usr and under /usr/local alike; this is not
# CMAKE_INSTALL_LIBDIR, which names the multiarch library folder on Debian.
set(RQ9_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "Where the udev rule of the RQ9 is installed, relative to the prefix")

set(_rq9_pkg ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS rq9-manager rq9 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
include(${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake)

# The rest is how a Linux desktop finds a program and lets it reach a device.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

install(FILES ${_rq9_pkg}/rq9-manager.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The licence, where Debian keeps each package's copyright file (it names the GPL's text there).
install(FILES ${_rq9_pkg}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rq9-manager)
install(FILES ${_rq9_pkg}/udev/70-rq9-dive-computer.rules DESTINATION ${RQ9_UDEV_RULES_DIR})

# The icon: the SVG for the scalable size, and PNGs drawn from it at build time for the fixed
# sizes. The helper only needs Qt's SVG image plug-in; it does not link rq9_flags, so it stays
# out of the sanitizers: it is a build step, not part of the program.
set(_rq9_icon_svg ${_rq9_pkg}/icons/rq9-manager.svg)
install(FILES ${_rq9_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

add_executable(rq9_render_icon ${_rq9_pkg}/icons/render_icon.cpp)
target_link_libraries(rq9_render_icon PRIVATE Qt6::Gui)

set(_rq9_icon_pngs)
foreach(_size 16 32 48 64 128 256)
  set(_dir ${PROJECT_BINARY_DIR}/icons/${_size}x${_size})
  add_custom_command(
    OUTPUT ${_dir}/rq9-manager.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND rq9_render_icon ${_rq9_icon_svg} ${_size} ${_dir}/rq9-manager.png
    DEPENDS rq9_render_icon ${_rq9_icon_svg}
    COMMENT "Drawing the ${_size}x${_size} program icon"
    VERBATIM)
  list(APPEND _rq9_icon_pngs ${_dir}/rq9-manager.png)
  install(FILES ${_dir}/rq9-manager.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
add_custom_target(rq9_icons ALL DEPENDS ${_rq9_icon_pngs})

# The PNG pictures kept for a Qt without its SVG plug-in are the SVGs drawn afresh.
if(RQ9_BUILD_TESTS AND NOT RQ9_SANITIZE)
  add_test(NAME picture_png_check
           COMMAND ${CMAKE_COMMAND} -DRENDER=$<TARGET_FILE:rq9_render_icon> -DSOURCE=${PROJECT_SOURCE_DIR}
                   -DSCRATCH=${PROJECT_BINARY_DIR}/picture_png_check -P ${PROJECT_SOURCE_DIR}/tests/packaging/check_pictures.cmake)
endif()

# The manual pages, with the version filled in (cmake/Version.cmake), compressed as Debian
# installs manual pages.
find_program(RQ9_GZIP gzip)
set(_rq9_man_pages)
# rq9's page lives beside its sources; the window program's with the packaging.
foreach(_source ${PROJECT_SOURCE_DIR}/cli/rq9.1 ${_rq9_pkg}/rq9-manager.1)
  get_filename_component(_page ${_source} NAME)
  set(_out ${PROJECT_BINARY_DIR}/man/${_page})
  configure_file(${_source} ${_out} @ONLY)
  if(RQ9_GZIP)
    add_custom_command(
      OUTPUT ${_out}.gz
      COMMAND ${RQ9_GZIP} -9nkf ${_out}
      DEPENDS ${_out}
      VERBATIM)
    list(APPEND _rq9_man_pages ${_out}.gz)
  else()
    list(APPEND _rq9_man_pages ${_out})
  endif()
endforeach()
add_custom_target(rq9_man_pages ALL DEPENDS ${_rq9_man_pages})
install(FILES ${_rq9_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
