// A dive's sample stream seen one depth sample at a time, with the values in force at each
// sample: what the interchange exports (UDDF, CSV) write per sample, and what the graph's read-out
// and markers and the printed summary show (analysis/DiveMoments.h).
//
// The k-th depth sample (from 1) is stamped k × 10 seconds, as in the profile table and the text
// export. Tags met between two samples belong to the next sample, except the NDL/TTS value, which the device
// writes after the sample it was computed for and so belongs to the sample before it (one
// before the first sample goes to the first). Temperature, set point, cells, ceiling, the
// NDL/TTS value, the gradient factors and the dive mode stay in force until the stream changes
// them; gas switches and alerts are events of the one sample they arrive at. `arrived` tells
// which of the values in force the stream gave at this very sample, for formats that write a
// value only where it was recorded; `modeChanged` tells where the dive mode became another than
// the one in force at the sample before. Tags after the last sample have no sample of their own:
// the CSV export drops them; the dive-log exports (TrailingTags::JoinLast) give them to the last
// sample, so that nothing the stream recorded is lost; the graph's events (TrailingTags::Apart)
// take them as one more sample past the last, marked `afterLast`, which holds no depth sample.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "logbook/LogbookImage.h"
#include "logbook/StreamEvents.h"

namespace rq9 {

struct GasMix {
  std::uint8_t helium = 0;  // percent
  std::uint8_t oxygen = 0;  // percent
  bool operator==(const GasMix&) const = default;
};

// Bits of ProfileSample::arrived.
enum SampleValue : std::uint8_t {
  ARRIVED_TEMPERATURE = 1,
  ARRIVED_SET_POINT = 2,
  ARRIVED_CELLS = 4,
  ARRIVED_CEILING = 8,
  ARRIVED_NDL = 16,
  ARRIVED_GRADIENT_FACTORS = 32,
  ARRIVED_MODE = 64,
};

struct ProfileSample {
  std::uint32_t number = 0;   // 1 for the first depth sample
  std::uint32_t seconds = 0;  // number × 10
  std::uint8_t depth = 0;     // metres

  // In force at this sample; empty until the stream first gives the value.
  std::optional<std::uint8_t> temperature;                     // °C
  std::optional<std::uint8_t> setPoint;                        // hundredths of a bar
  std::optional<std::array<std::uint8_t, 3>> cells;            // hundredths of a bar; CELL_OFF or more: off
  std::optional<std::uint8_t> ceiling;                         // metres
  std::optional<std::uint8_t> ndlByte;                         // the raw NDL/TTS byte
  std::optional<std::array<std::uint8_t, 2>> gradientFactors;  // low, high, percent
  std::optional<std::uint8_t> mode;                            // dive-mode code (1 OC, 2 CCR, 4 gauge)
  std::uint8_t arrived = 0;                                    // SampleValue bits
  // A mode tag arrived here that differs from the mode in force at the sample before (the first
  // mode of a dive is no change; a repeated tag of the same mode is none either).
  bool modeChanged = false;
  bool afterLast = false;  // the tags after the last depth sample (TrailingTags::Apart)

  // Arrived with this sample.
  std::optional<GasMix> gasSwitch;
  std::vector<std::uint8_t> alerts;  // alert codes, in stream order

  // The no-decompression limit or the time to surface in minutes, when the value in force is one.
  std::optional<int> NdlMinutes() const { return ndlByte ? StreamEvent::NdlFromByte(*ndlByte) : std::nullopt; }
  std::optional<int> TtsMinutes() const { return ndlByte ? StreamEvent::TtsFromByte(*ndlByte) : std::nullopt; }
};

enum class TrailingTags { Drop, JoinLast, Apart };

// Calls f(const ProfileSample&) once per depth sample, in stream order.
template <typename F>
void ForEachSample(const std::uint8_t* image, const DiveRecord& dive, F&& f,
                   TrailingTags trailing = TrailingTags::Drop) {
  ProfileSample pending;  // the last depth sample seen, handed out once the next one is met
  bool havePending = false;
  ProfileSample next;                             // what the next depth sample collects
  std::optional<std::uint8_t> modeBeforePending;  // the mode in force at the depth sample before `pending`
  std::uint32_t count = 0;
  const auto modeChangedAt = [](const ProfileSample& s, const std::optional<std::uint8_t>& before) {
    return (s.arrived & ARRIVED_MODE) && before && s.mode != before;
  };
  DecodeStream(image, dive, [&](const StreamEvent& e) {
    using K = StreamEvent::Kind;
    switch (e.kind) {
      case K::Depth:
        if (havePending) f(static_cast<const ProfileSample&>(pending));
        next.number = ++count;
        next.seconds = count * 10;
        next.depth = e.depth();
        if (havePending) next.ndlByte = pending.ndlByte;
        next.modeChanged = modeChangedAt(next, pending.mode);
        modeBeforePending = pending.mode;
        pending = next;
        havePending = true;
        next.gasSwitch.reset();
        next.modeChanged = false;
        next.alerts.clear();
        next.arrived = 0;
        break;
      case K::Temperature:
        next.temperature = e.value();
        next.arrived |= ARRIVED_TEMPERATURE;
        break;
      case K::SetPoint:
        next.setPoint = e.value();
        next.arrived |= ARRIVED_SET_POINT;
        break;
      case K::GradientFactors:
        next.gradientFactors = std::array<std::uint8_t, 2>{e.gfLow(), e.gfHigh()};
        next.arrived |= ARRIVED_GRADIENT_FACTORS;
        break;
      case K::Gas:
        next.gasSwitch = GasMix{e.helium(), e.oxygen()};
        break;
      case K::Mode:
        next.mode = e.value();
        next.arrived |= ARRIVED_MODE;
        break;
      case K::Alert:
        next.alerts.push_back(e.value());
        break;
      case K::Ceiling:
        next.ceiling = e.value();
        next.arrived |= ARRIVED_CEILING;
        break;
      case K::Cells:
        next.cells = e.cells();
        next.arrived |= ARRIVED_CELLS;
        break;
      case K::NdlTts:
        if (havePending) {
          pending.ndlByte = e.value();
          pending.arrived |= ARRIVED_NDL;
        } else {
          next.ndlByte = e.value();
          next.arrived |= ARRIVED_NDL;
        }
        break;
      case K::Unknown:
        break;
    }
  });
  if (!havePending) return;
  if (trailing == TrailingTags::JoinLast) {
    if (next.arrived & ARRIVED_TEMPERATURE) pending.temperature = next.temperature;
    if (next.arrived & ARRIVED_SET_POINT) pending.setPoint = next.setPoint;
    if (next.arrived & ARRIVED_CELLS) pending.cells = next.cells;
    if (next.arrived & ARRIVED_CEILING) pending.ceiling = next.ceiling;
    if (next.arrived & ARRIVED_GRADIENT_FACTORS) pending.gradientFactors = next.gradientFactors;
    if (next.arrived & ARRIVED_MODE) pending.mode = next.mode;
    pending.arrived |= next.arrived;
    pending.modeChanged = modeChangedAt(pending, modeBeforePending);
    if (next.gasSwitch) pending.gasSwitch = next.gasSwitch;
    pending.alerts.insert(pending.alerts.end(), next.alerts.begin(), next.alerts.end());
  }
  f(static_cast<const ProfileSample&>(pending));
  if (trailing == TrailingTags::Apart && (next.arrived || next.gasSwitch || !next.alerts.empty())) {
    next.modeChanged = modeChangedAt(next, pending.mode);
    next.number = count + 1;
    next.seconds = next.number * 10;
    next.depth = pending.depth;
    next.afterLast = true;
    f(static_cast<const ProfileSample&>(next));
  }
}

}  // namespace rq9
