#include "analysis/DiveMoments.h"

#include <algorithm>

#include "logbook/EventNames.h"
#include "logbook/SampleWalk.h"
#include "tables/NumberFormat.h"

namespace rq9 {

namespace {

constexpr std::size_t kMaxAlertsListed = 8;

std::string Bar(int hundredths, std::string_view sep) { return FormatGeneral(hundredths * 0.01, sep); }

std::string ModeText(int mode) {
  const char* name = DiveModeName(std::uint8_t(mode));
  return name ? std::string(name) : "mode " + std::to_string(mode);
}

std::string GasText(int oxygen, int helium) {
  return "O2 " + std::to_string(oxygen) + "% He " + std::to_string(helium) + "%";
}

}  // namespace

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
        const std::int32_t time = std::int32_t(s.number) - 1;
        if (s.gasSwitch) {
          if (oxygen >= 0 && (oxygen != s.gasSwitch->oxygen || helium != s.gasSwitch->helium)) {
            events_.push_back({time, DiveEvent::Kind::Gas, "gas " + GasText(s.gasSwitch->oxygen, s.gasSwitch->helium)});
          }
          helium = s.gasSwitch->helium;
          oxygen = s.gasSwitch->oxygen;
        }
        if (s.modeChanged) events_.push_back({time, DiveEvent::Kind::Mode, ModeText(*s.mode)});
        for (const std::uint8_t code : s.alerts) {
          alert = code;
          alertTime = time;
          events_.push_back({time, DiveEvent::Kind::Alert, std::string("alert ") + AlertName(code)});
        }
        if (s.afterLast) return;
        DiveMoment& m = moments_.emplace_back();
        m.depth = s.depth;
        if (s.ceiling) m.ceiling = *s.ceiling;
        if (s.temperature) m.temperature = *s.temperature;
        if (s.setPoint) m.setPoint = *s.setPoint;
        if (s.cells) std::copy(s.cells->begin(), s.cells->end(), m.cells);
        if (s.ndlByte) m.ndl = *s.ndlByte;
        m.oxygen = oxygen;
        m.helium = helium;
        if (s.mode) m.mode = *s.mode;
        m.alert = alert;
        m.alertTime = alertTime;
      },
      TrailingTags::Apart);
}

const DiveMoment& DiveMoments::At(std::int32_t time) const {
  return moments_[std::size_t(std::clamp<std::int32_t>(time, 0, Count() - 1))];
}

std::string MomentText(const DiveMoment& m, std::int32_t time, std::string_view sep, std::string_view cellVerdicts) {
  std::string text = SampleTimeText(time) + "  depth " + std::to_string(m.depth) + " m";
  if (m.ceiling >= 0) text += "  ceiling " + std::to_string(m.ceiling) + " m";
  if (m.temperature >= 0) text += "  temp " + std::to_string(m.temperature) + " \u00B0C";
  if (m.setPoint >= 0) text += "  SP " + Bar(m.setPoint, sep);
  if (m.cells[0] >= 0) {
    text += "  cells";
    for (const std::int16_t c : m.cells) {
      text += CellIsOn(static_cast<std::uint8_t>(c)) ? " " + Bar(c, sep) : std::string(" off");
    }
  }
  if (!cellVerdicts.empty()) {
    text += "  ";
    text += cellVerdicts;
  }
  if (m.ndl >= 0) {
    const auto byte = static_cast<std::uint8_t>(m.ndl);
    if (const auto tts = StreamEvent::TtsFromByte(byte)) {
      text += "  TTS " + std::to_string(*tts) + " min";
    } else {
      text += "  NDL " + std::to_string(*StreamEvent::NdlFromByte(byte)) + " min";
    }
  }
  if (m.oxygen >= 0) text += "  " + GasText(m.oxygen, m.helium);
  if (m.mode >= 0) text += "  " + ModeText(m.mode);
  if (m.alert >= 0 && time >= m.alertTime && time - m.alertTime < ALERT_SHOWN_SAMPLES) {
    text += std::string("  alert ") + AlertName(std::uint8_t(m.alert));
  }
  return text;
}

std::vector<std::string> ProfileSummary(const DiveMoments& moments, std::string_view sep) {
  std::vector<std::string> lines;
  if (moments.Count() == 0) return lines;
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
    if (m.ceiling > deepestCeiling) {
      deepestCeiling = m.ceiling;
      deepestAt = t;
    }
    if (m.ceiling > 0) ++decoSamples;
    if (m.setPoint >= 0 && std::find(setPoints.begin(), setPoints.end(), m.setPoint) == setPoints.end()) {
      setPoints.push_back(m.setPoint);
    }
    const std::pair<int, int> gas(m.oxygen, m.helium);
    if (m.oxygen >= 0 && std::find(gases.begin(), gases.end(), gas) == gases.end()) gases.push_back(gas);
    const std::pair<int, std::int32_t> alert(m.alert, m.alertTime);
    if (m.alert >= 0 && (alerts.empty() || alerts.back() != alert)) alerts.push_back(alert);
  }
  if (highTemp >= 0) {
    lines.push_back("Temperature " + std::to_string(lowTemp) + " to " + std::to_string(highTemp) + " \u00B0C");
  }
  if (deepestCeiling > 0) {
    lines.push_back("Deepest ceiling " + std::to_string(deepestCeiling) + " m at " + SampleTimeText(deepestAt) +
                    ", a ceiling for " + SampleTimeText(decoSamples));
  } else {
    lines.push_back("No deco ceiling");
  }
  if (!setPoints.empty()) {
    std::string line = "Set points";
    for (std::size_t i = 0; i < setPoints.size(); ++i) line += (i ? ", " : " ") + Bar(setPoints[i], sep);
    lines.push_back(line);
  }
  if (!gases.empty()) {
    std::string line = "Gases";
    for (std::size_t i = 0; i < gases.size(); ++i) line += (i ? ", " : " ") + GasText(gases[i].first, gases[i].second);
    lines.push_back(line);
  }
  if (!alerts.empty()) {
    std::string line = "Alerts";
    for (std::size_t i = 0; i < alerts.size() && i < kMaxAlertsListed; ++i) {
      line += (i ? ", " : " ") + std::string(AlertName(std::uint8_t(alerts[i].first))) + " at " +
              SampleTimeText(alerts[i].second);
    }
    if (alerts.size() > kMaxAlertsListed) line += " and " + std::to_string(alerts.size() - kMaxAlertsListed) + " more";
    lines.push_back(line);
  } else {
    lines.push_back("No alerts");
  }
  return lines;
}

}  // namespace rq9
