// HidPlatform on hidapi, bound at run time by library name (dlopen / LoadLibrary), never
// linked. When no library of the list can be loaded, or one of the entry points is missing,
// the backend stays unavailable: it lists no interface and opens nothing, and the program runs
// on without a device. Binding happens at the first call, once.
//
// Exclusive access: on Linux hidapi opens /dev/hidrawN without any exclusivity, so each open
// also takes an advisory lock (flock) on the node; two link users that both lock can never
// interleave their transfers, and a node locked by another program is reported as not
// openable. Programs that ignore advisory locks are not kept out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/HidPlatform.h"

namespace rq9 {

// The usual names of the hidapi runtime library on this platform, tried in order
// (Linux: "libhidapi-hidraw.so.0" first).
std::vector<std::string> DefaultHidapiLibraryNames();

class HidapiPlatform final : public HidPlatform {
 public:
  explicit HidapiPlatform(std::vector<std::string> libraryNames = DefaultHidapiLibraryNames());
  ~HidapiPlatform() override;
  HidapiPlatform(const HidapiPlatform&) = delete;
  HidapiPlatform& operator=(const HidapiPlatform&) = delete;

  // Binds the library if not tried yet; true when every entry point was found and hidapi
  // initialised.
  bool Available();

  std::vector<std::string> Enumerate() override;
  HidHandle Open(const std::string& path) override;
  void Close(HidHandle handle) override;
  std::string ManufacturerString(HidHandle handle) override;
  std::string ProductString(HidHandle handle) override;
  bool SetFeature(HidHandle handle, ConstWireReport report) override;
  bool GetFeature(HidHandle handle, WireReport report) override;

 private:
  struct Binding;
  std::unique_ptr<Binding> binding_;
  std::vector<std::string> libraryNames_;
  bool tried_ = false;
};

}  // namespace rq9
