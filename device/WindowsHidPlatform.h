// HidPlatform on Windows' own HID support (HID.DLL and SetupAPI), so that a Windows user needs
// no further library. The calls themselves are behind HidDllCalls (WindowsHidSystem on
// Windows); what this class adds to them is the program's side of each call:
//
//   - without HID.DLL (or with one of its entry points missing) nothing is listed, opened or
//     sent, and the program runs on without a device;
//   - every open is exclusive, so an interface another program holds cannot be opened and is
//     described as "Unknown device";
//   - the device strings are queried into a 500-byte wide buffer (249 characters and a
//     terminator), a failed query is an empty string, and the text is converted to code page
//     1251;
//   - the feature reports go out and come in whole: 139 bytes, report ID 0 first.
#pragma once

#include <string>
#include <vector>

#include "device/HidDllCalls.h"
#include "device/HidPlatform.h"

namespace rq9 {

class WindowsHidPlatform final : public HidPlatform {
 public:
  // Size in bytes of the buffer the device strings are read into.
  static constexpr std::size_t STRING_BUFFER_BYTES = 500;

  explicit WindowsHidPlatform(HidDllCalls& calls) : calls_(calls) {}

  std::vector<std::string> Enumerate() override;
  HidHandle Open(const std::string& path) override;
  void Close(HidHandle handle) override;
  std::string ManufacturerString(HidHandle handle) override;
  std::string ProductString(HidHandle handle) override;
  bool SetFeature(HidHandle handle, ConstWireReport report) override;
  bool GetFeature(HidHandle handle, WireReport report) override;

 private:
  HidDllCalls& calls_;
};

}  // namespace rq9
