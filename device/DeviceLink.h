// The link to one RQ9: the HID library it finds the device with (and so the platform it talks
// through), the request and reply reports, the status byte and the clock of the request
// time-out. Every operation takes the link it works on, as a HID call takes its device handle:
//
//   SimulatedRq9 rq9;
//   SteppedClock clock(0, 1);
//   DeviceLink link(rq9, clock);
//   if (FindDevice(link) == DeviceSearch::Found) ReadBlock(link, LOGBOOK_BASE, 128, buffer);
//
// The program makes one link on the system's HID support and hands it to both transfer
// dialogs; tests, benchmarks and the command line's --simulate mode make theirs on a
// SimulatedRq9. With the system clock, a request that gets no answer really polls for 2 to 3
// seconds: tests that script a missing answer give the link a SteppedClock.
//
// A link is used from one thread, one operation at a time. Two links are wholly apart.
#pragma once

#include <cstdint>

#include "device/Clock.h"
#include "device/GuardBytes.h"
#include "device/HIDLibrary.h"
#include "device/HidPlatform.h"

namespace rq9 {

// The 138-byte payload of the feature report (139 bytes on the wire, report ID 0 first).
using FeatureReport = unsigned char[FEATURE_PAYLOAD_SIZE];

class DeviceLink {
 public:
  // On the system's HID support (HID.DLL on Windows, hidapi elsewhere) and the system clock.
  DeviceLink();
  // On `platform`, with the system clock.
  explicit DeviceLink(HidPlatform& platform);
  // On `platform`, timed by `clock`. Both must outlive the link.
  DeviceLink(HidPlatform& platform, Clock& clock);
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

  // The interfaces found, their descriptions and the selected one, which every request opens.
  HIDLibrary<FeatureReport>& Hid() { return hid_; }
  const HIDLibrary<FeatureReport>& Hid() const { return hid_; }
  HidPlatform& Platform() const { return hid_.Platform(); }
  Clock& TimeoutClock() const { return *clock_; }

  // The request being sent. Zero at start; each request overwrites only its own fields, the
  // rest keeps what earlier requests left.
  const FeatureReport& RequestReport() const { return request_; }
  // The payload of the last feature report read while polling.
  const FeatureReport& ReplyReport() const { return reply_; }

  // The status byte (device/LinkStatus.h). The requests write it; the logbook download keeps
  // its own state in it between requests.
  std::uint8_t LinkStatus() const { return status_; }
  void SetLinkStatus(std::uint8_t status) { status_ = status; }

  // Back to how a link starts: no interfaces listed, none selected, both reports zero, status
  // 0. The platform and the clock stay.
  void Reset();

 private:
  // The request/reply exchange of the command protocol (device/DeviceProtocol.cpp) fills the
  // reports.
  friend class LinkExchange;

  SystemClock systemClock_;
  Clock* clock_;
  HIDLibrary<FeatureReport> hid_;
  FeatureReport request_ = {};
  FeatureReport reply_ = {};
  std::uint8_t status_ = 0;
};

}  // namespace rq9
