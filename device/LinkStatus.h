// The codes the link writes into its status byte, LinkStatus. They are single bits of one code
// set that the transfers share: the logbook download keeps its own states in the same byte, the
// firmware upload in a byte of its own (transfer/TransferStates.h).
#pragma once

#include <cstdint>

namespace rq9 {

// The matching reply has arrived.
inline constexpr std::uint8_t STATUS_DONE = 2;
// A write or read request has been delivered and its reply is awaited.
inline constexpr std::uint8_t STATUS_AWAIT_BLOCK = 8;
// A control request has been delivered and its reply is awaited.
inline constexpr std::uint8_t STATUS_AWAIT_CONTROL = 16;
// No matching reply came before the time-out.
inline constexpr std::uint8_t STATUS_TIMEOUT = 64;

}  // namespace rq9
