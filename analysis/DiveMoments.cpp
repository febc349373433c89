/*
 * Turns a dive's stream into an array of moments indexed by sample time, plus a list of events,
 * and words both for display. Build makes the one walk; At, MomentText and ProfileSummary then
 * work from the stored moments alone. Gas and alert are carried from sample to sample in Build's
 * own variables, while the other values come from the walk as they stand at each sample. A value
 * of -1 means "not given yet" throughout, and the text functions leave such values out.
 */
#include "analysis/DiveMoments.h"

#include <algorithm>

#include "analysis/DiveOverview.h"
#include "logbook/EventNames.h"
#include "logbook/SampleWalk.h"
#include "analysis/WordPattern.h"
#include "tables/NumberFormat.h"

namespace rq9 {

namespace {

constexpr std::size_t kMaxAlertsListed = 8;

std::string Bar(int hundredths, std::string_view sep) { return FormatGeneral(hundredths * 0.01, sep); }

std::string ModeText(int mode, const MomentWords& w) {
  switch (mode) {
    case MODE_OPEN_CIRCUIT:
      return w.openCircuit;
    case MODE_CLOSED_CIRCUIT:
      return w.closedCircuit;
    case MODE_GAUGE:
      return w.gauge;
    default:
      return FillIn(w.otherMode, {std::to_string(mode)});
  }
}

std::string GasText(int oxygen, int helium) {
  return "O2 " + std::to_string(oxygen) + "% He " + std::to_string(helium) + "%";
}

}  // namespace

std::string EventText(const DiveEvent& e, const MomentWords& w) {
  switch (e.kind) {
    case DiveEvent::Kind::Alert:
      return w.alert + " " + AlertName(std::uint8_t(e.code));
    case DiveEvent::Kind::Gas:
      return w.gas + " " + GasText(e.code, e.helium);
    case DiveEvent::Kind::Mode:
      return ModeText(e.code, w);
  }
  return std::string();
}

void DiveMoments::AddEvent(std::int32_t time, DiveEvent::Kind kind, int code, int helium) {
  DiveEvent& e = events_.emplace_back();
  e.time = time;
  e.kind = kind;
  e.code = std::int16_t(code);
  e.helium = std::int16_t(helium);
  // Named last, because EventText reads the kind, code and helium set above. The stored name uses
  // the default English words; another language needs a fresh EventText call.
  e.name = EventText(e);
}

void DiveMoments::Build(const std::uint8_t* image, const DiveRecord& dive) {
  Clear();
  // The exports' walk of the values in force, so that the read-out, the graph's markers and the
  // printed summary give each value to the sample the profile table and the exports give it
  // to. The tags after the last depth sample still make events, at the time past the last
  // moment.
  std::int16_t oxygen = -1, helium = -1, alert = -1;
  std::int32_t alertTime = 0;
  ForEachSample(
      image, dive,
      [&](const ProfileSample& s) {
        // Sample numbers start at 1 and times at 0, so the time is also the index of the moment
        // added below.
        const std::int32_t time = std::int32_t(s.number) - 1;
        if (s.gasSwitch) {
          // Compared before the new gas is stored. The first gas finds oxygen at -1 and makes no
          // event, and neither does a tag that repeats the gas in force; a change of helium alone
          // does.
          if (oxygen >= 0 && (oxygen != s.gasSwitch->oxygen || helium != s.gasSwitch->helium)) {
            AddEvent(time, DiveEvent::Kind::Gas, s.gasSwitch->oxygen, s.gasSwitch->helium);
          }
          helium = s.gasSwitch->helium;
          oxygen = s.gasSwitch->oxygen;
        }
        if (s.modeChanged) AddEvent(time, DiveEvent::Kind::Mode, *s.mode);
        // Each alert makes its own event, even when the code repeats. Where several arrive at one
        // sample, the last is the one the moment keeps.
        for (const std::uint8_t code : s.alerts) {
          alert = code;
          alertTime = time;
          AddEvent(time, DiveEvent::Kind::Alert, code);
        }
        // Tags after the last depth sample have made their events by now, but must not add a
        // moment: Count() would then exceed the number of depth samples.
        if (s.afterLast) return;
        DiveMoment& m = moments_.emplace_back();
        m.depth = s.depth;
        // Fields are set only when a value exists, so -1 survives as "not given" and stays
        // distinct from a real 0, such as a ceiling of 0 m.
        if (s.ceiling) m.ceiling = *s.ceiling;
        if (s.temperature) m.temperature = *s.temperature;
        if (s.setPoint) m.setPoint = *s.setPoint;
        if (s.cells) std::copy(s.cells->begin(), s.cells->end(), m.cells);
        if (s.ndlByte) m.ndl = *s.ndlByte;
        // Taken from the carried variables, since gasSwitch tells of a switch at this sample and
        // not of the gas in force.
        m.oxygen = oxygen;
        m.helium = helium;
        if (s.mode) m.mode = *s.mode;
        m.alert = alert;
        m.alertTime = alertTime;
      },
      TrailingTags::Apart);
}

const DiveMoment& DiveMoments::At(std::int32_t time) const {
  // With 100 moments, time -5 gives the first and 250 the last. An empty list would make the upper
  // bound -1, below the lower one, which std::clamp does not allow.
  return moments_[std::size_t(std::clamp<std::int32_t>(time, 0, Count() - 1))];
}

std::string MomentText(const DiveMoment& m, std::int32_t time, std::string_view sep, std::string_view cellVerdicts,
                       const MomentWords& w) {
  const auto value = [](const std::string& word, const std::string& number, const std::string& unit) {
    return "  " + word + " " + number + " " + unit;
  };
  std::string text = SampleTimeText(time) + value(w.depth, std::to_string(m.depth), w.metres);
  if (m.ceiling >= 0) text += value(w.ceiling, std::to_string(m.ceiling), w.metres);
  if (m.temperature >= 0) text += value(w.temperature, std::to_string(m.temperature), "\u00B0C");
  if (m.setPoint >= 0) text += "  " + w.setPoint + " " + Bar(m.setPoint, sep);
  // Build fills the three readings together, so the first one tells whether there are any.
  if (m.cells[0] >= 0) {
    text += "  " + w.cells;
    for (const std::int16_t c : m.cells) {
      text += " " + (CellIsOn(static_cast<std::uint8_t>(c)) ? Bar(c, sep) : w.off);
    }
  }
  if (!cellVerdicts.empty()) {
    text += "  ";
    text += cellVerdicts;
  }
  if (m.ndl >= 0) {
    const auto byte = static_cast<std::uint8_t>(m.ndl);
    // One byte carries either the time to surface or the no-decompression limit, so the second is
    // read only when the first gives nothing.
    if (const auto tts = StreamEvent::TtsFromByte(byte)) {
      text += value(w.tts, std::to_string(*tts), w.minutes);
    } else {
      text += value(w.ndl, std::to_string(*StreamEvent::NdlFromByte(byte)), w.minutes);
    }
  }
  if (m.oxygen >= 0) text += "  " + GasText(m.oxygen, m.helium);
  if (m.mode >= 0) text += "  " + ModeText(m.mode, w);
  // An alert raised at time 40 shows from 40 to 45. The moment itself keeps the last alert to the
  // end of the dive, so the age has to be tested here.
  if (m.alert >= 0 && time >= m.alertTime && time - m.alertTime < ALERT_SHOWN_SAMPLES) {
    text += "  " + w.alert + " " + AlertName(std::uint8_t(m.alert));
  }
  return text;
}

std::vector<std::string> ProfileSummary(const DiveMoments& moments, std::string_view sep, const SummaryWords& w) {
  std::vector<std::string> lines;
  if (moments.Count() == 0) return lines;
  // The starting values lie outside the readings: highTemp still at -1 after the loop means there
  // was no temperature, and lowTemp is used only when there was one.
  int lowTemp = 1000, highTemp = -1, deepestCeiling = 0;
  std::int32_t deepestAt = 0, decoSamples = 0;
  std::vector<int> setPoints;
  std::vector<std::pair<int, int>> gases;
  std::vector<std::pair<int, std::int32_t>> alerts;
  for (std::int32_t t = 0; t < moments.Count(); ++t) {
    const DiveMoment& m = moments.At(t);
    if (m.temperature >= 0) {
      lowTemp = std::min<int>(lowTemp, m.temperature);
      highTemp = std::max<int>(highTemp, m.temperature);
    }
    // Strictly deeper, so the time is that of the first arrival: ceilings of 3, 9, 9, 6 give 9 m
    // at time 1.
    if (m.ceiling > deepestCeiling) {
      deepestCeiling = m.ceiling;
      deepestAt = t;
    }
    if (m.ceiling > 0) ++decoSamples;
    if (m.setPoint >= 0 && std::find(setPoints.begin(), setPoints.end(), m.setPoint) == setPoints.end()) {
      setPoints.push_back(m.setPoint);
    }
    // Oxygen and helium are compared together, so 18/45 and 18/35 are two gases. Gases and set
    // points are listed in order of first use, without repeats.
    const std::pair<int, int> gas(m.oxygen, m.helium);
    if (m.oxygen >= 0 && std::find(gases.begin(), gases.end(), gas) == gases.end()) gases.push_back(gas);
    const std::pair<int, std::int32_t> alert(m.alert, m.alertTime);
    // A moment repeats its alert until the next one, so comparing code and time with the last
    // entry lists it once; the same code raised again later is a new entry.
    if (m.alert >= 0 && (alerts.empty() || alerts.back() != alert)) alerts.push_back(alert);
  }
  if (highTemp >= 0) lines.push_back(FillIn(w.temperatures, {std::to_string(lowTemp), std::to_string(highTemp)}));
  if (deepestCeiling > 0) {
    // decoSamples is a count of samples, but it has the same unit as a sample time and can be
    // formatted as one. It covers all samples with a ceiling, not just one unbroken stretch.
    lines.push_back(FillIn(w.deepestCeiling,
                           {std::to_string(deepestCeiling), SampleTimeText(deepestAt), SampleTimeText(decoSamples)}));
  } else {
    lines.push_back(w.noCeiling);
  }
  if (!setPoints.empty()) {
    std::string list;
    for (std::size_t i = 0; i < setPoints.size(); ++i) list += (i ? ", " : "") + Bar(setPoints[i], sep);
    lines.push_back(FillIn(w.setPoints, {list}));
  }
  if (!gases.empty()) {
    std::string list;
    for (std::size_t i = 0; i < gases.size(); ++i) list += (i ? ", " : "") + GasText(gases[i].first, gases[i].second);
    lines.push_back(FillIn(w.gases, {list}));
  }
  if (!alerts.empty()) {
    std::string list;
    for (std::size_t i = 0; i < alerts.size() && i < kMaxAlertsListed; ++i) {
      list += (i ? ", " : "") +
              FillIn(w.alertAt, {AlertName(std::uint8_t(alerts[i].first)), SampleTimeText(alerts[i].second)});
    }
    // With 11 alerts, 8 are listed and the pattern adds the remaining 3.
    if (alerts.size() > kMaxAlertsListed)
      list += FillIn(w.moreAlerts, {std::to_string(alerts.size() - kMaxAlertsListed)});
    lines.push_back(FillIn(w.alerts, {list}));
  } else {
    lines.push_back(w.noAlerts);
  }
  return lines;
}

}  // namespace rq9
