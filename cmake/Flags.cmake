# The compiler flags of our own targets, handed on through the interface target rq9_flags
# rather than set for the whole directory tree: every library, program, test and benchmark of
# the project links it, imported targets never see it.
include_guard(GLOBAL)

option(RQ9_WERROR "Treat compiler warnings as errors (on in scripts/test and CI)" OFF)
option(RQ9_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(rq9_flags INTERFACE)
target_compile_features(rq9_flags INTERFACE cxx_std_20)
if(MSVC)
  # The sources are UTF-8 (the dives table's "№", the Cyrillic of code page 1251).
  target_compile_options(rq9_flags INTERFACE /W4 /utf-8 /permissive- $<$<BOOL:${RQ9_WERROR}>:/WX>)
else()
  target_compile_options(rq9_flags INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${RQ9_WERROR}>:-Werror>)
endif()
# g++ 12 at -O3 (Release) reports overlapping copies inside libstdc++'s own std::string
# operator+ ("text" + std::to_string(n)) that cannot happen (GCC bug 105329, fixed in 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(rq9_flags INTERFACE -Wno-restrict)
endif()

if(RQ9_SANITIZE)
  target_compile_options(rq9_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=all)
  target_link_options(rq9_flags INTERFACE -fsanitize=address,undefined)
endif()
