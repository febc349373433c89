// Finding the RQ9 among the present HID interfaces: the process-wide HIDLib lists the
// interfaces, describes each by its manufacturer and product strings, and FindDevice selects
// the first whose description is exactly DeviceName. Every request of the command protocol
// (device/DeviceProtocol.h) goes to HIDLib.SelectedPath.
#pragma once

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
// carries (unsigned char[138]); the class is used as the one process-wide HIDLib.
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
  // Binds another platform. The lists and the selection are left as they are.
  void Bind(HidPlatform& platform) { platform_ = &platform; }

 private:
  HidPlatform* platform_;
};

extern template class HIDLibrary<unsigned char[138]>;

// The one process-wide instance, bound to DefaultHidPlatform() at start (HID.DLL on Windows,
// hidapi elsewhere).
extern HIDLibrary<unsigned char[138]> HIDLib;

// Enumerates and selects the first interface whose description is byte for byte DeviceName.
// 1 when found (it is then HIDLib.SelectedPath), 0 otherwise: SelectedPath then names the last
// interface tried, or is unchanged when none is present.
int FindDevice();

}  // namespace rq9
