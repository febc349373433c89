// The states of the transfers' state machines. They come from the same code set of single bits
// as the link's status codes (device/LinkStatus.h): the logbook download keeps its state in the
// link's own status byte, which every request rewrites; the firmware upload keeps its state in
// a byte of its own.
#pragma once

#include <cstdint>

#include "device/LinkStatus.h"

namespace rq9 {

// Looking for the RQ9 at every step.
inline constexpr std::uint8_t STATUS_SEARCHING = 1;
// Reading the logbook memory block by block.
inline constexpr std::uint8_t STATUS_DOWNLOADING = 4;
// Writing the firmware block by block.
inline constexpr std::uint8_t STATUS_UPLOADING = 32;
// Over, done or failed: STATUS_DONE, the link's own code for an answered request.

// Every code is its own bit, so no state of a transfer reads as one of the link's.
static_assert((STATUS_SEARCHING | STATUS_DONE | STATUS_DOWNLOADING | STATUS_AWAIT_BLOCK | STATUS_AWAIT_CONTROL |
               STATUS_UPLOADING | STATUS_TIMEOUT) == 127);

}  // namespace rq9
