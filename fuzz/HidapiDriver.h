// The device link's operations on the hidapi backend bound to the stand-in hidapi library
// (FakeHidapi.h), which answers from the script: report lengths and results, string buffers and
// enumeration lists come from the input as well as the replies. Needs RQ9_FAKE_HIDAPI_PATH, the
// path of the built stand-in library. Returns nullptr when the link held, or the rule it broke.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/HidapiPlatform.h"
#include "fuzz/DeviceDriver.h"
#include "fuzz/FakeHidapi.h"

namespace rq9::fuzz {

inline const char* RunDeviceExchangeOnHidapi(const std::uint8_t* data, std::size_t size) {
  ByteScript script(data, size);
  DeviceRecord record;
  FakeHidapiState& fake = *rq9_fake_hidapi_state();
  fake = {&script, &record};
  const char* broken = nullptr;
  {
    HidapiPlatform platform({RQ9_FAKE_HIDAPI_PATH});
    broken = platform.Available() ? RunDeviceOperations(script, platform, record)
                                  : "the stand-in hidapi library could not be bound";
  }
  fake = {};
  return broken;
}

}  // namespace rq9::fuzz
