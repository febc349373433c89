#include "views/UddfExport.h"

#include <algorithm>
#include <cstdint>

#include "logbook/AtomicFile.h"
#include "views/CalendarDate.h"
#include "views/InterchangeSupport.h"
#include "views/ProfileSamples.h"

namespace rq9 {

namespace {

constexpr std::string_view kNamespace = "http://www.streit.cc/uddf/3.2/";
constexpr std::string_view kGeneratorName = "RQ9 manager";
constexpr std::string_view kGeneratorVersion = "2.8";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string Kelvin(int celsius) { return FormatDecimal(celsius + 273.15, 2); }
std::string Pascal(std::uint8_t hundredthsOfBar) { return FormatInteger(hundredthsOfBar * 1000LL); }
std::string Metres(double metres) { return FormatDecimal(metres, 1); }
std::string Fraction(int percent) { return FormatDecimal(percent / 100.0, 2); }
std::string MixId(const GasMix& gas) { return "mix" + FormatInteger(gas.oxygen) + "_" + FormatInteger(gas.helium); }
std::string SensorId(int cell) { return "o2sensor" + FormatInteger(cell + 1); }

const char* UddfDiveMode(std::uint8_t mode) {
  switch (mode) {
    case 1: return "opencircuit";
    case 2: return "closedcircuit";
    default: return nullptr;  // gauge and unnamed modes have no UDDF counterpart
  }
}

// Indices that name a dive, each once, in the order given.
std::vector<int> UsableIndices(const CLogbook& store, std::span<const int> indices) {
  std::vector<int> out;
  std::vector<bool> seen(static_cast<std::size_t>(std::max(store.DiveCount(), 0)), false);
  for (const int i : indices) {
    if (i < 0 || i >= store.DiveCount() || seen[static_cast<std::size_t>(i)]) continue;
    seen[static_cast<std::size_t>(i)] = true;
    out.push_back(i);
  }
  return out;
}

// Distinct breathing gases of these dives, in order of first use.
std::vector<GasMix> CollectMixes(const CLogbook& store, const std::vector<int>& dives) {
  std::vector<GasMix> mixes;
  for (const int i : dives) {
    ForEachSample(store.ImageBytes(), *store.DiveAt(i), [&](const ProfileSample& s) {
      if (s.gasSwitch && std::find(mixes.begin(), mixes.end(), *s.gasSwitch) == mixes.end())
        mixes.push_back(*s.gasSwitch);
    });
  }
  return mixes;
}

void Element(std::ostream& out, int depth, std::string_view name, std::string_view text) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << '<' << name << '>' << EscapeXml(text) << "</"
      << name << ">\n";
}

void Line(std::ostream& out, int depth, std::string_view text) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << '\n';
}

void WriteHead(std::ostream& out, const std::vector<GasMix>& mixes) {
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<uddf xmlns=\"" << kNamespace << "\" version=\"3.2.0\">\n";
  Line(out, 1, "<generator>");
  Element(out, 2, "name", kGeneratorName);
  Element(out, 2, "type", "converter");
  Element(out, 2, "version", kGeneratorVersion);
  Line(out, 1, "</generator>");

  Line(out, 1, "<diver>");
  Line(out, 2, "<owner id=\"owner\">");
  Line(out, 3, "<equipment>");
  Line(out, 4, "<rebreather id=\"rebreather\">");
  Element(out, 5, "name", "RQ9");
  for (int c = 0; c < 3; ++c) {
    Line(out, 5, "<o2sensor id=\"" + SensorId(c) + "\">");
    Element(out, 6, "name", "Cell " + FormatInteger(c + 1));
    Line(out, 5, "</o2sensor>");
  }
  Line(out, 4, "</rebreather>");
  Line(out, 3, "</equipment>");
  Line(out, 2, "</owner>");
  Line(out, 1, "</diver>");

  if (!mixes.empty()) {
    Line(out, 1, "<gasdefinitions>");
    for (const GasMix& gas : mixes) {
      Line(out, 2, "<mix id=\"" + MixId(gas) + "\">");
      Element(out, 3, "name", FormatInteger(gas.oxygen) + "/" + FormatInteger(gas.helium));
      Element(out, 3, "o2", Fraction(gas.oxygen));
      const int nitrogen = 100 - gas.oxygen - gas.helium;
      if (nitrogen >= 0) Element(out, 3, "n2", Fraction(nitrogen));
      Element(out, 3, "he", Fraction(gas.helium));
      Line(out, 2, "</mix>");
    }
    Line(out, 1, "</gasdefinitions>");
  }
}

void WriteWaypoint(std::ostream& out, const ProfileSample& s) {
  constexpr int d = 6;
  Line(out, d - 1, "<waypoint>");
  Element(out, d, "depth", Metres(s.depth));
  Element(out, d, "divetime", FormatInteger(s.seconds));
  if (s.diveMode) {
    if (const char* mode = UddfDiveMode(*s.diveMode)) Line(out, d, std::string("<divemode type=\"") + mode + "\"/>");
  }
  if (s.gasSwitch) Line(out, d, "<switchmix ref=\"" + MixId(*s.gasSwitch) + "\"/>");
  if (s.setPoint) Element(out, d, "setpo2", Pascal(*s.setPoint));
  if (s.cells) {
    for (int c = 0; c < 3; ++c) {
      const std::uint8_t reading = (*s.cells)[static_cast<std::size_t>(c)];
      if (!CellIsOn(reading)) continue;
      Line(out, d, "<measuredpo2 ref=\"" + SensorId(c) + "\">" + Pascal(reading) + "</measuredpo2>");
    }
  }
  if (s.temperature) Element(out, d, "temperature", Kelvin(*s.temperature));
  if (s.ceiling && *s.ceiling > 0) {
    const int stopSeconds = s.TtsMinutes().value_or(0) * 60;
    Line(out, d, "<decostop kind=\"mandatory\" decodepth=\"" + Metres(*s.ceiling) + "\" duration=\"" +
                     FormatInteger(stopSeconds) + "\"/>");
  }
  if (const auto ndl = s.NdlMinutes()) Element(out, d, "nodecotime", FormatInteger(*ndl * 60LL));
  for (const std::uint8_t code : s.alerts) {
    if (code == 1) {
      Element(out, d, "alarm", "deco");
    } else if (code == 2) {
      Element(out, d, "alarm", "ascent");
    } else {
      Line(out, d, "<alarm level=\"" + FormatInteger(code) + "\">error</alarm>");
    }
  }
  Line(out, d - 1, "</waypoint>");
}

void WriteDive(std::ostream& out, const CLogbook& store, int index) {
  const DiveRecord& dive = *store.DiveAt(index);
  Line(out, 3, "<dive id=\"dive" + FormatInteger(index + 1LL) + "\">");
  Line(out, 4, "<informationbeforedive>");
  Element(out, 5, "divenumber", FormatInteger(dive.DiveNumber()));
  Element(out, 5, "datetime", FormatIsoDateTime(DeviceTimeToCalendar(dive.StartTime())));
  Line(out, 4, "</informationbeforedive>");

  std::uint32_t samples = 0;
  unsigned long long depthSum = 0;
  int greatest = 0;
  std::optional<int> lowestTemperature;
  ForEachSample(store.ImageBytes(), dive, [&](const ProfileSample& s) {
    if (samples++ == 0) Line(out, 4, "<samples>");
    depthSum += s.depth;
    greatest = std::max<int>(greatest, s.depth);
    if (s.temperature) lowestTemperature = std::min<int>(lowestTemperature.value_or(*s.temperature), *s.temperature);
    WriteWaypoint(out, s);
  });
  if (samples > 0) Line(out, 4, "</samples>");

  Line(out, 4, "<informationafterdive>");
  if (samples > 0) {
    Element(out, 5, "greatestdepth", Metres(greatest));
    Element(out, 5, "averagedepth", FormatDecimal(static_cast<double>(depthSum) / samples, 2));
    Element(out, 5, "diveduration", FormatInteger(samples * 10LL));
  } else {
    Element(out, 5, "greatestdepth", Metres(dive.MaxDepth()));
    Element(out, 5, "averagedepth", FormatDecimal(dive.AvgDepthDm() / 10.0, 2));
    if (dive.DiveTimeMin() >= 0) Element(out, 5, "diveduration", FormatInteger(dive.DiveTimeMin() * 60LL));
  }
  if (lowestTemperature) Element(out, 5, "lowesttemperature", Kelvin(*lowestTemperature));
  Line(out, 4, "</informationafterdive>");
  Line(out, 3, "</dive>");
}

// Length of the UTF-8 sequence at text[i] naming a character XML 1.0 allows, or 0.
std::size_t AllowedSequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  std::size_t length;
  char32_t c;
  if (b < 0x80) {
    length = 1;
    c = b;
  } else if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    c = b & 0x1Fu;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    c = b & 0x0Fu;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    c = b & 0x07u;
  } else {
    return 0;
  }
  if (text.size() - i < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    c = (c << 6) | (byte(i + k) & 0x3Fu);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) return 0;
  const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                       (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
  return allowed ? length : 0;
}

}  // namespace

std::string EscapeXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    switch (text[i]) {
      case '&': out += "&amp;"; ++i; continue;
      case '<': out += "&lt;"; ++i; continue;
      case '>': out += "&gt;"; ++i; continue;
      case '"': out += "&quot;"; ++i; continue;
      case '\'': out += "&apos;"; ++i; continue;
      // Kept as references so that attribute values and line ends survive a parser's normalising.
      case '\t': out += "&#9;"; ++i; continue;
      case '\n': out += "&#10;"; ++i; continue;
      case '\r': out += "&#13;"; ++i; continue;
      default: break;
    }
    const std::size_t length = AllowedSequence(text, i);
    if (length == 0) {
      out += kReplacement;
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::vector<int> AllDiveIndices(const CLogbook& store) {
  std::vector<int> out(static_cast<std::size_t>(std::max(store.DiveCount(), 0)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  return out;
}

int WriteUddf(const CLogbook& store, std::span<const int> diveIndices, std::ostream& out) {
  const std::vector<int> dives = UsableIndices(store, diveIndices);
  if (dives.empty()) return 0;
  WriteHead(out, CollectMixes(store, dives));
  Line(out, 1, "<profiledata>");
  Line(out, 2, "<repetitiongroup id=\"rg1\">");
  for (const int i : dives) WriteDive(out, store, i);
  Line(out, 2, "</repetitiongroup>");
  Line(out, 1, "</profiledata>");
  out << "</uddf>\n";
  return static_cast<int>(dives.size());
}

ExportResult WriteUddfFile(const CLogbook& store, std::span<const int> diveIndices,
                           const std::filesystem::path& path) {
  if (UsableIndices(store, diveIndices).empty()) return ExportResult::NoDive;
  const bool written =
      WriteFileAtomicallyWith(path, [&](std::ostream& out) { return WriteUddf(store, diveIndices, out) > 0; });
  return written ? ExportResult::Written : ExportResult::CannotCreate;
}

}  // namespace rq9
