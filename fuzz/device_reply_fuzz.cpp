// Fuzz target: the device link's requests against a device whose answers come from the
// fuzzer (see DeviceDriver.h). A broken rule aborts, so libFuzzer keeps the input as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/DeviceDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const char* broken = rq9::fuzz::RunDeviceExchange(data, size)) {
    std::fprintf(stderr, "device_reply_fuzz: %s\n", broken);
    std::abort();
  }
  return 0;
}
