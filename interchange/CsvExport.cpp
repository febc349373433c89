/*
 * Turns one dive's samples into CSV rows, walking the logbook's image with ForEachSample and
 * building each row as a string before it goes to the stream. The file variant runs the same
 * stream writer inside an atomic file write.
 */
#include "interchange/CsvExport.h"

#include <string>

#include "logbook/EventNames.h"
#include "files/AtomicFile.h"
#include "interchange/InterchangeSupport.h"
#include "logbook/SampleWalk.h"

namespace rq9 {

namespace {

// The literal is split after \xB0 because a hex escape takes every hex digit that follows, and the
// C of "°C" is one.
constexpr const char* kHeader =
    "sample time (s),depth (m),temperature (\xC2\xB0"
    "C),set point (bar),cell 1 (bar),cell 2 (bar),cell 3 (bar),"
    "ceiling (m),NDL (min:s),TTS (min:s),alarms\r\n";

// 130 becomes "1.30".
std::string Bar(std::uint8_t hundredths) { return FormatDecimal(hundredths / 100.0, 2); }

// Whole minutes as "15:00": a dive log's profile import reads a bare number in a time field as
// seconds.
std::string MinutesAndSeconds(int minutes) { return FormatInteger(minutes) + ":00"; }

// A field quoted when it holds a comma, a quote or a line end.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

void WriteRow(std::ostream& out, const ProfileSample& s) {
  std::string row;
  row += FormatInteger(s.seconds);
  row += ',';
  row += FormatInteger(s.depth);
  row += ',';
  // A missing value leaves its field empty, but the commas are written regardless, so every row
  // keeps the header's eleven columns.
  if (s.temperature) row += FormatInteger(*s.temperature);
  row += ',';
  if (s.setPoint) row += Bar(*s.setPoint);
  for (std::size_t c = 0; c < 3; ++c) {
    row += ',';
    if (s.cells && CellIsOn((*s.cells)[c])) row += Bar((*s.cells)[c]);
  }
  row += ',';
  if (s.ceiling) row += FormatInteger(*s.ceiling);
  row += ',';
  if (const auto ndl = s.NdlMinutes()) row += MinutesAndSeconds(*ndl);
  row += ',';
  if (const auto tts = s.TtsMinutes()) row += MinutesAndSeconds(*tts);
  row += ',';
  std::string alarms;
  for (const std::uint8_t code : s.alerts) {
    // Joined with a semicolon, the list itself adds no comma; Field quotes it only if a name needs
    // that.
    if (!alarms.empty()) alarms += "; ";
    alarms += AlertName(code);
  }
  row += Field(alarms);
  row += "\r\n";
  out << row;
}

}  // namespace

bool WriteCsvProfile(const CLogbook& store, int diveIndex, std::ostream& out) {
  const DiveRecord* dive = store.DiveAt(diveIndex);
  if (dive == nullptr) return false;
  out << kHeader;
  ForEachSample(store.ImageBytes(), *dive, [&](const ProfileSample& s) { WriteRow(out, s); });
  return true;
}

ExportResult WriteCsvProfileFile(const CLogbook& store, int diveIndex, const std::filesystem::path& path) {
  // Checked before the file is touched, so a missing dive is reported as NoDive; inside the
  // callback it could only turn up as a failed write.
  if (store.DiveAt(diveIndex) == nullptr) return ExportResult::NoDive;
  const bool written =
      WriteFileAtomicallyWith(path, [&](std::ostream& out) { return WriteCsvProfile(store, diveIndex, out); });
  return written ? ExportResult::Written : ExportResult::CannotCreate;
}

}  // namespace rq9
