// One fuzz target, built once for every name of Targets.h with RQ9_FUZZ_TARGET set to it. A
// broken rule aborts, so libFuzzer keeps the input as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const char* broken = rq9::fuzz::RunTarget(RQ9_FUZZ_TARGET, data, size)) {
    std::fprintf(stderr, "%s: %s\n", RQ9_FUZZ_TARGET, broken);
    std::abort();
  }
  return 0;
}
