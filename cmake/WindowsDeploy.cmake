# A Windows build with Qt: the window program starts without a console, and `cmake --install`
# (and so `cpack`, a ZIP off Linux) puts beside the two programs in bin\ the Qt libraries,
# plug-ins and compiler runtime they load, through Qt's deployment script (windeployqt).
# Not run on these machines: there is no Qt for Windows here.
include_guard(GLOBAL)

if(NOT WIN32 OR NOT TARGET rq9-manager OR NOT COMMAND qt_generate_deploy_app_script)
  return()
endif()

set_target_properties(rq9-manager PROPERTIES WIN32_EXECUTABLE ON)

# Qt 6.5 renamed the argument that receives the script's name.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
  qt_generate_deploy_app_script(TARGET rq9-manager OUTPUT_SCRIPT _rq9_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
else()
  qt_generate_deploy_app_script(TARGET rq9-manager FILENAME_VARIABLE _rq9_deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
endif()
install(SCRIPT ${_rq9_deploy_script})
