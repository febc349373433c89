// Runs the device link against a device whose every answer comes from a byte script: whether
// an open or a set succeeds, the strings it reports (any wide characters, any length), and each
// feature report it returns (any length, any reply code, any address echo, a failed get). The
// script also chooses the operations: FindDevice, ReadBlock, WriteBlock and SendControl with
// any address and any count, and the selection of an unknown path.
//
// After every operation the driver checks what the link must hold whatever the device sent:
// a call is answered only for a reply that was read successfully and carries the request's
// address and reply code; a read then copies exactly that reply's data, and otherwise leaves
// the caller's buffer as it was; the outcome tells whether the request was delivered, and
// LinkStatus agrees with it; the request on the wire has the command, address, count, data and
// guards where they belong; every open is closed.
//
// Shared by the device fuzz target and by the regression tests that replay its findings.
// Returns nullptr when the link held, or the rule it broke.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"
#include "device/HidPlatform.h"
#include "device/WideText.h"
#include "fuzz/DeviceScript.h"

namespace rq9::fuzz {

// Script bytes read by each call (an exhausted script reads zeros: every open and set
// succeeds, the device names itself as the RQ9 and answers every request properly):
//   Enumerate          1 byte: 1 to 4 interfaces "hid:0" .. "hid:3"
//   Open               1 byte: fails when its low five bits are all set
//   Manufacturer/Product  1 byte: a multiple of 3 gives the RQ9's own string; otherwise a
//                      length byte and that many 4-byte wide characters of any value
//   SetFeature         1 byte: fails when its low four bits are all set
//   GetFeature         1 byte of flags: 1 the get fails; 2 the address echo comes from the
//                      script (4 bytes), else the request's; 4 the reply code comes from the
//                      script, else the right one; 8 the report body comes from the script: a
//                      length byte, then that many bytes, of which the first 139 are written
class ScriptedDevice final : public HidPlatform {
 public:
  ScriptedDevice(ByteScript& script, DeviceRecord& record) : script_(script), record_(record) {}

  std::vector<std::string> Enumerate() override {
    std::vector<std::string> paths;
    const int n = 1 + script_.Byte() % 4;
    for (int i = 0; i < n; ++i) paths.push_back("hid:" + std::to_string(i));
    return paths;
  }

  HidHandle Open(const std::string& path) override {
    if (path.size() != 5 || path.compare(0, 4, "hid:") != 0 || path[4] < '0' || path[4] > '3') return {};
    if ((script_.Byte() & 0x1F) == 0x1F) return {};
    ++record_.openHandles;
    return HidHandle{&record_};
  }
  void Close(HidHandle handle) override {
    if (handle.device == &record_) --record_.openHandles;
  }

  std::string ManufacturerString(HidHandle) override { return String(L"Tessaron comp"); }
  std::string ProductString(HidHandle) override { return String(L"RQ9 dive computer"); }

  bool SetFeature(HidHandle, ConstWireReport report) override {
    ++record_.sets;
    std::copy(report.begin(), report.end(), record_.lastRequest.begin());
    record_.lastSetOk = (script_.Byte() & 0x0F) != 0x0F;
    return record_.lastSetOk;
  }

  bool GetFeature(HidHandle, WireReport report) override {
    const std::uint8_t flags = script_.Byte();
    if (flags & 8) {
      const std::size_t length = script_.Byte();
      for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = script_.Byte();
        if (i < report.size()) report[i] = b;
      }
    }
    report[1 + OFFSET_COMMAND] = (flags & 4) ? script_.Byte() : std::uint8_t(ACK_BASE + record_.lastRequest[1]);
    for (std::size_t i = 0; i < 4; ++i) {
      report[1 + OFFSET_ADDRESS + i] = (flags & 2) ? script_.Byte() : record_.lastRequest[1 + OFFSET_ADDRESS + i];
    }
    std::copy(report.begin(), report.end(), record_.lastReply.begin());
    record_.lastGetOk = (flags & 1) == 0;
    record_.lastGetLength = record_.lastGetOk ? int(FEATURE_REPORT_SIZE) : 0;
    return record_.lastGetOk;
  }

 private:
  std::string String(const wchar_t* own) {
    const std::uint8_t mode = script_.Byte();
    if (mode % 3 == 0) return WideToAnsi(own);
    std::wstring text(script_.Byte(), L'\0');
    for (wchar_t& c : text) c = static_cast<wchar_t>(script_.U32());
    std::string converted = WideToAnsi(text);
    if (converted.size() > MAX_DEVICE_STRING) record_.stringTooLong = true;
    return converted;
  }

  ByteScript& script_;
  DeviceRecord& record_;
};

namespace detail {

inline bool WireAddressIs(const std::uint8_t* wire, std::uint32_t address) {
  for (int i = 0; i < 4; ++i) {
    if (wire[1 + OFFSET_ADDRESS + i] != static_cast<std::uint8_t>(address >> (8 * i))) return false;
  }
  return true;
}

// What must hold after one delivered or undelivered request, whatever the device answered.
inline const char* CheckOutcome(const DeviceRecord& device, const DeviceLink& link, RequestOutcome result,
                                unsigned setsBefore, std::uint8_t statusBefore, std::uint32_t address,
                                std::uint8_t command) {
  if (device.openHandles != 0) return "a request left the device open";
  const bool sent = device.sets != setsBefore && device.lastSetOk;
  if (result == RequestOutcome::Answered) {
    if (!sent) return "a request that was not delivered reported success";
    if (!device.lastGetOk) return "a failed get was taken as the reply";
    if (device.lastGetLength <
        int(1 + OFFSET_DATA) + (command == CMD_READ_BLOCK ? device.lastRequest[1 + OFFSET_COUNT] : 0))
      return "a reply shorter than the bytes the link takes from it was accepted";
    if (!WireAddressIs(device.lastReply.data(), address)) return "a reply with another address was accepted";
    if (device.lastReply[1 + OFFSET_COMMAND] != ACK_BASE + command) return "a reply with another code was accepted";
    if (link.LinkStatus() != STATUS_DONE) return "an answered request did not leave STATUS_DONE";
    return nullptr;
  }
  if (sent) {
    if (result != RequestOutcome::NoAnswer) return "a delivered request that got no answer was not told as such";
    if (link.LinkStatus() != STATUS_TIMEOUT) return "an unanswered request did not leave STATUS_TIMEOUT";
  } else {
    if (result != RequestOutcome::NotDelivered) return "a request that was not delivered was not told as such";
    if (link.LinkStatus() != statusBefore) return "a request that was not delivered changed LinkStatus";
  }
  return nullptr;
}

// The request on the wire: report ID 0, command, address, count or value.
inline const char* CheckRequestHead(const DeviceRecord& device, std::uint8_t command, std::uint32_t address,
                                    std::uint8_t countOrValue) {
  const auto& wire = device.lastRequest;
  if (wire[0] != FEATURE_REPORT_ID) return "the request's report ID is not 0";
  if (wire[1 + OFFSET_COMMAND] != command) return "the request carries another command";
  if (!WireAddressIs(wire.data(), address)) return "the request carries another address";
  if (wire[1 + OFFSET_COUNT] != countOrValue) return "the request carries another count or value";
  return nullptr;
}

}  // namespace detail

// The operations the rest of the script chooses, over a link on `platform`, whose device keeps
// `device`.
inline const char* RunDeviceOperations(ByteScript& script, HidPlatform& platform, const DeviceRecord& device) {
  // Each read of the clock moves it on by 50 ms to about 1 s, so an unanswered request gives up
  // after at most some 60 polls.
  SteppedClock clock(script.U32() % 1000000, 50 + script.Byte() * 4);
  DeviceLink link(platform, clock);
  HIDLibrary<FeatureReport>& hid = link.Hid();

  constexpr unsigned kMaxOperations = 24;
  for (unsigned n = 0; n < kMaxOperations && !script.Empty(); ++n) {
    const std::uint8_t op = script.Byte() % 5;
    const unsigned setsBefore = device.sets;
    const std::uint8_t statusBefore = link.LinkStatus();

    if (op == 0) {  // FindDevice
      const DeviceSearch found = FindDevice(link);
      if (device.openHandles != 0) return "finding the device left it open";
      if (device.stringTooLong) return "a device string was kept longer than 249 characters";
      for (const auto& [path, name] : hid.DeviceNames) {
        if (name.size() > 2 * MAX_DEVICE_STRING + 1) return "a device description is longer than its two strings";
      }
      if (found == DeviceSearch::Found) {
        const auto name = hid.DeviceNames.find(hid.SelectedPath);
        if (name == hid.DeviceNames.end() || name->second != DeviceName)
          return "FindDevice selected an interface that is not the RQ9";
      }
      continue;
    }
    if (op == 1) {  // another selection: an unknown path, or none
      hid.SelectedPath = (script.Byte() & 1) ? "gone" : "";
      continue;
    }

    const std::uint32_t address = script.U32();
    const std::uint8_t count = script.Byte();
    if (op == 2) {  // ReadBlock into a buffer of exactly `count` bytes
      constexpr std::uint8_t kUntouched = 0xA7;
      std::vector<std::uint8_t> buffer(count, kUntouched);
      const RequestOutcome result = ReadBlock(link, address, count, buffer.data());
      if (count > MAX_READ_COUNT) {
        if (result != RequestOutcome::CountTooLarge || device.sets != setsBefore || link.LinkStatus() != statusBefore)
          return "a read with no room in the payload was sent";
        continue;
      }
      if (device.sets != setsBefore) {
        if (const char* broken = detail::CheckRequestHead(device, CMD_READ_BLOCK, address, count)) return broken;
      }
      if (const char* broken =
              detail::CheckOutcome(device, link, result, setsBefore, statusBefore, address, CMD_READ_BLOCK))
        return broken;
      if (result == RequestOutcome::Answered) {
        if (!std::equal(buffer.begin(), buffer.end(), device.lastReply.begin() + 1 + OFFSET_DATA))
          return "a read did not copy the reply's data";
      } else if (std::count(buffer.begin(), buffer.end(), kUntouched) != count) {
        return "a failed read wrote into the caller's buffer";
      }
    } else if (op == 3) {  // WriteBlock from a buffer of exactly `count` bytes
      std::vector<std::uint8_t> bytes(count);
      for (std::uint8_t& b : bytes) b = script.Byte();
      const RequestOutcome result = WriteBlock(link, address, count, bytes.data());
      if (count > MAX_WRITE_COUNT) {
        if (result != RequestOutcome::CountTooLarge || device.sets != setsBefore || link.LinkStatus() != statusBefore)
          return "a write with no room in the payload was sent";
        continue;
      }
      if (device.sets != setsBefore) {
        if (const char* broken = detail::CheckRequestHead(device, CMD_WRITE_BLOCK, address, count)) return broken;
        const auto& wire = device.lastRequest;
        if (!std::equal(bytes.begin(), bytes.end(), wire.begin() + 1 + OFFSET_DATA))
          return "the write request does not carry the data";
        if (wire[1 + OFFSET_DATA + count] != WRITE_GUARD) return "the write guard is not right after the data";
      }
      if (const char* broken =
              detail::CheckOutcome(device, link, result, setsBefore, statusBefore, address, CMD_WRITE_BLOCK))
        return broken;
    } else {  // SendControl
      const RequestOutcome result = SendControl(link, address, count);
      if (device.sets != setsBefore) {
        if (const char* broken = detail::CheckRequestHead(device, CMD_CONTROL, address, count)) return broken;
        const auto& wire = device.lastRequest;
        if (wire[1 + OFFSET_DATA] != CONTROL_GUARD_0 || wire[1 + OFFSET_DATA + 1] != CONTROL_GUARD_1)
          return "the control guard is not at offsets 6 and 7";
      }
      if (const char* broken =
              detail::CheckOutcome(device, link, result, setsBefore, statusBefore, address, CMD_CONTROL))
        return broken;
    }
  }
  return nullptr;
}

// The whole input as a script for the scripted device.
inline const char* RunDeviceExchange(const std::uint8_t* data, std::size_t size) {
  ByteScript script(data, size);
  DeviceRecord record;
  ScriptedDevice device(script, record);
  return RunDeviceOperations(script, device, record);
}

}  // namespace rq9::fuzz
