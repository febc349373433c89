#include "device/SimulatedRq9.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "device/WideText.h"

namespace rq9 {

namespace {

struct FaultNameEntry {
  Rq9Fault kind;
  std::string_view name;
};
constexpr FaultNameEntry kFaultNames[] = {
    {Rq9Fault::None, "none"},
    {Rq9Fault::NoReply, "no-reply"},
    {Rq9Fault::WrongAddress, "wrong-address"},
    {Rq9Fault::WrongCode, "wrong-code"},
    {Rq9Fault::LateReply, "late-reply"},
    {Rq9Fault::FailedSet, "failed-set"},
    {Rq9Fault::Unplug, "unplug"},
    {Rq9Fault::Held, "held"},
};

// Handles name a slot: 1 is the RQ9, 2 and up the other devices in the order added.
HidHandle SlotHandle(std::size_t slot) { return HidHandle{reinterpret_cast<void*>(static_cast<std::uintptr_t>(slot))}; }
std::size_t SlotOf(HidHandle handle) {
  return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(handle.device));
}
constexpr std::size_t RQ9_SLOT = 1;

std::string Limited(const std::string& text) { return text.substr(0, MAX_DEVICE_STRING); }

bool ParseUnsigned(std::string_view text, unsigned& value) {
  const char* const end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

std::string_view FaultName(Rq9Fault kind) {
  for (const FaultNameEntry& entry : kFaultNames) {
    if (entry.kind == kind) return entry.name;
  }
  return "none";
}

std::optional<Rq9FaultScript> ParseFault(std::string_view text) {
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(0, at);
  std::string_view number = text.substr(at + 1);
  Rq9FaultScript fault;
  const auto entry = std::find_if(std::begin(kFaultNames), std::end(kFaultNames),
                                  [&](const FaultNameEntry& e) { return e.name == name; });
  if (entry == std::end(kFaultNames) || entry->kind == Rq9Fault::None) return std::nullopt;
  fault.kind = entry->kind;
  const std::size_t colon = number.find(':');
  if (colon != std::string_view::npos) {
    if (fault.kind != Rq9Fault::LateReply || !ParseUnsigned(number.substr(colon + 1), fault.polls)) return std::nullopt;
    number = number.substr(0, colon);
  }
  if (!ParseUnsigned(number, fault.request) || fault.request == 0) return std::nullopt;
  return fault;
}

SimulatedRq9::SimulatedRq9(std::string path) : path_(std::move(path)), memory_(DEVICE_MEMORY_SIZE, 0xFF) {}

void SimulatedRq9::SetStrings(std::string manufacturer, std::string product) {
  manufacturer_ = std::move(manufacturer);
  product_ = std::move(product);
}

void SimulatedRq9::AddOtherDevice(OtherHidDevice device) { others_.push_back(std::move(device)); }

namespace {
bool InMemory(std::uint32_t address, std::size_t size) {
  return address >= DEVICE_MEMORY_BASE && std::uint64_t(address - DEVICE_MEMORY_BASE) + size <= DEVICE_MEMORY_SIZE;
}
}  // namespace

bool SimulatedRq9::LoadMemory(std::uint32_t address, std::span<const std::uint8_t> bytes) {
  if (!InMemory(address, bytes.size())) return false;
  std::copy(bytes.begin(), bytes.end(), memory_.begin() + (address - DEVICE_MEMORY_BASE));
  return true;
}

std::span<const std::uint8_t> SimulatedRq9::Memory(std::uint32_t address, std::size_t size) const {
  if (!InMemory(address, size)) return {};
  return std::span<const std::uint8_t>(memory_).subspan(address - DEVICE_MEMORY_BASE, size);
}

void SimulatedRq9::FillMemory(std::uint8_t value) { std::fill(memory_.begin(), memory_.end(), value); }

void SimulatedRq9::AddFault(Rq9FaultScript fault) { faults_.push_back(fault); }

const Rq9FaultScript* SimulatedRq9::FaultFor(unsigned request) const {
  for (const Rq9FaultScript& fault : faults_) {
    if (fault.request == request && fault.kind != Rq9Fault::None) return &fault;
  }
  return nullptr;
}

void SimulatedRq9::Log(const Rq9Request& request) {
  if (logging_) requests_.push_back(request);
}

// ---- the USB port

std::vector<std::string> SimulatedRq9::Enumerate() {
  ++counters_.enumerations;
  std::vector<std::string> paths;
  for (const OtherHidDevice& other : others_) {
    if (!other.listedAfter) paths.push_back(other.path);
  }
  if (present_) paths.push_back(path_);
  for (const OtherHidDevice& other : others_) {
    if (other.listedAfter) paths.push_back(other.path);
  }
  return paths;
}

HidHandle SimulatedRq9::Open(const std::string& path) {
  if (path == path_) {
    if (!present_ || held_) {
      ++counters_.failedOpens;
      return {};
    }
    ++counters_.opens;
    return SlotHandle(RQ9_SLOT);
  }
  for (std::size_t i = 0; i < others_.size(); ++i) {
    if (others_[i].path == path) return others_[i].held ? HidHandle{} : SlotHandle(RQ9_SLOT + 1 + i);
  }
  return {};
}

void SimulatedRq9::Close(HidHandle) {}

bool SimulatedRq9::IsRq9(HidHandle handle) const { return SlotOf(handle) == RQ9_SLOT; }

const OtherHidDevice* SimulatedRq9::OtherAt(HidHandle handle) const {
  const std::size_t slot = SlotOf(handle);
  if (slot <= RQ9_SLOT || slot - RQ9_SLOT - 1 >= others_.size()) return nullptr;
  return &others_[slot - RQ9_SLOT - 1];
}

std::string SimulatedRq9::ManufacturerString(HidHandle handle) {
  if (IsRq9(handle)) return Limited(manufacturer_);
  const OtherHidDevice* other = OtherAt(handle);
  return other ? Limited(other->manufacturer) : std::string();
}

std::string SimulatedRq9::ProductString(HidHandle handle) {
  if (IsRq9(handle)) return Limited(product_);
  const OtherHidDevice* other = OtherAt(handle);
  return other ? Limited(other->product) : std::string();
}

// ---- the device side of the protocol

// Checks one request and carries it out; fills `reply` (139 bytes, zero on entry) with the
// acknowledgement. False when the request fails a check: then nothing is done.
bool SimulatedRq9::CarryOut(const std::uint8_t* payload, std::uint8_t* reply) {
  const std::uint8_t command = payload[OFFSET_COMMAND];
  std::uint32_t address = 0;
  for (int i = 0; i < 4; ++i) address |= std::uint32_t(payload[OFFSET_ADDRESS + i]) << (8 * i);
  const std::uint8_t count = payload[OFFSET_COUNT];
  std::uint8_t* const replyPayload = reply + 1;

  switch (command) {
    case CMD_WRITE_BLOCK:
      if (count > MAX_WRITE_COUNT || payload[OFFSET_DATA + count] != WRITE_GUARD || !InMemory(address, count))
        return false;
      std::memcpy(memory_.data() + (address - DEVICE_MEMORY_BASE), payload + OFFSET_DATA, count);
      break;
    case CMD_READ_BLOCK:
      if (count > MAX_READ_COUNT || !InMemory(address, count)) return false;
      std::memcpy(replyPayload + OFFSET_DATA, memory_.data() + (address - DEVICE_MEMORY_BASE), count);
      break;
    case CMD_CONTROL:
      if (payload[OFFSET_DATA] != CONTROL_GUARD_0 || payload[OFFSET_DATA + 1] != CONTROL_GUARD_1) return false;
      lastControl_ = Rq9Request{command, address, count};
      break;
    default:
      return false;
  }
  reply[0] = FEATURE_REPORT_ID;
  replyPayload[OFFSET_COMMAND] = static_cast<std::uint8_t>(ACK_BASE + command);
  std::memcpy(replyPayload + OFFSET_ADDRESS, payload + OFFSET_ADDRESS, 4);
  replyPayload[OFFSET_COUNT] = count;
  return true;
}

bool SimulatedRq9::SetFeature(HidHandle handle, ConstWireReport report) {
  if (!IsRq9(handle)) return false;  // the other devices take no reports of ours
  const unsigned number = ++counters_.sets;
  const std::uint8_t* const payload = report.data() + 1;
  const Rq9FaultScript* const fault = FaultFor(number);
  const Rq9Fault kind = fault ? fault->kind : Rq9Fault::None;

  Rq9Request record;
  record.command = payload[OFFSET_COMMAND];
  record.address = std::uint32_t(payload[1]) | std::uint32_t(payload[2]) << 8 | std::uint32_t(payload[3]) << 16 |
                   std::uint32_t(payload[4]) << 24;
  record.countOrValue = payload[OFFSET_COUNT];
  record.fault = kind;

  if (kind == Rq9Fault::FailedSet) {
    Log(record);
    return false;
  }
  if (kind == Rq9Fault::NoReply || report[0] != FEATURE_REPORT_ID) {
    Log(record);
    return true;
  }

  std::uint8_t reply[FEATURE_REPORT_SIZE] = {};
  if (!CarryOut(payload, reply)) {
    record.rejected = true;
    Log(record);
    return true;
  }
  Log(record);

  std::uint8_t* const replyPayload = reply + 1;
  switch (kind) {
    case Rq9Fault::WrongAddress:
      // By default echoes the address 256 bytes away.
      replyPayload[OFFSET_ADDRESS + fault->addressByte % 4] ^= 0x01;
      break;
    case Rq9Fault::WrongCode:  // the acknowledgement of another command
      replyPayload[OFFSET_COMMAND] = static_cast<std::uint8_t>(ACK_BASE + record.command % 3 + 1);
      break;
    case Rq9Fault::Unplug:
      present_ = false;
      break;
    case Rq9Fault::Held:
      held_ = true;
      break;
    default:
      break;
  }
  if (kind == Rq9Fault::LateReply && fault->polls > 0) {
    std::memcpy(pending_, reply, sizeof reply);
    pendingPolls_ = fault->polls;
    hasPending_ = true;
  } else {
    std::memcpy(reply_, reply, sizeof reply);
    hasPending_ = false;
  }
  return true;
}

bool SimulatedRq9::GetFeature(HidHandle handle, WireReport report) {
  if (!IsRq9(handle)) return false;
  ++counters_.gets;
  if (hasPending_) {
    if (pendingPolls_ > 0) {
      --pendingPolls_;
    } else {
      std::memcpy(reply_, pending_, sizeof reply_);
      hasPending_ = false;
    }
  }
  std::memcpy(report.data(), reply_, sizeof reply_);
  return true;
}

}  // namespace rq9
