// HidDllCalls made on Windows: HID.DLL is bound by its wide name at run time (LoadLibraryW and
// GetProcAddress, through SharedLibrary), SetupAPI and the kernel's file calls are linked.
// Binding happens at the first call, once; when HID.DLL cannot be loaded or lacks one of the
// five entry points, the calls report themselves unbound and WindowsHidPlatform lists no
// interface. The binding owns the library and frees it when this object goes. Windows only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/HidDllCalls.h"

namespace rq9 {

class WindowsHidSystem final : public HidDllCalls {
 public:
  explicit WindowsHidSystem(std::filesystem::path libraryName = L"HID.DLL");
  ~WindowsHidSystem() override;
  WindowsHidSystem(const WindowsHidSystem&) = delete;
  WindowsHidSystem& operator=(const WindowsHidSystem&) = delete;

  bool Bound() override;
  std::vector<std::string> InterfacePaths() override;
  Handle OpenExclusive(const std::string& path) override;
  void CloseHandle(Handle handle) override;
  bool GetManufacturerString(Handle handle, std::span<char16_t> buffer) override;
  bool GetProductString(Handle handle, std::span<char16_t> buffer) override;
  bool SetFeature(Handle handle, std::span<std::uint8_t> report) override;
  bool GetFeature(Handle handle, std::span<std::uint8_t> report) override;

 private:
  struct Binding;
  std::unique_ptr<Binding> binding_;
  std::filesystem::path libraryName_;
  bool tried_ = false;
};

}  // namespace rq9
