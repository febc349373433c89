#include "interchange/DiveText.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/AtomicFile.h"
#include "logbook/EventNames.h"
#include "logbook/StreamEvents.h"

namespace rq9 {

namespace {

// Builds the text in memory and hands it to the stream in large pieces. Numbers are written
// with std::to_chars, so the C library's numeric locale never reaches the text.
class LineWriter {
 public:
  explicit LineWriter(std::ostream& out) : out_(out) { buf_.reserve(kFlushSize + 256); }
  ~LineWriter() { Flush(); }
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  LineWriter& Str(std::string_view s) {
    buf_.append(s);
    return *this;
  }
  // A decimal integer; at least minDigits digits, zero-filled.
  LineWriter& Int(std::uint32_t n, int minDigits = 1) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    const int length = ec == std::errc() ? int(end - digits) : 0;
    for (int i = length; i < minDigits; ++i) buf_ += '0';
    buf_.append(digits, std::size_t(length));
    return *this;
  }
  // A byte in hundredths with two decimals and a point: 5 gives 0.05, 130 gives 1.30. For the
  // values of one byte this is exactly what a fixed-point form of byte × 0.01 with two decimals,
  // four characters wide, zero-filled gives.
  LineWriter& Hundredths(std::uint8_t n) {
    Int(n / 100u);
    buf_ += '.';
    return Int(n % 100u, 2);
  }
  void EndLine() {
    buf_ += "\r\n";
    if (buf_.size() >= kFlushSize) Flush();
  }
  void Flush() {
    if (!buf_.empty()) out_.write(buf_.data(), std::streamsize(buf_.size()));
    buf_.clear();
  }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;
  std::ostream& out_;
  std::string buf_;
};

void WriteEvent(LineWriter& w, const StreamEvent& e, std::uint32_t& seconds) {
  using K = StreamEvent::Kind;
  switch (e.kind) {
    case K::Depth:
      seconds += 10;
      w.Int(seconds / 60, 2).Str(":").Int(seconds % 60, 2).Str(" ").Int(e.depth()).EndLine();
      break;
    case K::Temperature:
      w.Str("Temp= ").Int(e.value()).EndLine();
      break;
    case K::SetPoint:
      w.Str("SP= ").Hundredths(e.value()).EndLine();
      break;
    case K::GradientFactors:
      w.Str("GF= ").Int(e.gfLow()).Str("-").Int(e.gfHigh()).EndLine();
      break;
    case K::Gas:
      w.Str("Gas= ").Int(e.helium()).Str("/").Int(e.oxygen()).Str(" ").EndLine();
      break;
    case K::Mode: {
      w.Str("DiveMode= ");
      // A mode without a name is written as its number.
      if (const char* name = DiveModeName(e.value())) {
        w.Str(name);
      } else {
        w.Int(e.value());
      }
      w.EndLine();
      break;
    }
    case K::Alert:
      w.Str("Alert= ").Str(AlertName(e.value())).EndLine();
      break;
    case K::Ceiling:
      w.Str("DecoSel= ").Int(e.value()).EndLine();
      break;
    case K::Cells: {
      const std::array<std::uint8_t, 3> readings = e.cells();
      for (std::uint32_t i = 0; i < 3; ++i) {
        w.Str("C").Int(i).Str("= ");
        if (!CellIsOn(readings[i])) {
          w.Str("off");
        } else {
          w.Hundredths(readings[i]).Str(" ");
        }
      }
      w.EndLine();
      break;
    }
    case K::NdlTts:
      if (const auto ndl = e.NdlMinutes()) {
        w.Str("NDL= ").Int(std::uint32_t(*ndl)).EndLine();
      } else {
        w.Str("TTS= ").Int(std::uint32_t(*e.TtsMinutes())).EndLine();
      }
      break;
    case K::Unknown:
      break;
  }
}

}  // namespace

bool WriteDiveText(const CLogbook& store, const DiveRecord* dive, std::ostream& out) {
  if (dive == nullptr) return false;
  LineWriter writer(out);
  std::uint32_t seconds = 0;
  DecodeStream(store.ImageBytes(), *dive, [&](const StreamEvent& e) { WriteEvent(writer, e, seconds); });
  return true;
}

ExportResult WriteDiveTextFile(const CLogbook& store, const DiveRecord* dive, const std::filesystem::path& path) {
  if (dive == nullptr) return ExportResult::NoDive;
  // Binary mode: the line ends are written as they are, CR LF, on every platform. The new text
  // replaces an existing file only once it is whole.
  const bool written =
      WriteFileAtomicallyWith(path, [&](std::ostream& out) { return WriteDiveText(store, dive, out); });
  return written ? ExportResult::Written : ExportResult::CannotCreate;
}

}  // namespace rq9
