#include "device/HidapiPlatform.h"

#include <cstddef>
#include <cwchar>
#include <string_view>
#include <unordered_set>

#if __has_include(<hidapi/hidapi.h>)
#include <hidapi/hidapi.h>
#else
#include <hidapi.h>
#endif

#if defined(__linux__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "device/SharedLibrary.h"
#include "device/WideText.h"

namespace rq9 {

std::vector<std::string> DefaultHidapiLibraryNames() {
#if defined(_WIN32)
  return {"hidapi.dll"};
#elif defined(__APPLE__)
  return {"libhidapi.0.dylib", "libhidapi.dylib"};
#else
  return {"libhidapi-hidraw.so.0", "libhidapi-hidraw.so"};
#endif
}

// The entry points of hidapi this backend uses; all of them or the backend stays unavailable.
struct HidapiPlatform::Binding {
  explicit Binding(const std::string& name) : library(name) {}
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  SharedLibrary library;
  decltype(&::hid_init) init = nullptr;
  decltype(&::hid_enumerate) enumerate = nullptr;
  decltype(&::hid_free_enumeration) freeEnumeration = nullptr;
  decltype(&::hid_open_path) openPath = nullptr;
  decltype(&::hid_close) close = nullptr;
  decltype(&::hid_get_manufacturer_string) manufacturer = nullptr;
  decltype(&::hid_get_product_string) product = nullptr;
  decltype(&::hid_send_feature_report) sendFeature = nullptr;
  decltype(&::hid_get_feature_report) getFeature = nullptr;

  // True when every symbol is there and hidapi starts.
  bool BindAll() {
    const bool bound = library.BindAll({{init, "hid_init"},
                                        {enumerate, "hid_enumerate"},
                                        {freeEnumeration, "hid_free_enumeration"},
                                        {openPath, "hid_open_path"},
                                        {close, "hid_close"},
                                        {manufacturer, "hid_get_manufacturer_string"},
                                        {product, "hid_get_product_string"},
                                        {sendFeature, "hid_send_feature_report"},
                                        {getFeature, "hid_get_feature_report"}});
    return bound && init() == 0;
  }
};

namespace {

// One open interface: hidapi's device and, on Linux, the descriptor holding the advisory lock.
struct OpenInterface {
  hid_device* device = nullptr;
  int lockFd = -1;
};

OpenInterface* Interface(HidHandle handle) { return static_cast<OpenInterface*>(handle.device); }

#if defined(__linux__)
// Takes an exclusive advisory lock on a device node for the time of one transfer; -1 when the
// node cannot be opened or another program holds the lock. Paths that are not nodes need none.
int LockNode(const std::string& path, bool& failed) {
  failed = false;
  if (std::string_view(path).substr(0, 5) != "/dev/") return -1;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (fd >= 0) ::close(fd);
    failed = true;
    return -1;
  }
  return fd;
}
void UnlockNode(int fd) {
  if (fd >= 0) ::close(fd);  // closing releases the lock
}
#else
int LockNode(const std::string&, bool& failed) {
  failed = false;
  return -1;
}
void UnlockNode(int) {}
#endif

}  // namespace

HidapiPlatform::HidapiPlatform(std::vector<std::string> libraryNames) : libraryNames_(std::move(libraryNames)) {}

HidapiPlatform::~HidapiPlatform() = default;

bool HidapiPlatform::Available() {
  if (!tried_) {
    tried_ = true;
    for (const std::string& name : libraryNames_) {
      auto binding = std::make_unique<Binding>(name);
      if (binding->BindAll()) {
        binding_ = std::move(binding);
        break;
      }
    }
  }
  return binding_ != nullptr;
}

std::vector<std::string> HidapiPlatform::Enumerate() {
  std::vector<std::string> paths;
  if (!Available()) return paths;
  hid_device_info* const list = binding_->enumerate(0, 0);
  std::unordered_set<std::string> seen;
  // Newer hidapi lists an interface once per top-level usage: keep each path once.
  for (const hid_device_info* info = list; info != nullptr; info = info->next) {
    std::string path = info->path ? info->path : "";
    if (seen.insert(path).second) paths.push_back(std::move(path));
  }
  if (list) binding_->freeEnumeration(list);
  return paths;
}

HidHandle HidapiPlatform::Open(const std::string& path) {
  if (!Available() || path.empty()) return {};
  bool lockFailed = false;
  const int lockFd = LockNode(path, lockFailed);
  if (lockFailed) return {};
  hid_device* const device = binding_->openPath(path.c_str());
  if (!device) {
    UnlockNode(lockFd);
    return {};
  }
  return HidHandle{new OpenInterface{device, lockFd}};
}

void HidapiPlatform::Close(HidHandle handle) {
  OpenInterface* const open = Interface(handle);
  if (!open) return;
  if (binding_) binding_->close(open->device);
  UnlockNode(open->lockFd);
  delete open;
}

namespace {
template <typename Query>
std::string QueryString(Query query, hid_device* device) {
  wchar_t buffer[MAX_DEVICE_STRING + 1] = {};
  if (query(device, buffer, MAX_DEVICE_STRING + 1) != 0) return {};
  buffer[MAX_DEVICE_STRING] = L'\0';
  return WideToAnsi(std::wstring_view(buffer, std::wcslen(buffer)));
}
}  // namespace

std::string HidapiPlatform::ManufacturerString(HidHandle handle) {
  if (!handle || !binding_) return {};
  return QueryString(binding_->manufacturer, Interface(handle)->device);
}

std::string HidapiPlatform::ProductString(HidHandle handle) {
  if (!handle || !binding_) return {};
  return QueryString(binding_->product, Interface(handle)->device);
}

bool HidapiPlatform::SetFeature(HidHandle handle, ConstWireReport report) {
  if (!handle || !binding_) return false;
  return binding_->sendFeature(Interface(handle)->device, report.data(), report.size()) > 0;
}

bool HidapiPlatform::GetFeature(HidHandle handle, WireReport report) {
  if (!handle || !binding_) return false;
  // hidapi returns the bytes it read, the report ID included. A report that came back shorter
  // is no reply: the bytes it lacks would be taken from the zeroed buffer as the device's data.
  const int read = binding_->getFeature(Interface(handle)->device, report.data(), report.size());
  return read >= static_cast<int>(report.size());
}

}  // namespace rq9
