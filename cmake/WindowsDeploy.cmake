# A Windows build with Qt: the window program starts without a console, and beside the two
# programs in bin\ go what they need and what their licences ask for:
# - with a static Qt (scripts/qt-windows), the programs stand alone; the licence of RQ9 manager
#   and those of Qt and the libraries it bundles go to licenses\;
# - with a shared Qt (a Qt kit on Windows), Qt's deployment script (windeployqt) puts the Qt
#   libraries, plug-ins and compiler runtime beside the programs.
include_guard(GLOBAL)

if(NOT WIN32 OR NOT TARGET rq9-manager)
  return()
endif()

set_target_properties(rq9-manager PROPERTIES WIN32_EXECUTABLE ON)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

get_target_property(_rq9_qt_core_type Qt6::Core TYPE)
if(_rq9_qt_core_type STREQUAL "STATIC_LIBRARY")
  # Qt for Windows from scripts/qt-windows keeps its licences and the notices of its bundled
  # libraries (zlib, libpng, FreeType, HarfBuzz, PCRE2, ...) in licenses/ of its folder.
  get_target_property(_rq9_qt_lib Qt6::Core IMPORTED_LOCATION_RELEASE)
  if(NOT _rq9_qt_lib)
    get_target_property(_rq9_qt_lib Qt6::Core IMPORTED_LOCATION)
  endif()
  get_filename_component(_rq9_qt_prefix "${_rq9_qt_lib}" DIRECTORY)
  get_filename_component(_rq9_qt_prefix "${_rq9_qt_prefix}" DIRECTORY)
  if(EXISTS ${_rq9_qt_prefix}/licenses)
    install(DIRECTORY ${_rq9_qt_prefix}/licenses/ DESTINATION licenses/Qt)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/NOTICE.txt DESTINATION licenses)
  return()
endif()

if(NOT COMMAND qt_generate_deploy_app_script)
  return()
endif()
# Qt 6.5 renamed the argument that receives the script's name.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
  qt_generate_deploy_app_script(TARGET rq9-manager OUTPUT_SCRIPT _rq9_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
else()
  qt_generate_deploy_app_script(TARGET rq9-manager FILENAME_VARIABLE _rq9_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
endif()
install(SCRIPT ${_rq9_deploy_script})
