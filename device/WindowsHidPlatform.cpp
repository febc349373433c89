#include "device/WindowsHidPlatform.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "device/WideText.h"

namespace rq9 {

namespace {

using StringBuffer = std::array<char16_t, WindowsHidPlatform::STRING_BUFFER_BYTES / sizeof(char16_t)>;
static_assert(StringBuffer().size() == MAX_DEVICE_STRING + 1);

using StringQuery = bool (HidDllCalls::*)(HidDllCalls::Handle, std::span<char16_t>);

std::string QueryString(HidDllCalls& calls, StringQuery query, HidHandle handle) {
  if (!handle) return {};
  StringBuffer buffer{};
  if (!(calls.*query)(handle.device, buffer)) return {};
  // A string that filled the buffer has no terminator of its own: the conversion stops at 249
  // characters either way.
  return WideToAnsi(std::u16string_view(buffer.data(), buffer.size()));
}

}  // namespace

std::vector<std::string> WindowsHidPlatform::Enumerate() {
  if (!calls_.Bound()) return {};
  return calls_.InterfacePaths();
}

HidHandle WindowsHidPlatform::Open(const std::string& path) {
  if (path.empty() || !calls_.Bound()) return {};
  return HidHandle{calls_.OpenExclusive(path)};
}

void WindowsHidPlatform::Close(HidHandle handle) {
  if (handle) calls_.CloseHandle(handle.device);
}

std::string WindowsHidPlatform::ManufacturerString(HidHandle handle) {
  return QueryString(calls_, &HidDllCalls::GetManufacturerString, handle);
}

std::string WindowsHidPlatform::ProductString(HidHandle handle) {
  return QueryString(calls_, &HidDllCalls::GetProductString, handle);
}

bool WindowsHidPlatform::SetFeature(HidHandle handle, ConstWireReport report) {
  if (!handle) return false;
  // HidD_SetFeature takes a writable buffer: it gets a copy, so the caller's report stays as sent.
  std::array<std::uint8_t, FEATURE_REPORT_SIZE> copy{};
  std::copy(report.begin(), report.end(), copy.begin());
  return calls_.SetFeature(handle.device, copy);
}

bool WindowsHidPlatform::GetFeature(HidHandle handle, WireReport report) {
  if (!handle) return false;
  return calls_.GetFeature(handle.device, report);
}

}  // namespace rq9
