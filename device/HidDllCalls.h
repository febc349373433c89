// The Windows calls the HID.DLL backend is made of, in portable types: SetupAPI's list of the
// present HID interfaces, the exclusive open and close of one interface (CreateFileA,
// CloseHandle) and HID.DLL's string and feature-report entry points. WindowsHidPlatform holds
// the backend's own logic over these calls; WindowsHidSystem makes them on Windows, and tests
// stand in for them on any system.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rq9 {

class HidDllCalls {
 public:
  // A kernel handle; null for none (an INVALID_HANDLE_VALUE never gets this far).
  using Handle = void*;

  virtual ~HidDllCalls() = default;

  // True when HID.DLL is loaded and all five of its entry points were found.
  virtual bool Bound() = 0;

  // The paths of the present interfaces of the HID class, in SetupAPI's order; an interface
  // whose path cannot be read has an empty path.
  virtual std::vector<std::string> InterfacePaths() = 0;

  // CreateFileA(path, GENERIC_READ, share mode 0, OPEN_EXISTING, FILE_FLAG_OVERLAPPED): while
  // it is open nobody else can open the interface, and it cannot be opened while another
  // program holds it. Null when the open fails.
  virtual Handle OpenExclusive(const std::string& path) = 0;
  virtual void CloseHandle(Handle handle) = 0;

  // HidD_GetManufacturerString / HidD_GetProductString into `buffer`, whose size in bytes is
  // passed on; the text is UTF-16 and NUL-terminated only when it fits. The call's result.
  virtual bool GetManufacturerString(Handle handle, std::span<char16_t> buffer) = 0;
  virtual bool GetProductString(Handle handle, std::span<char16_t> buffer) = 0;

  // HidD_SetFeature / HidD_GetFeature with the whole report and its length; true when the low
  // byte of the result is nonzero.
  virtual bool SetFeature(Handle handle, std::span<std::uint8_t> report) = 0;
  virtual bool GetFeature(Handle handle, std::span<std::uint8_t> report) = 0;
};

}  // namespace rq9
