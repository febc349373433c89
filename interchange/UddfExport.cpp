/*
 * Turns a list of dives into one UDDF document on an XmlWriter. WriteUddfDocument summarises all
 * dives first, because the head has to define every gas mix before a dive refers to it. WriteHead
 * then writes the definitions, and WriteDive walks a dive's samples with one WriteWaypoint call
 * for each. Definitions and references meet through ids, which MixId and the id constants supply
 * to both sides. An element from Scoped stays open until its variable leaves scope, so the blocks
 * and the order of declarations shape the nesting.
 */
#include "interchange/UddfExport.h"

#include <algorithm>
#include <cstdint>

#include "logbook/CalendarDate.h"
#include "analysis/CellHealth.h"
#include "analysis/DiveOverview.h"
#include "interchange/InterchangeSupport.h"
#include "logbook/SampleWalk.h"

namespace rq9 {

namespace {

constexpr std::string_view kNamespace = "http://www.streit.cc/uddf/3.2/";
constexpr std::string_view kDiveComputerId = "rq9";
constexpr std::string_view kSensorIds[3] = {"o2sensor1", "o2sensor2", "o2sensor3"};

double Kelvin(double celsius) { return celsius + 273.15; }
// One hundredth of a bar is 1000 Pa, so a byte of 130 (1.30 bar) gives 130000, exact in integers.
long long Pascal(std::uint8_t hundredthsOfBar) { return hundredthsOfBar * 1000LL; }
double Fraction(int percent) { return percent / 100.0; }

// The id depends on the two fractions alone, so the definition, the gas switches and the tank
// links of a mix agree without a lookup table: 18 % oxygen with 45 % helium gives mix18_45.
std::string MixId(const GasMix& gas) { return "mix" + FormatInteger(gas.oxygen) + "_" + FormatInteger(gas.helium); }

const char* UddfDiveMode(std::uint8_t mode) {
  switch (mode) {
    case MODE_OPEN_CIRCUIT:
      return "opencircuit";
    case MODE_CLOSED_CIRCUIT:
      return "closedcircuit";
    default:
      return nullptr;  // gauge and unnamed modes have no UDDF counterpart
  }
}

// Distinct breathing gases of these dives, in order of first use.
std::vector<GasMix> CollectMixes(const std::vector<DiveOverview>& overviews) {
  std::vector<GasMix> mixes;
  for (const DiveOverview& o : overviews) {
    for (const GasUse& use : o.gases) {
      // A mix used by several dives is kept once, at its first use; a second entry would define
      // the same id twice, which XML forbids.
      if (std::find(mixes.begin(), mixes.end(), use.gas) == mixes.end()) mixes.push_back(use.gas);
    }
  }
  return mixes;
}

// What comes before the dives: generator, diver with the equipment, gas definitions.
void WriteHead(XmlWriter& x, const std::vector<GasMix>& mixes) {
  {
    const auto generator = x.Scoped("generator");
    x.Leaf("name", kGeneratorName);
    x.Leaf("type", "converter");
    x.Leaf("version", kGeneratorVersion);
  }
  {
    const auto diver = x.Scoped("diver");
    const auto owner = x.Scoped("owner");
    x.Attribute("id", "owner");
    {
      // The inner block ends the personal element before the equipment starts, while diver and
      // owner stay open around both.
      const auto personal = x.Scoped("personal");
      x.Leaf("firstname", "");
      x.Leaf("lastname", "");
    }
    const auto equipment = x.Scoped("equipment");
    {
      const auto computer = x.Scoped("divecomputer");
      x.Attribute("id", kDiveComputerId);
      x.Leaf("name", kDeviceModel);
      x.Leaf("model", kDeviceModel);
    }
    const auto rebreather = x.Scoped("rebreather");
    x.Attribute("id", "rebreather");
    x.Leaf("name", kDeviceModel);
    for (int c = 0; c < 3; ++c) {
      const auto sensor = x.Scoped("o2sensor");
      x.Attribute("id", kSensorIds[c]);
      x.Leaf("name", "Cell " + FormatInteger(c + 1));
    }
  }
  if (!mixes.empty()) {
    const auto definitions = x.Scoped("gasdefinitions");
    for (const GasMix& gas : mixes) {
      const auto mix = x.Scoped("mix");
      x.Attribute("id", MixId(gas));
      x.Leaf("name", FormatInteger(gas.oxygen) + "/" + FormatInteger(gas.helium));
      x.Leaf("o2", Fraction(gas.oxygen), 2);
      // Nitrogen is what the other two leave: 21 and 35 give 44, written as 0.44. Fractions that
      // add up to more than 100 make it negative, and then the n2 element is left out.
      const int nitrogen = 100 - gas.oxygen - gas.helium;
      if (nitrogen >= 0) x.Leaf("n2", Fraction(nitrogen), 2);
      x.Leaf("he", Fraction(gas.helium), 2);
    }
  }
}

// The kind of alarm UDDF names for an alert code; the code itself goes into the alarm's level.
const char* AlarmKind(std::uint8_t code) {
  switch (code) {
    case 1:
      return "deco";
    case 2:
      return "ascent";
    default:
      return "error";
  }
}

// `ceilingCleared`: the ceiling in force went from above the surface to the surface at this
// sample. A decostop of kind "safety" at 0 m for 0 s says that no mandatory stop is left, so that
// an importer that keeps the last stop until told otherwise ends the deco there.
void WriteWaypoint(XmlWriter& x, const ProfileSample& s, bool last, bool ceilingCleared, const DiveRecord& record) {
  // The statements below follow the order the schema prescribes for a waypoint's children, so a
  // new element has to go in at its schema position, not at the end.
  const auto waypoint = x.Scoped("waypoint");
  for (const std::uint8_t code : s.alerts) {
    const auto alarm = x.Scoped("alarm");
    x.Attribute("level", static_cast<long long>(code));
    x.Text(AlarmKind(code));
  }
  if (last && Writable(record.CnsPercent())) x.Leaf("cns", static_cast<double>(record.CnsPercent()), 1);
  // The ceiling is tested without its arrived flag, so the stop is repeated at each waypoint for
  // as long as the ceiling is above 0. Set point, temperature, mode and cells are written only
  // where they were recorded.
  if (s.ceiling && *s.ceiling > 0) {
    x.Open("decostop");
    x.Attribute("kind", "mandatory");
    x.Attribute("decodepth", static_cast<long long>(*s.ceiling));
    // The time to surface is in minutes and the duration in seconds: 12 gives 720, and no time to
    // surface gives 0.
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
  if ((s.arrived & ARRIVED_MODE) && s.mode) {
    if (const char* mode = UddfDiveMode(*s.mode)) {
      x.Open("divemode");
      x.Attribute("type", mode);
      x.Close();
    }
  }
  if ((s.arrived & ARRIVED_CELLS) && s.cells) {
    for (int c = 0; c < 3; ++c) {
      const std::uint8_t reading = (*s.cells)[static_cast<std::size_t>(c)];
      // Skipping a cell that is off does not shift the others: c still picks the sensor id, so
      // with cell 1 off, cell 2 keeps o2sensor2.
      if (!CellIsOn(reading)) continue;
      x.Open("measuredpo2");
      x.Attribute("ref", kSensorIds[c]);
      x.Text(Pascal(reading));
      x.Close();
    }
  }
  if (const auto ndl = s.NdlMinutes()) x.Leaf("nodecotime", *ndl * 60LL);
}

void WriteDive(XmlWriter& x, const DiveRef& ref, const DiveOverview& overview, const DiveCells& cells, int number) {
  const DiveRecord& dive = ref.Record();
  const auto diveElement = x.Scoped("dive");
  // The id comes from the dive's place in this export, counted from 1, so it is unique in the
  // document whatever number the device gave the dive.
  x.Attribute("id", "dive" + FormatInteger(number));
  {
    const auto before = x.Scoped("informationbeforedive");
    if (dive.DiveNumber() > 0) x.Leaf("divenumber", static_cast<long long>(dive.DiveNumber()));
    x.Leaf("datetime", FormatIsoDateTime(DeviceTimeToCalendar(dive.StartTime())));
    // Bar to pascal, in double: 1.013 bar becomes 101300, written without decimals.
    const double pascal = static_cast<double>(dive.AirPressure()) * 100000.0;
    if (Writable(pascal)) x.Leaf("surfacepressure", pascal, 0);
  }
  if (overview.samples > 0) {
    const auto samples = x.Scoped("samples");
    // Carries the deco state from one sample to the next, so that the clearing of a ceiling is
    // reported once. Ceilings of 3, 3, 0, 0 give mandatory, mandatory, safety and then no stop.
    bool inDeco = false;
    ForEachSample(
        ref.Image(), dive,
        [&](const ProfileSample& s) {
          const bool nowInDeco = s.ceiling && *s.ceiling > 0;
          // Sample numbers start at 1, so the one equal to the overview's sample count is the last
          // and carries the CNS. This needs the overview and this walk to count samples alike.
          WriteWaypoint(x, s, s.number == overview.samples, inDeco && !nowInDeco, dive);
          inDeco = nowInDeco;
        },
        TrailingTags::JoinLast);
  }
  for (const GasUse& use : overview.gases) {
    const auto tank = x.Scoped("tankdata");
    {
      const auto link = x.Scoped("link");
      x.Attribute("ref", MixId(use.gas));
    }
    x.Leaf("tankpressurebegin", 0LL);
  }

  // Stays open to the end of the function and closes before the dive element, since locals are
  // destroyed in reverse order of declaration.
  const auto after = x.Scoped("informationafterdive");
  x.Leaf("lowesttemperature", Kelvin(dive.Temperature()), 2);
  x.Leaf("greatestdepth", static_cast<long long>(dive.MaxDepth()));
  // The record holds the average in tenths of a metre: 183 gives 18.3.
  x.Leaf("averagedepth", dive.AvgDepthDm() / 10.0, 1);
  x.Leaf("diveduration", DiveSeconds(dive, overview));
  {
    const auto used = x.Scoped("equipmentused");
    const auto link = x.Scoped("link");
    x.Attribute("ref", kDiveComputerId);
  }
  if (const std::string notes = JoinNotes(DiveNotes(dive, overview), CellNotes(cells)); !notes.empty()) {
    const auto notesElement = x.Scoped("notes");
    x.Leaf("para", notes);
  }
}

}  // namespace

void WriteUddfDocument(XmlWriter& x, std::span<const DiveRef> dives) {
  std::vector<DiveOverview> overviews;
  overviews.reserve(dives.size());
  for (const DiveRef& d : dives) overviews.push_back(OverviewOf(d));
  const auto uddf = x.Scoped("uddf");
  x.Attribute("xmlns", kNamespace);
  x.Attribute("version", "3.2.0");
  WriteHead(x, CollectMixes(overviews));
  const auto profile = x.Scoped("profiledata");
  const auto group = x.Scoped("repetitiongroup");
  x.Attribute("id", "rg1");
  // The cells are analysed for all dives in one call, and the results are matched to the dives by
  // index, as the overviews are.
  const std::vector<DiveCells> cells = AnalyseCellsInLogbooks(dives);
  for (std::size_t i = 0; i < dives.size(); ++i) {
    WriteDive(x, dives[i], overviews[i], cells[i], static_cast<int>(i) + 1);
  }
}

}  // namespace rq9
