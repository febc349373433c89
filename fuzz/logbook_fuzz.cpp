// Fuzz target: a logbook image of any bytes and any length through every reader of the image
// (see LogbookDriver.h). A broken rule aborts, so libFuzzer keeps the input as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/LogbookDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const char* broken = rq9::fuzz::RunLogbookReaders(data, size)) {
    std::fprintf(stderr, "logbook_fuzz: %s\n", broken);
    std::abort();
  }
  return 0;
}
