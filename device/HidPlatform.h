// What the device link needs of the platform's HID support: the present HID interfaces with
// a path each, a brief open of one path, the manufacturer and product strings of an open
// device, and set and get of the 139-byte feature report (report ID 0 in byte 0).
//
// Backends: WindowsHidPlatform (HID.DLL and SetupAPI, on Windows), HidapiPlatform (hidapi bound
// at run time, elsewhere) and SimulatedRq9 (tests, --simulate).
// All calls come from one thread; nothing here is locked.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "device/GuardBytes.h"

namespace rq9 {

// An open device as the backend knows it; a null value is "not open".
struct HidHandle {
  void* device = nullptr;
  explicit operator bool() const { return device != nullptr; }
};

using WireReport = std::span<std::uint8_t, FEATURE_REPORT_SIZE>;
using ConstWireReport = std::span<const std::uint8_t, FEATURE_REPORT_SIZE>;

class HidPlatform {
 public:
  virtual ~HidPlatform() = default;

  // Paths of the HID interfaces present now, in the platform's order, each listed once.
  // Empty when the platform's HID support is unavailable.
  virtual std::vector<std::string> Enumerate() = 0;

  // Opens one interface for a single transfer, exclusively where the platform can; a null
  // handle when it cannot be opened (gone, held by another program, no permission).
  virtual HidHandle Open(const std::string& path) = 0;
  virtual void Close(HidHandle handle) = 0;

  // The device's strings as 8-bit text (code page 1251), at most 249 characters each; an
  // empty string when the query fails.
  virtual std::string ManufacturerString(HidHandle handle) = 0;
  virtual std::string ProductString(HidHandle handle) = 0;

  // Sends the 139-byte report (report ID 0 first); true when delivered.
  virtual bool SetFeature(HidHandle handle, ConstWireReport report) = 0;
  // Reads the device's current feature report into `report` (byte 0 is the report ID and is
  // set to 0 by the caller); true on success.
  virtual bool GetFeature(HidHandle handle, WireReport report) = 0;
};

// One open of one interface, closed when the object goes out of scope.
class OpenedDevice {
 public:
  OpenedDevice(HidPlatform& platform, const std::string& path) : platform_(platform), handle_(platform.Open(path)) {}
  ~OpenedDevice() {
    if (handle_) platform_.Close(handle_);
  }
  OpenedDevice(const OpenedDevice&) = delete;
  OpenedDevice& operator=(const OpenedDevice&) = delete;

  explicit operator bool() const { return bool(handle_); }
  HidHandle Handle() const { return handle_; }

 private:
  HidPlatform& platform_;
  HidHandle handle_;
};

}  // namespace rq9
