// The one place that chooses the HID backend by platform.
#include "device/DefaultHidPlatform.h"

#if defined(_WIN32)
#include "device/WindowsHidPlatform.h"
#include "device/WindowsHidSystem.h"
#else
#include "device/HidapiPlatform.h"
#endif

namespace rq9 {

HidPlatform& DefaultHidPlatform() {
#if defined(_WIN32)
  static WindowsHidSystem calls;
  static WindowsHidPlatform platform(calls);
#else
  static HidapiPlatform platform;
#endif
  return platform;
}

}  // namespace rq9
