#include "device/WindowsHidSystem.h"

// clang-format off
#include <windows.h>
#include <setupapi.h>
// clang-format on

#include <cstddef>
#include <cstring>

#include "device/SharedLibrary.h"

namespace rq9 {

// HID.DLL's entry points, declared here because they are looked up by name, not linked.
struct WindowsHidSystem::Binding {
  using GetHidGuidCall = void(WINAPI*)(GUID*);
  using BufferCall = BOOLEAN(WINAPI*)(HANDLE, PVOID, ULONG);

  explicit Binding(const std::filesystem::path& name) : library(name) {}
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  SharedLibrary library;
  GetHidGuidCall getHidGuid = nullptr;
  BufferCall getManufacturerString = nullptr;
  BufferCall getProductString = nullptr;
  BufferCall getFeature = nullptr;
  BufferCall setFeature = nullptr;
  GUID hidGuid{};

  // True when every entry point is there.
  bool BindAll() {
    const bool bound = library.BindAll({{getHidGuid, "HidD_GetHidGuid"},
                                        {getManufacturerString, "HidD_GetManufacturerString"},
                                        {getProductString, "HidD_GetProductString"},
                                        {getFeature, "HidD_GetFeature"},
                                        {setFeature, "HidD_SetFeature"}});
    if (bound) getHidGuid(&hidGuid);
    return bound;
  }
};

namespace {

// The path in an interface's detail record, or an empty string when it cannot be read. The
// first call asks for the record's size, the second fills it.
std::string DevicePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& interfaceData) {
  DWORD size = 0;
  if (SetupDiGetDeviceInterfaceDetailA(set, &interfaceData, nullptr, 0, &size, nullptr)) return {};
  constexpr DWORD fixedPart = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size <= fixedPart) return {};
  // Whole DWORDs, so the record is aligned as the system expects.
  std::vector<DWORD> storage((size + sizeof(DWORD) - 1) / sizeof(DWORD));
  auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(storage.data());
  detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
  if (!SetupDiGetDeviceInterfaceDetailA(set, &interfaceData, detail, size, nullptr, nullptr)) return {};
  const char* const path = detail->DevicePath;
  return std::string(path, strnlen(path, size - fixedPart));
}

HANDLE AsHandle(HidDllCalls::Handle handle) { return static_cast<HANDLE>(handle); }

ULONG ByteLength(std::size_t bytes) { return static_cast<ULONG>(bytes); }

}  // namespace

WindowsHidSystem::WindowsHidSystem(std::filesystem::path libraryName) : libraryName_(std::move(libraryName)) {}

WindowsHidSystem::~WindowsHidSystem() = default;

bool WindowsHidSystem::Bound() {
  if (!tried_) {
    tried_ = true;
    auto binding = std::make_unique<Binding>(libraryName_);
    if (binding->BindAll()) binding_ = std::move(binding);
  }
  return binding_ != nullptr;
}

std::vector<std::string> WindowsHidSystem::InterfacePaths() {
  std::vector<std::string> paths;
  if (!Bound()) return paths;
  GUID& guid = binding_->hidGuid;
  const HDEVINFO set = SetupDiGetClassDevsA(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (set == INVALID_HANDLE_VALUE) return paths;
  for (DWORD index = 0;; ++index) {
    SP_DEVICE_INTERFACE_DATA interfaceData{};
    interfaceData.cbSize = sizeof interfaceData;
    if (!SetupDiEnumDeviceInterfaces(set, nullptr, &guid, index, &interfaceData)) break;
    paths.push_back(DevicePath(set, interfaceData));
  }
  SetupDiDestroyDeviceInfoList(set);
  return paths;
}

HidDllCalls::Handle WindowsHidSystem::OpenExclusive(const std::string& path) {
  const HANDLE handle =
      CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
  return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

void WindowsHidSystem::CloseHandle(Handle handle) {
  if (handle) ::CloseHandle(AsHandle(handle));
}

bool WindowsHidSystem::GetManufacturerString(Handle handle, std::span<char16_t> buffer) {
  if (!Bound()) return false;
  return binding_->getManufacturerString(AsHandle(handle), buffer.data(), ByteLength(buffer.size_bytes())) != 0;
}

bool WindowsHidSystem::GetProductString(Handle handle, std::span<char16_t> buffer) {
  if (!Bound()) return false;
  return binding_->getProductString(AsHandle(handle), buffer.data(), ByteLength(buffer.size_bytes())) != 0;
}

bool WindowsHidSystem::SetFeature(Handle handle, std::span<std::uint8_t> report) {
  if (!Bound()) return false;
  return binding_->setFeature(AsHandle(handle), report.data(), ByteLength(report.size())) != 0;
}

bool WindowsHidSystem::GetFeature(Handle handle, std::span<std::uint8_t> report) {
  if (!Bound()) return false;
  return binding_->getFeature(AsHandle(handle), report.data(), ByteLength(report.size())) != 0;
}

}  // namespace rq9
