// The names the views show for dive modes, alerts and warning bits.
#pragma once

#include <cstdint>
#include <string>

namespace rq9 {

// "OC mode", "CCR mode" or "Gauge" for the dive modes 1, 2 and 4; nullptr for any other value.
const char* DiveModeName(std::uint8_t mode);

// "deco mis", "fast!", "PO2!", "lo bat" or "Hi CNS" for the single-bit alert codes 1 to 16,
// "danger!" for every other value (several bits set count as one unnamed alert).
const char* AlertName(std::uint8_t code);

// The dives table's 30-character warning text: five 6-character words in fixed places, each
// present when its bit is set and six spaces otherwise.
std::string WarningWords(std::uint8_t flags);

}  // namespace rq9
