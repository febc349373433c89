# With a static Qt (the Qt for Windows of scripts/qt-windows), a program carries its Qt plug-ins
# inside. Qt links the default platform plug-in (windows) by itself; the programs that draw
# without a display (rq9's pictures, the GUI tests) also need the offscreen platform.
include_guard(GLOBAL)

function(rq9_link_offscreen_platform target)
  if(NOT TARGET Qt6::Core)
    return()
  endif()
  get_target_property(_type Qt6::Core TYPE)
  if(_type STREQUAL "STATIC_LIBRARY" AND TARGET Qt6::QOffscreenIntegrationPlugin)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
