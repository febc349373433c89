// Wire layout of the RQ9's feature report: command and reply codes, field offsets and the
// fixed guard bytes. The host link and the simulated RQ9 both take every value from here, so
// the two sides can never disagree about where a field sits or what a guard holds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rq9 {

// The payload is 138 bytes; on the wire the report is 139 bytes with the report ID (always 0)
// in byte 0. Every offset below is a payload offset: its wire position is one higher.
inline constexpr std::size_t FEATURE_PAYLOAD_SIZE = 138;
inline constexpr std::size_t FEATURE_REPORT_SIZE = FEATURE_PAYLOAD_SIZE + 1;
inline constexpr std::uint8_t FEATURE_REPORT_ID = 0;

// Request commands (payload offset 0).
inline constexpr std::uint8_t CMD_WRITE_BLOCK = 1;
inline constexpr std::uint8_t CMD_READ_BLOCK = 2;
inline constexpr std::uint8_t CMD_CONTROL = 3;

// Reply codes (payload offset 0): 0xF0 plus the command answered.
inline constexpr std::uint8_t ACK_BASE = 0xF0;
inline constexpr std::uint8_t ACK_WRITE_BLOCK = ACK_BASE + CMD_WRITE_BLOCK;  // 0xF1
inline constexpr std::uint8_t ACK_READ_BLOCK = ACK_BASE + CMD_READ_BLOCK;    // 0xF2
inline constexpr std::uint8_t ACK_CONTROL = ACK_BASE + CMD_CONTROL;          // 0xF3

// Field offsets, the same in request and reply.
inline constexpr std::size_t OFFSET_COMMAND = 0;  // command, or reply code
inline constexpr std::size_t OFFSET_ADDRESS = 1;  // 4 bytes, least significant first
inline constexpr std::size_t OFFSET_COUNT = 5;    // count (write, read) or value (control)
inline constexpr std::size_t OFFSET_DATA = 6;     // write data, read reply data, control guard

// The write guard sits right after the data: payload offset OFFSET_DATA + count.
inline constexpr std::uint8_t WRITE_GUARD = 0xA5;
// The control guard: two bytes at payload offsets 6 and 7.
inline constexpr std::uint8_t CONTROL_GUARD_0 = 0x5A;
inline constexpr std::uint8_t CONTROL_GUARD_1 = 0xC3;

// Largest counts the payload has room for: a write needs data plus its guard, a read reply
// the data alone.
inline constexpr std::uint8_t MAX_WRITE_COUNT = FEATURE_PAYLOAD_SIZE - OFFSET_DATA - 1;  // 131
inline constexpr std::uint8_t MAX_READ_COUNT = FEATURE_PAYLOAD_SIZE - OFFSET_DATA;       // 132
static_assert(MAX_WRITE_COUNT == 131 && MAX_READ_COUNT == 132);

}  // namespace rq9
