# The layers' own check, beside the link check of RQ9_LAYER_CHECK: that sees a call into a higher
# layer, not an include of its header (an inline function or a type needs no symbol). At the end
# of the configuration rq9_layer_check() writes down, for each layer target, its folder, the
# files it lists and the layers it reaches through its links; the test layer_files_and_includes
# (cmake/CheckLayerFiles.cmake) then fails when a .cpp or .h in a layer folder is on no list, or
# when a file includes a header of a folder whose library its own does not reach.
include_guard(GLOBAL)

set(RQ9_LAYER_TARGETS rq9_logbook rq9_files rq9_tables rq9_analysis rq9_interchange rq9_graph rq9_device rq9_transfer rq9_render rq9_dialogs
                      rq9_app rq9-manager rq9)

# The layer targets TARGET reaches: itself, what it links, and what those hand on publicly.
function(_rq9_layer_reach target out)
  set(reached ${target})
  set(todo)
  get_target_property(direct ${target} LINK_LIBRARIES)
  if(direct)
    list(APPEND todo ${direct})
  endif()
  while(todo)
    list(POP_FRONT todo next)
    # Generator expressions ($<LINK_ONLY:...>: a static library's private links) hand nothing on.
    if(next MATCHES "[$<>:]" OR NOT TARGET ${next} OR next IN_LIST reached)
      continue()
    endif()
    list(APPEND reached ${next})
    get_target_property(public ${next} INTERFACE_LINK_LIBRARIES)
    if(public)
      list(APPEND todo ${public})
    endif()
  endwhile()
  list(FILTER reached INCLUDE REGEX "^(rq9_|rq9$|rq9-)")
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

function(rq9_layer_check)
  set(description "# Written by cmake/LayerCheck.cmake: the layer targets of this build.\n")
  set(present)
  foreach(target ${RQ9_LAYER_TARGETS})
    if(NOT TARGET ${target})
      continue()
    endif()
    list(APPEND present ${target})
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(files)
    foreach(source ${sources})
      if(source MATCHES "\\.(cpp|h)$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE source)
        list(APPEND files ${source})
      endif()
    endforeach()
    _rq9_layer_reach(${target} reach)
    string(APPEND description "set(LAYER_${target}_DIR \"${dir}\")\n"
                              "set(LAYER_${target}_FILES \"${files}\")\n"
                              "set(LAYER_${target}_REACH \"${reach}\")\n")
  endforeach()
  string(APPEND description "set(LAYER_TARGETS \"${present}\")\n")
  set(file ${PROJECT_BINARY_DIR}/layers.cmake)
  file(WRITE ${file} "${description}")
  if(BUILD_TESTING OR RQ9_BUILD_TESTS)
    add_test(NAME layer_files_and_includes
             COMMAND ${CMAKE_COMMAND} -DLAYERS=${file} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerFiles.cmake)
  endif()
endfunction()
