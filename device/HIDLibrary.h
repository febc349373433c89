// Finding the RQ9 among the present HID interfaces: a link's HIDLibrary lists the interfaces,
// describes each by its manufacturer and product strings, and FindDevice selects the first whose
// description is exactly DeviceName. Every request of the command protocol
// (device/DeviceProtocol.h) goes to the link's SelectedPath.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "device/HidPlatform.h"

namespace rq9 {

// The dive computer's description: manufacturer "Tessaron comp", one space, product
// "RQ9 dive computer".
inline constexpr std::string_view DeviceName = "Tessaron comp RQ9 dive computer";
// The description of an interface that cannot be opened.
inline constexpr std::string_view UnknownDeviceName = "Unknown device";

// HID access over one HidPlatform. `Report` is the feature report payload type the link
// carries (unsigned char[138]); each DeviceLink holds one.
template <typename Report>
class HIDLibrary {
 public:
  explicit HIDLibrary(HidPlatform& platform) : platform_(&platform) {}

  // Interface paths found by the last enumeration, in enumeration order.
  std::vector<std::string> DevicePaths;
  // Path to description. Updated by every enumeration, never emptied: entries of paths that
  // are gone stay but are never consulted.
  std::map<std::string, std::string> DeviceNames;
  // The interface every request opens; empty until a selection is made.
  std::string SelectedPath;

  // Lists the present interfaces afresh and describes each: "Unknown device" when it cannot
  // be opened; otherwise the manufacturer string, and when that is longer than 2 characters,
  // one space and the product string. Returns the number of interfaces.
  int EnumerateDevices();

  // Makes DevicePaths[index] the selected path. When the index is past the list, enumerates
  // once more; false (selection unchanged) if it is still past the list.
  bool SelectDevice(unsigned index);

  HidPlatform& Platform() const { return *platform_; }

 private:
  HidPlatform* platform_;
};

extern template class HIDLibrary<unsigned char[138]>;

class DeviceLink;

enum class DeviceSearch : std::uint8_t {
  Found,     // the RQ9 is connected and selected
  NotFound,  // no interface describes itself as the RQ9
};

// Enumerates the link's interfaces and selects the first whose description is byte for byte
// DeviceName. When none matches, SelectedPath names the last interface tried, or is unchanged
// when none is present: no request may follow.
DeviceSearch FindDevice(DeviceLink& link);

}  // namespace rq9
