// Choosing what the process-wide device link talks through: the HID platform behind HIDLib
// and the clock of the request time-out. By default they are DefaultHidPlatform() and the system
// clock; tests, benchmarks and the command line's --simulate mode install a SimulatedRq9 and,
// where needed, a SteppedClock. With the system clock, a request that gets no answer really
// polls for 2 to 3 seconds: tests that script a missing answer install a SteppedClock.
//
//   SimulatedRq9 rq9;
//   SteppedClock clock(0, 1);
//   ScopedDeviceLink link(rq9, clock);   // until the end of the scope
//   if (FindDevice()) ReadBlock(LOGBOOK_BASE, 128, buffer);
#pragma once

#include "device/Clock.h"
#include "device/HidPlatform.h"

namespace rq9 {

// The clock the requests read now.
Clock& LinkClock();

// Install a platform or a clock for the rest of the run (the objects must outlive their use).
void UseHidPlatform(HidPlatform& platform);
void UseClock(Clock& clock);

// Puts the link's state back to how it starts: HIDLib's lists and selection empty,
// RequestReport and ReplyReport zero, LinkStatus 0. The platform and clock stay.
void ResetDeviceLink();

// Installs `platform` and `clock` and starts from a reset link; on leaving the scope puts
// back the platform and clock that were installed before and resets the link again.
class ScopedDeviceLink {
 public:
  ScopedDeviceLink(HidPlatform& platform, Clock& clock);
  // Keeps the clock that is installed now.
  explicit ScopedDeviceLink(HidPlatform& platform);
  ~ScopedDeviceLink();
  ScopedDeviceLink(const ScopedDeviceLink&) = delete;
  ScopedDeviceLink& operator=(const ScopedDeviceLink&) = delete;

 private:
  HidPlatform& previousPlatform_;
  Clock& previousClock_;
};

}  // namespace rq9
