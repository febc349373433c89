// A dive's sample stream as typed events, in stream order: the one place that turns the stream's
// bytes into depth samples, temperatures, set points, gradient factors, gas switches, dive modes,
// alerts, ceilings, cell readings and NDL/TTS values. Every reader of the stream (profile table,
// text export, graph, values in force, the exports through them) goes through it; no other reader
// names a tag byte.
//
// Built on the walk of logbook/ProfileStream.h and so bound by its rules: it never reads outside
// the image, a tag cut by the image's end is not delivered, and bytes 0xFA..0xFF come out as
// Unknown events that carry nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "logbook/LogbookImage.h"
#include "logbook/ProfileStream.h"

namespace rq9 {

struct StreamEvent {
  enum class Kind : std::uint8_t {
    Depth,            // a depth sample; depth() in metres
    Temperature,      // value(): °C
    SetPoint,         // value(): hundredths of a bar
    GradientFactors,  // gfLow(), gfHigh(): percent
    Gas,              // helium(), oxygen(): percent
    Mode,             // value(): the dive mode's number
    Alert,            // value(): the alert code
    Ceiling,          // value(): metres
    Cells,            // cells(): hundredths of a bar each; CELL_OFF or more: switched off
    NdlTts,           // value(): the raw byte; NdlMinutes() / TtsMinutes()
    Unknown,          // a byte 0xFA..0xFF, which carries nothing
  };

  Kind kind = Kind::Unknown;
  std::uint32_t position = 0;  // image offset of the element's first byte
  std::uint8_t code = 0;       // the element's first byte: the depth, the tag or the unknown byte
  std::uint8_t d1 = 0;         // the tag's data bytes as stored (0 where the tag has fewer)
  std::uint8_t d2 = 0;
  std::uint8_t d3 = 0;

  std::uint8_t depth() const { return code; }
  std::uint8_t value() const { return d1; }
  std::uint8_t gfLow() const { return d1; }
  std::uint8_t gfHigh() const { return d3; }
  std::uint8_t helium() const { return d1; }
  std::uint8_t oxygen() const { return d3; }
  std::array<std::uint8_t, 3> cells() const { return {d1, d2, d3}; }

  // The NDL/TTS byte: up to NDL_OFFSET the time to surface, above it the no-deco limit.
  std::optional<int> NdlMinutes() const { return NdlFromByte(d1); }
  std::optional<int> TtsMinutes() const { return TtsFromByte(d1); }

  static std::optional<int> NdlFromByte(std::uint8_t b) {
    if (b > NDL_OFFSET) return b - NDL_OFFSET;
    return std::nullopt;
  }
  static std::optional<int> TtsFromByte(std::uint8_t b) {
    if (b <= NDL_OFFSET) return b;
    return std::nullopt;
  }
};

inline bool CellIsOn(std::uint8_t reading) { return reading < CELL_OFF; }

class StreamDecoder {
 public:
  // image must hold IMAGE_SIZE bytes.
  StreamDecoder(const std::uint8_t* image, std::uint32_t first, std::uint32_t last) : walker_(image, first, last) {}
  StreamDecoder(const std::uint8_t* image, const DiveRecord& dive) : walker_(image, dive) {}

  // Fills ev with the next event and returns true, or returns false at the end of the stream.
  bool Next(StreamEvent& ev) {
    StreamElement e;
    if (!walker_.Next(e)) return false;
    ev.position = e.position;
    ev.code = e.code;
    ev.d1 = e.d1;
    ev.d2 = e.d2;
    ev.d3 = e.d3;
    ev.kind = KindOf(e);
    return true;
  }

 private:
  static StreamEvent::Kind KindOf(const StreamElement& e) {
    using K = StreamEvent::Kind;
    if (e.kind == StreamElement::Kind::Depth) return K::Depth;
    if (e.kind != StreamElement::Kind::Tag) return K::Unknown;
    switch (e.code) {
      case TAG_TEMP:
        return K::Temperature;
      case TAG_SP:
        return K::SetPoint;
      case TAG_GF:
        return K::GradientFactors;
      case TAG_GAS:
        return K::Gas;
      case TAG_DIVEMODE:
        return K::Mode;
      case TAG_ALERT:
        return K::Alert;
      case TAG_CEILING:
        return K::Ceiling;
      case TAG_CELLS:
        return K::Cells;
      case TAG_NDL:
        return K::NdlTts;
      default:
        return K::Unknown;
    }
  }

  ProfileWalker walker_;
};

// Calls f(const StreamEvent&) for every event of the stream from first to last, in order.
template <typename F>
void DecodeStream(const std::uint8_t* image, std::uint32_t first, std::uint32_t last, F&& f) {
  StreamDecoder decoder(image, first, last);
  StreamEvent ev;
  while (decoder.Next(ev)) f(static_cast<const StreamEvent&>(ev));
}

// Calls f(const StreamEvent&) for every event of a dive's stream, in order.
template <typename F>
void DecodeStream(const std::uint8_t* image, const DiveRecord& dive, F&& f) {
  DecodeStream(image, dive.ProfileFirst(), dive.ProfileLast(), std::forward<F>(f));
}

}  // namespace rq9
