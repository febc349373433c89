// The device link of the device commands: on the real HID devices, or with --simulate IMAGE on
// the simulated RQ9 holding IMAGE as its logbook memory, with any --fault KIND@N scripted. The
// simulated device runs on simulated time, so its time-outs cost no waiting.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/Args.h"
#include "device/Clock.h"
#include "device/DeviceLink.h"
#include "device/SimulatedRq9.h"

namespace rq9::cli {

// The options every device command takes.
inline constexpr OptionSpec kSimulateOption{"simulate", true};
inline constexpr OptionSpec kFaultOption{"fault", true};

class DeviceSession {
 public:
  // Sets up the link the command line asks for. Returns nothing, with *error set, when an
  // option is wrong (a fault without --simulate, a malformed fault, an unreadable image).
  static std::unique_ptr<DeviceSession> Open(const CommandLine& line, std::string* error);
  ~DeviceSession();

  // The link the command's requests go over.
  DeviceLink& Link() { return *link_; }
  // The simulated RQ9, or nullptr on real devices.
  SimulatedRq9* Simulated() { return simulated_.get(); }

 private:
  DeviceSession() = default;

  std::unique_ptr<SimulatedRq9> simulated_;
  SteppedClock clock_{0, 1};
  std::unique_ptr<DeviceLink> link_;
};

// A two-line text of the transfer dialogs on one line: the line break and the blanks around it
// become one space, and blanks at the ends go.
std::string OneLine(std::string_view text);

}  // namespace rq9::cli
