#include "interchange/SubsurfaceExport.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "logbook/EventNames.h"
#include "logbook/CalendarDate.h"
#include "analysis/CellHealth.h"
#include "analysis/DiveOverview.h"
#include "interchange/InterchangeSupport.h"
#include "interchange/XmlWriter.h"

namespace rq9 {

namespace {

// "m:ss min"
std::string Minutes(long long seconds) {
  std::string out;
  if (seconds < 0) seconds = 0;
  AppendInteger(out, seconds / 60);
  out += ':';
  if (seconds % 60 < 10) out += '0';
  AppendInteger(out, seconds % 60);
  out += " min";
  return out;
}

std::string WithUnit(double value, int decimals, std::string_view unit) {
  std::string out;
  AppendDecimal(out, value, decimals);
  out += ' ';
  out += unit;
  return out;
}

std::string Percent(int value) {
  std::string out;
  AppendDecimal(out, value, 1);
  return out + "%";
}

std::string TwoDigits(int value) {
  std::string out;
  if (value < 10) out += '0';
  AppendInteger(out, value);
  return out;
}

const char* ModeName(std::uint8_t mode) {
  switch (mode) {
    case MODE_OPEN_CIRCUIT:
      return "OC";
    case MODE_CLOSED_CIRCUIT:
      return "CCR";
    default:
      return nullptr;  // gauge and unnamed modes have no Subsurface dive mode
  }
}

// What a cell that is off reads: a dead cell gives no signal, but Subsurface takes a reading of 0
// as "no reading" and keeps showing the last one, so the lowest reading it keeps (1 mbar) stands
// for it.
constexpr std::string_view kDeadCellReading = "0.001 bar";

struct Event {
  std::uint32_t seconds;
  enum class Kind { Gas, Mode, Alert, CellOff } kind;
  std::uint8_t code = 0;  // mode, alert code or cell number (from 1)
  GasMix gas{};
};

// The events of the dive in stream order, and the mode it starts in. A cell that is recorded off
// where it was not off before (on, or not yet recorded) gives a "cell N off" event. Subsurface
// knows open and closed circuit only: the document stays in the last of them it was given while
// the dive is in gauge or an unnamed mode, and a mode change is written only where the document's
// mode becomes another.
std::vector<Event> CollectEvents(const DiveRef& dive, std::uint8_t& startMode) {
  std::vector<Event> events;
  std::uint8_t documentMode = MODE_OPEN_CIRCUIT;
  std::array<bool, 3> cellOff{};
  ForEachSample(
      dive.Image(), dive.Record(),
      [&](const ProfileSample& s) {
        if ((s.arrived & ARRIVED_MODE) && ModeName(*s.mode)) {
          if (s.number == 1) {
            startMode = *s.mode;
          } else if (*s.mode != documentMode) {
            events.push_back(Event{s.seconds, Event::Kind::Mode, *s.mode});
          }
          documentMode = *s.mode;
        }
        if (s.gasSwitch) events.push_back(Event{s.seconds, Event::Kind::Gas, 0, *s.gasSwitch});
        for (const std::uint8_t code : s.alerts) events.push_back(Event{s.seconds, Event::Kind::Alert, code});
        if ((s.arrived & ARRIVED_CELLS) && s.cells) {
          for (std::size_t c = 0; c < 3; ++c) {
            const bool off = !CellIsOn((*s.cells)[c]);
            if (off && !cellOff[c]) {
              events.push_back(Event{s.seconds, Event::Kind::CellOff, static_cast<std::uint8_t>(c + 1)});
            }
            cellOff[c] = off;
          }
        }
      },
      TrailingTags::JoinLast);
  return events;
}

void WriteEvent(XmlWriter& x, const Event& e, const DiveOverview& overview) {
  x.Open("event");
  x.Attribute("time", Minutes(e.seconds));
  switch (e.kind) {
    case Event::Kind::Gas:
      x.Attribute("type", e.gas.helium > 0 ? 25LL : 11LL);
      x.Attribute("name", "gaschange");
      x.Attribute("cylinder", static_cast<long long>(overview.GasIndex(e.gas)));
      x.Attribute("o2", Percent(e.gas.oxygen));
      if (e.gas.helium > 0) x.Attribute("he", Percent(e.gas.helium));
      break;
    case Event::Kind::Mode:
      x.Attribute("type", 8LL);
      x.Attribute("name", "modechange");
      x.Attribute("divemode", ModeName(e.code));
      break;
    case Event::Kind::Alert:
      x.Attribute("name", AlertName(e.code));
      break;
    case Event::Kind::CellOff:
      x.Attribute("name", "cell " + FormatInteger(e.code) + " off");
      break;
  }
  x.Close();
}

// What a sample carries: the values the stream recorded at it; `cns` (the dive's, for the last
// sample) where Subsurface keeps a dive's CNS: the highest sample value is the dive's.
void WriteSample(XmlWriter& x, const ProfileSample& s, std::optional<std::uint8_t>& previousNdl,
                 const std::string& cns) {
  x.Open("sample");
  x.Attribute("time", Minutes(s.seconds));
  x.Attribute("depth", WithUnit(s.depth, 1, "m"));
  if ((s.arrived & ARRIVED_TEMPERATURE) && s.temperature) x.Attribute("temp", WithUnit(*s.temperature, 1, "C"));
  if ((s.arrived & ARRIVED_NDL) && s.ndlByte) {
    // Subsurface keeps a value until a sample changes it: a limit replaced by a time to surface
    // (or the other way round) is ended with a zero.
    const bool wasNdl = previousNdl && StreamEvent::NdlFromByte(*previousNdl);
    const bool wasTts = previousNdl && StreamEvent::TtsFromByte(*previousNdl);
    if (const auto ndl = s.NdlMinutes()) {
      x.Attribute("ndl", Minutes(*ndl * 60LL));
      if (wasTts) x.Attribute("tts", Minutes(0));
    } else if (const auto tts = s.TtsMinutes()) {
      if (wasNdl) x.Attribute("ndl", Minutes(0));
      x.Attribute("tts", Minutes(*tts * 60LL));
    }
    previousNdl = s.ndlByte;
  }
  if ((s.arrived & ARRIVED_CEILING) && s.ceiling) {
    x.Attribute("in_deco", *s.ceiling > 0 ? 1LL : 0LL);
    x.Attribute("stopdepth", WithUnit(*s.ceiling, 1, "m"));
  }
  if ((s.arrived & ARRIVED_SET_POINT) && s.setPoint) x.Attribute("po2", WithUnit(*s.setPoint / 100.0, 2, "bar"));
  if ((s.arrived & ARRIVED_CELLS) && s.cells) {
    static constexpr std::string_view kSensors[3] = {"sensor1", "sensor2", "sensor3"};
    for (std::size_t c = 0; c < 3; ++c) {
      const std::uint8_t reading = (*s.cells)[c];
      if (CellIsOn(reading)) {
        x.Attribute(kSensors[c], WithUnit(reading / 100.0, 2, "bar"));
      } else {
        x.Attribute(kSensors[c], kDeadCellReading);
      }
    }
  }
  if (!cns.empty()) x.Attribute("cns", cns);
  x.Close();
}

void WriteDive(XmlWriter& x, const DiveRef& ref, const DiveCells& cells) {
  const DiveRecord& dive = ref.Record();
  const DiveOverview overview = OverviewOf(ref);
  std::uint8_t startMode = MODE_OPEN_CIRCUIT;
  const std::vector<Event> events = CollectEvents(ref, startMode);

  const auto diveElement = x.Scoped("dive");
  if (dive.DiveNumber() > 0) x.Attribute("number", static_cast<long long>(dive.DiveNumber()));
  const CalendarDateTime when = DeviceTimeToCalendar(dive.StartTime());
  x.Attribute("date", FormatInteger(when.year) + "-" + TwoDigits(when.month) + "-" + TwoDigits(when.day));
  x.Attribute("time", TwoDigits(when.hour) + ":" + TwoDigits(when.minute) + ":" + TwoDigits(when.second));
  x.Attribute("duration", Minutes(DiveSeconds(dive, overview)));
  if (const std::string notes = JoinNotes(DiveNotes(dive, overview), CellNotes(cells)); !notes.empty()) {
    x.Leaf("notes", notes);
  }

  for (const GasUse& use : overview.gases) {
    x.Open("cylinder");
    x.Attribute("o2", Percent(use.gas.oxygen));
    if (use.gas.helium > 0) x.Attribute("he", Percent(use.gas.helium));
    if (overview.closedCircuit) x.Attribute("use", use.mode == MODE_CLOSED_CIRCUIT ? "diluent" : "OC-gas");
    x.Close();
  }

  const auto computer = x.Scoped("divecomputer");
  x.Attribute("model", kDeviceModel);
  if (startMode == MODE_CLOSED_CIRCUIT) {
    x.Attribute("dctype", "CCR");
    x.Attribute("no_o2sensors", 3LL);
  }
  x.Open("depth");
  x.Attribute("max", WithUnit(dive.MaxDepth(), 1, "m"));
  x.Attribute("mean", WithUnit(dive.AvgDepthDm() / 10.0, 1, "m"));
  x.Close();
  x.Open("temperature");
  x.Attribute("water", WithUnit(dive.Temperature(), 1, "C"));
  x.Close();
  if (Writable(dive.AirPressure())) {
    x.Open("surface");
    x.Attribute("pressure", WithUnit(dive.AirPressure(), 3, "bar"));
    x.Close();
  }
  if (!overview.gradientFactors.empty()) {
    std::string model;
    for (const auto& gf : overview.gradientFactors) {
      model += model.empty() ? "GF " : ", ";
      model += FormatInteger(gf[0]) + "/" + FormatInteger(gf[1]);
    }
    x.Open("extradata");
    x.Attribute("key", "Deco model");
    x.Attribute("value", model);
    x.Close();
  }
  x.Open("extradata");
  x.Attribute("key", "Generator");
  x.Attribute("value", std::string(kGeneratorName) + " " + std::string(kGeneratorVersion));
  x.Close();
  for (const Event& e : events) WriteEvent(x, e, overview);
  // Subsurface reads a sample's CNS as a whole percent up to 65535, 0 being none.
  const double cnsPercent = dive.CnsPercent();
  const bool cnsFits = Writable(cnsPercent) && std::llround(cnsPercent) > 0 && std::llround(cnsPercent) <= 65535;
  const std::string cns = cnsFits ? WholePercent(cnsPercent) : "";
  std::optional<std::uint8_t> previousNdl;
  const std::string none;
  ForEachSample(
      ref.Image(), dive,
      [&](const ProfileSample& s) { WriteSample(x, s, previousNdl, s.number == overview.samples ? cns : none); },
      TrailingTags::JoinLast);
}

}  // namespace

void WriteSubsurfaceDocument(XmlWriter& x, std::span<const DiveRef> dives) {
  const auto divelog = x.Scoped("divelog");
  x.Attribute("program", "subsurface");
  x.Attribute("version", 3LL);
  const auto list = x.Scoped("dives");
  const std::vector<DiveCells> cells = AnalyseCellsInLogbooks(dives);
  for (std::size_t i = 0; i < dives.size(); ++i) WriteDive(x, dives[i], cells[i]);
}

}  // namespace rq9
