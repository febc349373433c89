#include "device/DeviceLink.h"

#include <cstring>

#include "device/DefaultHidPlatform.h"
#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"

namespace rq9 {

namespace {
SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}
Clock*& InstalledClock() {
  static Clock* clock = &TheSystemClock();
  return clock;
}
}  // namespace

Clock& LinkClock() { return *InstalledClock(); }

void UseHidPlatform(HidPlatform& platform) { HIDLib.Bind(platform); }
void UseClock(Clock& clock) { InstalledClock() = &clock; }

void ResetDeviceLink() {
  HIDLib.DevicePaths.clear();
  HIDLib.DeviceNames.clear();
  HIDLib.SelectedPath.clear();
  std::memset(RequestReport, 0, sizeof RequestReport);
  std::memset(ReplyReport, 0, sizeof ReplyReport);
  LinkStatus = 0;
}

ScopedDeviceLink::ScopedDeviceLink(HidPlatform& platform, Clock& clock)
    : previousPlatform_(HIDLib.Platform()), previousClock_(LinkClock()) {
  UseHidPlatform(platform);
  UseClock(clock);
  ResetDeviceLink();
}

ScopedDeviceLink::ScopedDeviceLink(HidPlatform& platform) : ScopedDeviceLink(platform, LinkClock()) {}

ScopedDeviceLink::~ScopedDeviceLink() {
  UseHidPlatform(previousPlatform_);
  UseClock(previousClock_);
  ResetDeviceLink();
}

}  // namespace rq9
