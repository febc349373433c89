// The request/reply protocol with the RQ9, carried in its one feature report. Each operation
// sends one request on a briefly opened handle, then reads the feature report back, each read
// on its own open, until the reply carries the request's address and the expected reply code,
// or until more than 2 whole seconds have passed since the call began (2 to 3 s in all).
//
// Each works on the link it is given: its RequestReport, ReplyReport and LinkStatus, and its
// SelectedPath, which FindDevice (device/HIDLibrary.h) has left on the RQ9.
#pragma once

#include <cstdint>

#include "device/DeviceLink.h"
#include "device/GuardBytes.h"
#include "device/LinkStatus.h"

namespace rq9 {

// How a request ended.
enum class RequestOutcome : std::uint8_t {
  // The device acknowledged the request; a read's bytes are in the caller's buffer. LinkStatus
  // is STATUS_DONE.
  Answered,
  // The device could not be opened or did not take the report: nothing reached it, and
  // LinkStatus is as it was.
  NotDelivered,
  // Delivered, but no reply with the request's address and reply code came within the
  // time-out. LinkStatus is STATUS_TIMEOUT.
  NoAnswer,
  // More bytes than the payload has room for: nothing was sent, LinkStatus is as it was.
  CountTooLarge,
};

// Writes `count` bytes (at most MAX_WRITE_COUNT, 131) from `data` to device memory at
// `address`.
RequestOutcome WriteBlock(DeviceLink& link, std::uint32_t address, std::uint8_t count, const std::uint8_t* data);

// Reads `count` bytes (at most MAX_READ_COUNT, 132) of device memory at `address` into `data`,
// which is written only when the device answered.
RequestOutcome ReadBlock(DeviceLink& link, std::uint32_t address, std::uint8_t count, std::uint8_t* data);

// Sends the control request with `address` and `value` (the firmware upload announces its
// start address and its size in 2,048-byte pages).
RequestOutcome SendControl(DeviceLink& link, std::uint32_t address, std::uint8_t value);

}  // namespace rq9
