// The request/reply protocol with the RQ9, carried in its one feature report. Each operation
// sends one request on a briefly opened handle, then reads the feature report back, each read
// on its own open, until the reply carries the request's address and the expected reply code,
// or until more than 2 whole seconds have passed since the call began (2 to 3 s in all).
//
// All three work on the process-wide RequestReport, ReplyReport and LinkStatus and on
// HIDLib.SelectedPath; they must run on one thread, one at a time. Each returns 1 when the
// device answered and 0 when the request was not delivered or no matching reply came.
#pragma once

#include <cstdint>

#include "device/GuardBytes.h"

namespace rq9 {

// The 138-byte payload of the feature report (139 bytes on the wire, report ID 0 first).
using FeatureReport = unsigned char[FEATURE_PAYLOAD_SIZE];

// Status codes, single bits. The link writes AWAIT_BLOCK or AWAIT_CONTROL once a request is
// delivered, then DONE or TIMEOUT; the download dialog keeps SEARCHING, DOWNLOADING and DONE in
// the same byte, the upload dialog SEARCHING, UPLOADING and DONE in a byte of its own.
inline constexpr std::uint8_t STATUS_SEARCHING = 1;
inline constexpr std::uint8_t STATUS_DONE = 2;
inline constexpr std::uint8_t STATUS_DOWNLOADING = 4;
inline constexpr std::uint8_t STATUS_AWAIT_BLOCK = 8;
inline constexpr std::uint8_t STATUS_AWAIT_CONTROL = 16;
inline constexpr std::uint8_t STATUS_UPLOADING = 32;
inline constexpr std::uint8_t STATUS_TIMEOUT = 64;

// The request being sent. Zero at start; each request overwrites only its own fields, the
// rest keeps what earlier requests left.
extern FeatureReport RequestReport;
// The payload of the last feature report read while polling.
extern FeatureReport ReplyReport;
extern std::uint8_t LinkStatus;

// Writes `count` bytes (at most MAX_WRITE_COUNT, 131) from `data` to device memory at
// `address`. A larger count returns 0 without sending anything.
int WriteBlock(std::uint32_t address, std::uint8_t count, const std::uint8_t* data);

// Reads `count` bytes (at most MAX_READ_COUNT, 132) of device memory at `address` into
// `data`, which is written only when the call returns 1. A larger count returns 0 without
// sending anything.
int ReadBlock(std::uint32_t address, std::uint8_t count, std::uint8_t* data);

// Sends the control request with `address` and `value` (the firmware upload announces its
// start address and its size in 2,048-byte pages).
int SendControl(std::uint32_t address, std::uint8_t value);

}  // namespace rq9
