#include "device/HIDLibrary.h"

#include "device/DeviceLink.h"

namespace rq9 {

namespace {

// The description of one interface: "Unknown device" when it cannot be opened; otherwise the
// manufacturer string, and after one space the product string when the manufacturer string is
// longer than 2 characters.
std::string Describe(HidPlatform& platform, const std::string& path) {
  const OpenedDevice device(platform, path);
  if (!device) return std::string(UnknownDeviceName);
  std::string description = platform.ManufacturerString(device.Handle());
  if (description.size() > 2) {
    description += ' ';
    description += platform.ProductString(device.Handle());
  }
  return description;
}

}  // namespace

template <typename Report>
int HIDLibrary<Report>::EnumerateDevices() {
  DevicePaths.clear();
  for (std::string& path : platform_->Enumerate()) {
    DeviceNames.insert_or_assign(path, Describe(*platform_, path));
    DevicePaths.push_back(std::move(path));
  }
  return static_cast<int>(DevicePaths.size());
}

template <typename Report>
bool HIDLibrary<Report>::SelectDevice(unsigned index) {
  if (index >= DevicePaths.size()) {
    EnumerateDevices();
    if (index >= DevicePaths.size()) return false;
  }
  SelectedPath = DevicePaths[index];
  return true;
}

template class HIDLibrary<unsigned char[138]>;

DeviceSearch FindDevice(DeviceLink& link) {
  HIDLibrary<FeatureReport>& hid = link.Hid();
  const int count = hid.EnumerateDevices();
  for (int i = 0; i < count; ++i) {
    hid.SelectDevice(static_cast<unsigned>(i));
    const auto entry = hid.DeviceNames.find(hid.SelectedPath);
    if (entry != hid.DeviceNames.end() && entry->second == DeviceName) return DeviceSearch::Found;
  }
  return DeviceSearch::NotFound;
}

}  // namespace rq9
