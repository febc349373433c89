// A dive's sample stream seen one depth sample at a time, with the values in force at each
// sample: what the interchange exports (UDDF, CSV) write per sample.
//
// The k-th depth sample (from 1) is stamped k × 10 seconds, as in the profile table and the text
// export. Tags met between two samples belong to the next sample, except TAG_NDL, which the device
// writes after the sample it was computed for and so belongs to the sample before it (a TAG_NDL
// before the first sample goes to the first). Temperature, set point, cells, ceiling and the
// NDL/TTS value stay in force until the stream changes them; gas switches, dive-mode changes and
// alerts are events of the one sample they arrive at. Tags after the last sample have no sample
// to go to and are dropped.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "logbook/LogbookImage.h"
#include "logbook/ProfileStream.h"

namespace rq9 {

struct GasMix {
  std::uint8_t helium = 0;  // percent
  std::uint8_t oxygen = 0;  // percent
  bool operator==(const GasMix&) const = default;
};

struct ProfileSample {
  std::uint32_t number = 0;   // 1 for the first depth sample
  std::uint32_t seconds = 0;  // number × 10
  std::uint8_t depth = 0;     // metres

  // In force at this sample; empty until the stream first gives the value.
  std::optional<std::uint8_t> temperature;           // °C
  std::optional<std::uint8_t> setPoint;              // hundredths of a bar
  std::optional<std::array<std::uint8_t, 3>> cells;  // hundredths of a bar; CELL_OFF or more: off
  std::optional<std::uint8_t> ceiling;               // metres
  std::optional<std::uint8_t> ndlByte;               // the raw TAG_NDL value

  // Arrived with this sample.
  std::optional<GasMix> gasSwitch;
  std::optional<std::uint8_t> diveMode;
  std::vector<std::uint8_t> alerts;  // alert codes, in stream order

  // The no-decompression limit or the time to surface in minutes, when the value in force is one.
  std::optional<int> NdlMinutes() const {
    if (ndlByte && *ndlByte > MAX_DEPTH_SAMPLE) return *ndlByte - MAX_DEPTH_SAMPLE;
    return std::nullopt;
  }
  std::optional<int> TtsMinutes() const {
    if (ndlByte && *ndlByte <= MAX_DEPTH_SAMPLE) return *ndlByte;
    return std::nullopt;
  }
};

inline bool CellIsOn(std::uint8_t reading) { return reading < CELL_OFF; }

// Calls f(const ProfileSample&) once per depth sample, in stream order.
template <typename F>
void ForEachSample(const std::uint8_t* image, const DiveRecord& dive, F&& f) {
  ProfileSample pending;  // the last depth sample seen, handed out once the next one is met
  bool havePending = false;
  ProfileSample next;     // what the next depth sample collects
  std::uint32_t count = 0;
  WalkProfile(image, dive.ProfileFirst(), dive.ProfileLast(), [&](const StreamElement& e) {
    if (e.IsDepth()) {
      if (havePending) f(static_cast<const ProfileSample&>(pending));
      next.number = ++count;
      next.seconds = count * 10;
      next.depth = e.code;
      if (havePending) next.ndlByte = pending.ndlByte;
      pending = next;
      havePending = true;
      next.gasSwitch.reset();
      next.diveMode.reset();
      next.alerts.clear();
      return;
    }
    if (e.kind != StreamElement::Kind::Tag) return;
    switch (e.code) {
      case TAG_TEMP: next.temperature = e.d1; break;
      case TAG_SP: next.setPoint = e.d1; break;
      case TAG_GAS: next.gasSwitch = GasMix{e.d1, e.d3}; break;
      case TAG_DIVEMODE: next.diveMode = e.d1; break;
      case TAG_ALERT: next.alerts.push_back(e.d1); break;
      case TAG_CEILING: next.ceiling = e.d1; break;
      case TAG_CELLS: next.cells = std::array<std::uint8_t, 3>{e.d1, e.d2, e.d3}; break;
      case TAG_NDL:
        if (havePending) {
          pending.ndlByte = e.d1;
        } else {
          next.ndlByte = e.d1;
        }
        break;
      default: break;  // TAG_GF: not carried by the interchange formats
    }
  });
  if (havePending) f(static_cast<const ProfileSample&>(pending));
}

}  // namespace rq9
