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

# A stricter set on request, for the core layers (logbook, files, views, device, transfer) only:
# narrowing conversions, names that hide others, C casts. rq9_strict_warnings(TARGET) applies it.
option(RQ9_STRICT_WARNINGS "Warn of conversions, shadowed names and C casts in the core layers" OFF)
function(rq9_strict_warnings target)
  if(RQ9_STRICT_WARNINGS AND NOT MSVC)
    target_compile_options(${target} PRIVATE -Wconversion -Wshadow -Wold-style-cast)
  endif()
endfunction()

if(RQ9_SANITIZE)
  target_compile_options(rq9_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=all)
  target_link_options(rq9_flags INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz targets (fuzz/, clang's libFuzzer): every library of the build is compiled for them,
# with coverage for the fuzzer and the sanitizers that turn a fault into a crash; the targets
# add the fuzzer's own main.
option(RQ9_FUZZ "Build the fuzz targets and the layers instrumented for them (clang)" OFF)
option(RQ9_FUZZ_COVERAGE "Also record source line coverage in the fuzz build (see docs/fuzzing.md)" OFF)
if(RQ9_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "RQ9_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Every check ends the run: a finding is a crash, never a message scrolled past.
  target_compile_options(rq9_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(rq9_flags INTERFACE -fsanitize=address,undefined)
  if(RQ9_FUZZ_COVERAGE)
    target_compile_options(rq9_flags INTERFACE -fprofile-instr-generate -fcoverage-mapping)
    target_link_options(rq9_flags INTERFACE -fprofile-instr-generate)
  endif()
endif()
