#include "views/UddfExport.h"

#include <algorithm>
#include <cstdint>

#include "logbook/AtomicFile.h"
#include "views/CalendarDate.h"
#include "views/DiveOverview.h"
#include "views/InterchangeSupport.h"
#include "views/ProfileSamples.h"

namespace rq9 {

namespace {

constexpr std::string_view kNamespace = "http://www.streit.cc/uddf/3.2/";
constexpr std::string_view kDiveComputerId = "rq9";
constexpr std::string_view kSensorIds[3] = {"o2sensor1", "o2sensor2", "o2sensor3"};

double Kelvin(double celsius) { return celsius + 273.15; }
long long Pascal(std::uint8_t hundredthsOfBar) { return hundredthsOfBar * 1000LL; }
double Fraction(int percent) { return percent / 100.0; }

std::string MixId(const GasMix& gas) {
  return "mix" + FormatInteger(gas.oxygen) + "_" + FormatInteger(gas.helium);
}

const char* UddfDiveMode(std::uint8_t mode) {
  switch (mode) {
    case MODE_OPEN_CIRCUIT: return "opencircuit";
    case MODE_CLOSED_CIRCUIT: return "closedcircuit";
    default: return nullptr;  // gauge and unnamed modes have no UDDF counterpart
  }
}

// Distinct breathing gases of these dives, in order of first use.
std::vector<GasMix> CollectMixes(const std::vector<DiveOverview>& overviews) {
  std::vector<GasMix> mixes;
  for (const DiveOverview& o : overviews) {
    for (const GasUse& use : o.gases) {
      if (std::find(mixes.begin(), mixes.end(), use.gas) == mixes.end()) mixes.push_back(use.gas);
    }
  }
  return mixes;
}

void WriteHead(XmlWriter& x, const std::vector<GasMix>& mixes) {
  x.Declaration();
  x.Open("uddf");
  x.Attribute("xmlns", kNamespace);
  x.Attribute("version", "3.2.0");
  x.Open("generator");
  x.Leaf("name", kGeneratorName);
  x.Leaf("type", "converter");
  x.Leaf("version", kGeneratorVersion);
  x.Close();

  x.Open("diver");
  x.Open("owner");
  x.Attribute("id", "owner");
  x.Open("personal");
  x.Leaf("firstname", "");
  x.Leaf("lastname", "");
  x.Close();
  x.Open("equipment");
  x.Open("divecomputer");
  x.Attribute("id", kDiveComputerId);
  x.Leaf("name", kDeviceModel);
  x.Leaf("model", kDeviceModel);
  x.Close();
  x.Open("rebreather");
  x.Attribute("id", "rebreather");
  x.Leaf("name", kDeviceModel);
  for (int c = 0; c < 3; ++c) {
    x.Open("o2sensor");
    x.Attribute("id", kSensorIds[c]);
    x.Leaf("name", "Cell " + FormatInteger(c + 1));
    x.Close();
  }
  x.Close();  // rebreather
  x.Close();  // equipment
  x.Close();  // owner
  x.Close();  // diver

  if (!mixes.empty()) {
    x.Open("gasdefinitions");
    for (const GasMix& gas : mixes) {
      x.Open("mix");
      x.Attribute("id", MixId(gas));
      x.Leaf("name", FormatInteger(gas.oxygen) + "/" + FormatInteger(gas.helium));
      x.Leaf("o2", Fraction(gas.oxygen), 2);
      const int nitrogen = 100 - gas.oxygen - gas.helium;
      if (nitrogen >= 0) x.Leaf("n2", Fraction(nitrogen), 2);
      x.Leaf("he", Fraction(gas.helium), 2);
      x.Close();
    }
    x.Close();
  }
}

// The kind of alarm UDDF names for an alert code; the code itself goes into the alarm's level.
const char* AlarmKind(std::uint8_t code) {
  switch (code) {
    case 1: return "deco";
    case 2: return "ascent";
    default: return "error";
  }
}

// `ceilingCleared`: the ceiling in force went from above the surface to the surface at this
// sample. A decostop of kind "safety" at 0 m for 0 s says that no mandatory stop is left, so that
// an importer that keeps the last stop until told otherwise ends the deco there.
void WriteWaypoint(XmlWriter& x, const ProfileSample& s, bool last, bool ceilingCleared, const DiveRecord& record) {
  x.Open("waypoint");
  for (const std::uint8_t code : s.alerts) {
    x.Open("alarm");
    x.Attribute("level", static_cast<long long>(code));
    x.Text(AlarmKind(code));
    x.Close();
  }
  if (last && Writable(record.CnsPercent())) x.Leaf("cns", static_cast<double>(record.CnsPercent()), 1);
  if (s.ceiling && *s.ceiling > 0) {
    x.Open("decostop");
    x.Attribute("kind", "mandatory");
    x.Attribute("decodepth", static_cast<long long>(*s.ceiling));
    x.Attribute("duration", s.TtsMinutes().value_or(0) * 60LL);
    x.Close();
  } else if (ceilingCleared) {
    x.Open("decostop");
    x.Attribute("kind", "safety");
    x.Attribute("decodepth", 0LL);
    x.Attribute("duration", 0LL);
    x.Close();
  }
  x.Leaf("depth", static_cast<long long>(s.depth));
  x.Leaf("divetime", static_cast<long long>(s.seconds));
  if ((s.arrived & ARRIVED_SET_POINT) && s.setPoint) {
    x.Open("setpo2");
    x.Attribute("setby", "user");
    x.Text(Pascal(*s.setPoint));
    x.Close();
  }
  if (s.gasSwitch) {
    x.Open("switchmix");
    x.Attribute("ref", MixId(*s.gasSwitch));
    x.Close();
  }
  if ((s.arrived & ARRIVED_TEMPERATURE) && s.temperature) x.Leaf("temperature", Kelvin(*s.temperature), 2);
  if (s.diveMode) {
    if (const char* mode = UddfDiveMode(*s.diveMode)) {
      x.Open("divemode");
      x.Attribute("type", mode);
      x.Close();
    }
  }
  if ((s.arrived & ARRIVED_CELLS) && s.cells) {
    for (int c = 0; c < 3; ++c) {
      const std::uint8_t reading = (*s.cells)[static_cast<std::size_t>(c)];
      if (!CellIsOn(reading)) continue;
      x.Open("measuredpo2");
      x.Attribute("ref", kSensorIds[c]);
      x.Text(Pascal(reading));
      x.Close();
    }
  }
  if (const auto ndl = s.NdlMinutes()) x.Leaf("nodecotime", *ndl * 60LL);
  x.Close();
}

void WriteDive(XmlWriter& x, const DiveRef& ref, const DiveOverview& overview, int number) {
  const DiveRecord& dive = ref.Record();
  x.Open("dive");
  x.Attribute("id", "dive" + FormatInteger(number));
  x.Open("informationbeforedive");
  if (dive.DiveNumber() > 0) x.Leaf("divenumber", static_cast<long long>(dive.DiveNumber()));
  x.Leaf("datetime", FormatIsoDateTime(DeviceTimeToCalendar(dive.StartTime())));
  const double pascal = static_cast<double>(dive.AirPressure()) * 100000.0;
  if (Writable(pascal)) x.Leaf("surfacepressure", pascal, 0);
  x.Close();

  if (overview.samples > 0) {
    x.Open("samples");
    bool inDeco = false;
    ForEachSample(ref.Image(), dive, [&](const ProfileSample& s) {
      const bool nowInDeco = s.ceiling && *s.ceiling > 0;
      WriteWaypoint(x, s, s.number == overview.samples, inDeco && !nowInDeco, dive);
      inDeco = nowInDeco;
    }, TrailingTags::JoinLast);
    x.Close();
  }
  for (const GasUse& use : overview.gases) {
    x.Open("tankdata");
    x.Open("link");
    x.Attribute("ref", MixId(use.gas));
    x.Close();
    x.Leaf("tankpressurebegin", 0LL);
    x.Close();
  }

  x.Open("informationafterdive");
  x.Leaf("lowesttemperature", Kelvin(dive.Temperature()), 2);
  x.Leaf("greatestdepth", static_cast<long long>(dive.MaxDepth()));
  x.Leaf("averagedepth", dive.AvgDepthDm() / 10.0, 1);
  x.Leaf("diveduration", DiveSeconds(dive, overview));
  x.Open("equipmentused");
  x.Open("link");
  x.Attribute("ref", kDiveComputerId);
  x.Close();
  x.Close();
  if (const std::string notes = DiveNotes(dive, overview); !notes.empty()) {
    x.Open("notes");
    x.Leaf("para", notes);
    x.Close();
  }
  x.Close();  // informationafterdive
  x.Close();  // dive
}

}  // namespace

std::vector<int> AllDiveIndices(const CLogbook& store) {
  std::vector<int> out(static_cast<std::size_t>(std::max(store.DiveCount(), 0)));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
  return out;
}

int WriteUddf(std::span<const DiveRef> dives, std::ostream& out) {
  if (dives.empty()) return 0;
  std::vector<DiveOverview> overviews;
  overviews.reserve(dives.size());
  for (const DiveRef& d : dives) overviews.push_back(OverviewOf(d));
  XmlWriter x(out);
  WriteHead(x, CollectMixes(overviews));
  x.Open("profiledata");
  x.Open("repetitiongroup");
  x.Attribute("id", "rg1");
  for (std::size_t i = 0; i < dives.size(); ++i) WriteDive(x, dives[i], overviews[i], static_cast<int>(i) + 1);
  x.CloseAll();
  x.Flush();
  return static_cast<int>(dives.size());
}

int WriteUddf(const CLogbook& store, std::span<const int> diveIndices, std::ostream& out) {
  return WriteUddf(DivesAt(store, diveIndices), out);
}

ExportResult WriteUddfFile(std::span<const DiveRef> dives, const std::filesystem::path& path) {
  if (dives.empty()) return ExportResult::NoDive;
  const bool written = WriteFileAtomicallyWith(path, [&](std::ostream& out) {
    WriteUddf(dives, out);
    return static_cast<bool>(out);
  });
  return written ? ExportResult::Written : ExportResult::CannotCreate;
}

ExportResult WriteUddfFile(const CLogbook& store, std::span<const int> diveIndices,
                           const std::filesystem::path& path) {
  return WriteUddfFile(DivesAt(store, diveIndices), path);
}

}  // namespace rq9
