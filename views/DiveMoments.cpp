#include "views/DiveMoments.h"

#include <algorithm>

#include "logbook/EventNames.h"
#include "logbook/ProfileStream.h"
#include "views/NumberFormat.h"

namespace rq9 {

namespace {

constexpr int kOffReading = 250;
constexpr int kNdlOffset = 240;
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
  DiveMoment now;
  std::int32_t time = 0;
  ProfileWalker walker(image, dive);
  StreamElement e;
  while (walker.Next(e)) {
    if (e.IsDepth()) {
      now.depth = e.code;
      moments_.push_back(now);
      ++time;
    } else if (e.IsTag(TAG_TEMP)) {
      now.temperature = e.d1;
    } else if (e.IsTag(TAG_SP)) {
      now.setPoint = e.d1;
    } else if (e.IsTag(TAG_CEILING)) {
      now.ceiling = e.d1;
    } else if (e.IsTag(TAG_CELLS)) {
      now.cells[0] = e.d1;
      now.cells[1] = e.d2;
      now.cells[2] = e.d3;
    } else if (e.IsTag(TAG_NDL)) {
      now.ndl = e.d1;
    } else if (e.IsTag(TAG_GAS)) {
      if (now.oxygen >= 0 && (now.oxygen != e.d3 || now.helium != e.d1)) {
        events_.push_back({time, DiveEvent::Kind::Gas, "gas " + GasText(e.d3, e.d1)});
      }
      now.helium = e.d1;
      now.oxygen = e.d3;
    } else if (e.IsTag(TAG_DIVEMODE)) {
      if (now.mode >= 0 && now.mode != e.d1) events_.push_back({time, DiveEvent::Kind::Mode, ModeText(e.d1)});
      now.mode = e.d1;
    } else if (e.IsTag(TAG_ALERT)) {
      now.alert = e.d1;
      now.alertTime = time;
      events_.push_back({time, DiveEvent::Kind::Alert, std::string("alert ") + AlertName(e.d1)});
    }
  }
}

const DiveMoment& DiveMoments::At(std::int32_t time) const {
  return moments_[std::size_t(std::clamp<std::int32_t>(time, 0, Count() - 1))];
}

std::string SampleTimeText(std::int32_t time) {
  const long long seconds = static_cast<long long>(time) * 10;
  return std::to_string(seconds / 60) + "'" + std::to_string(seconds % 60) + "''";
}

std::string MomentText(const DiveMoment& m, std::int32_t time, std::string_view sep) {
  std::string text = SampleTimeText(time) + "  depth " + std::to_string(m.depth) + " m";
  if (m.ceiling >= 0) text += "  ceiling " + std::to_string(m.ceiling) + " m";
  if (m.temperature >= 0) text += "  temp " + std::to_string(m.temperature) + " \u00B0C";
  if (m.setPoint >= 0) text += "  SP " + Bar(m.setPoint, sep);
  if (m.cells[0] >= 0) {
    text += "  cells";
    for (const std::int16_t c : m.cells) text += c >= kOffReading ? std::string(" off") : " " + Bar(c, sep);
  }
  if (m.ndl >= 0) {
    text += m.ndl <= kNdlOffset ? "  TTS " + std::to_string(m.ndl) + " min"
                                : "  NDL " + std::to_string(m.ndl - kNdlOffset) + " min";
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
