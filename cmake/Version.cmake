# The program's version, set once by project(... VERSION ...), as a generated header
# (rq9/Version.h) for the About box, `rq9 --version`, the exports and the window program's
# application version, and as the text the manual pages are configured with.
include_guard(GLOBAL)

# "2.8" for "2.8.0": what the windows and the manual pages show.
set(RQ9_VERSION_SHORT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")

set(RQ9_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${RQ9_GENERATED_DIR}/rq9/Version.h @ONLY)

add_library(rq9_version INTERFACE)
target_include_directories(rq9_version INTERFACE ${RQ9_GENERATED_DIR})
