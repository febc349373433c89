// A simulated RQ9 on its USB port: a HidPlatform that lists the dive computer (and any other
// HID devices added) and models the device side of the command protocol over a flat memory of
// DEVICE_MEMORY_SIZE bytes from DEVICE_MEMORY_BASE, erased (0xFF) at start.
//
// The device checks every request: the command, the count against the payload, the write
// guard after the data, the two control guard bytes and the address range. A good request is
// carried out and answered with its reply code, the address echo and the count; the reply then
// stays readable until another request is answered. A bad request is ignored (logged as
// rejected) and the previous reply stays. A control request is acknowledged and recorded; it
// does not change memory.
//
// Faults are scripted by request number: requests are numbered from 1 in the order the device
// receives them (every set-feature call on an open handle counts, a failed one too).
// Deterministic, no threads, no waiting: time is the caller's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/GuardBytes.h"
#include "device/HidPlatform.h"
#include "device/MemoryMap.h"

namespace rq9 {

enum class Rq9Fault : std::uint8_t {
  None,
  NoReply,       // the request is lost: not carried out, the previous reply stays readable
  WrongAddress,  // carried out, but the reply echoes another address
  WrongCode,     // carried out, but the reply carries another reply code
  LateReply,     // carried out; the reply is readable only after `polls` reads
  FailedSet,     // the set-feature call fails; nothing reaches the device
  Unplug,        // received and carried out, then the device is unplugged (before any reply)
  Held,          // received and carried out, then another program holds the device open
};

struct Rq9FaultScript {
  Rq9Fault kind = Rq9Fault::None;
  unsigned request = 1;      // request number the fault applies to, from 1
  unsigned polls = 1;        // LateReply: reads that still bring the old report
  unsigned addressByte = 1;  // WrongAddress: the byte of the echo that differs, 0 to 3 (3 most significant)
};

// Names as the command line writes them: "no-reply", "wrong-address", "wrong-code",
// "late-reply", "failed-set", "unplug", "held".
std::string_view FaultName(Rq9Fault kind);
// Parses "KIND@N" or, for a late reply, "late-reply@N:POLLS". Nothing for a malformed text
// or a request number of 0.
std::optional<Rq9FaultScript> ParseFault(std::string_view text);

// Another HID device listed beside the RQ9.
struct OtherHidDevice {
  std::string path;
  std::string manufacturer;
  std::string product;
  bool held = false;         // cannot be opened (listed as "Unknown device")
  bool listedAfter = false;  // listed after the RQ9 instead of before it
};

// One request as the device received it.
struct Rq9Request {
  std::uint8_t command = 0;       // payload offset 0
  std::uint32_t address = 0;      // payload offsets 1 to 4
  std::uint8_t countOrValue = 0;  // payload offset 5
  Rq9Fault fault = Rq9Fault::None;
  bool rejected = false;  // failed the device's checks; not carried out, not answered
};

struct Rq9Counters {
  unsigned opens = 0;        // successful opens of the RQ9
  unsigned failedOpens = 0;  // opens of the RQ9's path that failed (unplugged or held)
  unsigned sets = 0;         // set-feature calls received (= requests)
  unsigned gets = 0;         // get-feature calls
  unsigned enumerations = 0;
};

class SimulatedRq9 final : public HidPlatform {
 public:
  static constexpr std::string_view DEFAULT_PATH = "sim:rq9";

  explicit SimulatedRq9(std::string path = std::string(DEFAULT_PATH));

  // --- the USB port
  const std::string& Path() const { return path_; }
  // Re-plugs under another path.
  void SetPath(std::string path) { path_ = std::move(path); }
  void SetPresent(bool present) { present_ = present; }
  bool Present() const { return present_; }
  // Another program holds the RQ9 open: it is listed but cannot be opened.
  void SetHeld(bool held) { held_ = held; }
  bool Held() const { return held_; }
  // The strings the RQ9 reports; "Tessaron comp" and "RQ9 dive computer" at start.
  void SetStrings(std::string manufacturer, std::string product);
  void AddOtherDevice(OtherHidDevice device);

  // --- memory
  // Copies `bytes` into memory at `address`; false (nothing copied) when out of range.
  bool LoadMemory(std::uint32_t address, std::span<const std::uint8_t> bytes);
  void LoadLogbook(const LogbookImage& image) { LoadMemory(LOGBOOK_BASE, image); }
  // A view of `size` bytes at `address`; empty when out of range.
  std::span<const std::uint8_t> Memory(std::uint32_t address, std::size_t size) const;
  // Fills all memory with `value` (0xFF: erased).
  void FillMemory(std::uint8_t value);

  // --- faults and records
  void AddFault(Rq9FaultScript fault);
  void ClearFaults() { faults_.clear(); }
  const std::vector<Rq9Request>& Requests() const { return requests_; }
  // Keeping the request log can be switched off for long runs (benchmarks); on at start.
  void SetLogging(bool on) { logging_ = on; }
  const Rq9Counters& Counters() const { return counters_; }
  // The last control request carried out, if any.
  const std::optional<Rq9Request>& LastControl() const { return lastControl_; }
  // The feature report the device would return now (139 bytes, report ID first).
  ConstWireReport CurrentReport() const { return reply_; }

  // --- HidPlatform
  std::vector<std::string> Enumerate() override;
  HidHandle Open(const std::string& path) override;
  void Close(HidHandle handle) override;
  std::string ManufacturerString(HidHandle handle) override;
  std::string ProductString(HidHandle handle) override;
  bool SetFeature(HidHandle handle, ConstWireReport report) override;
  bool GetFeature(HidHandle handle, WireReport report) override;

 private:
  const Rq9FaultScript* FaultFor(unsigned request) const;
  bool CarryOut(const std::uint8_t* payload, std::uint8_t* reply);
  const OtherHidDevice* OtherAt(HidHandle handle) const;
  bool IsRq9(HidHandle handle) const;
  void Log(const Rq9Request& request);

  std::string path_;
  std::string manufacturer_ = "Tessaron comp";
  std::string product_ = "RQ9 dive computer";
  bool present_ = true;
  bool held_ = false;
  std::vector<OtherHidDevice> others_;
  std::vector<std::uint8_t> memory_;
  std::vector<Rq9FaultScript> faults_;
  std::vector<Rq9Request> requests_;
  bool logging_ = true;
  Rq9Counters counters_;
  std::optional<Rq9Request> lastControl_;
  // What a read of the feature report returns now, and the reply waiting behind it.
  std::uint8_t reply_[FEATURE_REPORT_SIZE] = {};
  std::uint8_t pending_[FEATURE_REPORT_SIZE] = {};
  unsigned pendingPolls_ = 0;
  bool hasPending_ = false;
};

}  // namespace rq9
