#include "fuzz/FakeHidapi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#if __has_include(<hidapi/hidapi.h>)
#include <hidapi/hidapi.h>
#else
#include <hidapi.h>
#endif

namespace {

rq9::fuzz::FakeHidapiState state;
rq9::fuzz::ByteScript noScript(nullptr, 0);
rq9::fuzz::DeviceRecord noRecord;

rq9::fuzz::ByteScript& Script() { return state.script ? *state.script : noScript; }
rq9::fuzz::DeviceRecord& Record() { return state.record ? *state.record : noRecord; }

int String(const wchar_t* own, wchar_t* out, size_t maxlen) {
  const std::uint8_t mode = Script().Byte() % 4;
  if (maxlen == 0) return -1;
  if (mode == 1) return -1;
  if (mode == 0) {
    const size_t n = std::min(std::wcslen(own), maxlen - 1);
    std::wmemcpy(out, own, n);
    out[n] = L'\0';
    return 0;
  }
  const size_t length = mode == 2 ? Script().Byte() : maxlen;
  const std::uint32_t fill = mode == 3 ? Script().U32() : 0;
  for (size_t i = 0; i < length; ++i) {
    const std::uint32_t c = mode == 2 ? Script().U32() : fill;
    if (i < maxlen) out[i] = static_cast<wchar_t>(c);
  }
  if (length < maxlen) out[length] = L'\0';
  return 0;
}

}  // namespace

extern "C" {

rq9::fuzz::FakeHidapiState* rq9_fake_hidapi_state() { return &state; }

int HID_API_EXPORT hid_init(void) { return 0; }

struct hid_device_info HID_API_EXPORT* hid_enumerate(unsigned short, unsigned short) {
  hid_device_info* head = nullptr;
  hid_device_info** tail = &head;
  const char* previous = "fake:0";
  const int n = 1 + Script().Byte() % 4;
  for (int i = 0; i < n; ++i) {
    auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
    const std::uint8_t kind = Script().Byte() % 4;
    if (kind != 2) {
      const std::string path = kind == 1 ? std::string(previous) : "fake:" + std::to_string(i);
      info->path = static_cast<char*>(std::malloc(path.size() + 1));
      std::memcpy(info->path, path.c_str(), path.size() + 1);
      previous = info->path;
    }
    *tail = info;
    tail = &info->next;
  }
  return head;
}

void HID_API_EXPORT hid_free_enumeration(struct hid_device_info* devs) {
  while (devs != nullptr) {
    hid_device_info* next = devs->next;
    std::free(devs->path);
    std::free(devs);
    devs = next;
  }
}

hid_device* HID_API_EXPORT hid_open_path(const char* path) {
  if (path == nullptr || std::strncmp(path, "fake:", 5) != 0) return nullptr;
  if ((Script().Byte() & 0x1F) == 0x1F) return nullptr;
  ++Record().openHandles;
  return reinterpret_cast<hid_device*>(new char(0));
}

void HID_API_EXPORT hid_close(hid_device* dev) {
  if (dev == nullptr) return;
  --Record().openHandles;
  delete reinterpret_cast<char*>(dev);
}

int HID_API_EXPORT_CALL hid_get_manufacturer_string(hid_device*, wchar_t* string, size_t maxlen) {
  return String(L"Tessaron comp", string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_product_string(hid_device*, wchar_t* string, size_t maxlen) {
  return String(L"RQ9 dive computer", string, maxlen);
}

int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device*, const unsigned char* data, size_t length) {
  rq9::fuzz::DeviceRecord& record = Record();
  ++record.sets;
  record.lastRequest.fill(0);
  std::memcpy(record.lastRequest.data(), data, std::min(length, record.lastRequest.size()));
  record.lastSetOk = (Script().Byte() & 0x0F) != 0x0F;
  return record.lastSetOk ? static_cast<int>(length) : -1;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device*, unsigned char* data, size_t length) {
  using namespace rq9;
  rq9::fuzz::DeviceRecord& record = Record();
  // The report the device has ready; only the bytes it returns reach the caller's buffer.
  std::string reply(reinterpret_cast<const char*>(data), length);
  const std::uint8_t flags = Script().Byte();
  int result = static_cast<int>(length);
  if (flags & 8) {
    const std::size_t body = Script().Byte();
    for (std::size_t i = 0; i < body; ++i) {
      const char b = static_cast<char>(Script().Byte());
      if (i < length) reply[i] = b;
    }
    result = static_cast<int>(std::min(body, length));
  }
  if (length > 1 + OFFSET_ADDRESS + 3) {
    reply[1 + OFFSET_COMMAND] = static_cast<char>((flags & 4) ? Script().Byte() : ACK_BASE + record.lastRequest[1]);
    for (std::size_t i = 0; i < 4; ++i) {
      reply[1 + OFFSET_ADDRESS + i] =
          static_cast<char>((flags & 2) ? Script().Byte() : record.lastRequest[1 + OFFSET_ADDRESS + i]);
    }
  }
  if (flags & 1) result = -1;
  if (flags & 16) result = std::min<int>(static_cast<int>(Script().Byte()) - 1, static_cast<int>(length));
  if (result > 0) std::memcpy(data, reply.data(), static_cast<std::size_t>(result));
  record.lastReply.fill(0);
  std::memcpy(record.lastReply.data(), data, std::min(length, record.lastReply.size()));
  record.lastGetOk = result > 0;
  record.lastGetLength = std::max(result, 0);
  return result;
}

}  // extern "C"
