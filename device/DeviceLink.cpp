#include "device/DeviceLink.h"

#include <cstring>

#include "device/DefaultHidPlatform.h"

namespace rq9 {

DeviceLink::DeviceLink() : DeviceLink(DefaultHidPlatform()) {}

DeviceLink::DeviceLink(HidPlatform& platform) : clock_(&systemClock_), hid_(platform) {}

DeviceLink::DeviceLink(HidPlatform& platform, Clock& clock) : clock_(&clock), hid_(platform) {}

void DeviceLink::Reset() {
  hid_.DevicePaths.clear();
  hid_.DeviceNames.clear();
  hid_.SelectedPath.clear();
  std::memset(request_, 0, sizeof request_);
  std::memset(reply_, 0, sizeof reply_);
  status_ = 0;
}

}  // namespace rq9
