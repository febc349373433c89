// Fuzz target: the device link's requests against a device whose answers come from the fuzzer.
// The first byte chooses the HID platform under the link: even, the scripted HidPlatform of
// DeviceDriver.h; odd, the hidapi backend bound to the stand-in hidapi library (HidapiDriver.h).
// A broken rule aborts, so libFuzzer keeps the input as a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/DeviceDriver.h"
#include "fuzz/HidapiDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char* broken = (data[0] & 1) ? rq9::fuzz::RunDeviceExchangeOnHidapi(data + 1, size - 1)
                                     : rq9::fuzz::RunDeviceExchange(data + 1, size - 1);
  if (broken != nullptr) {
    std::fprintf(stderr, "device_reply_fuzz: %s\n", broken);
    std::abort();
  }
  return 0;
}
