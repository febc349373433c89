// How Subsurface reads the samples and events of its dive log, for the tests that check what a
// diver gets there: each sample starts as a copy of the sample before it (a value holds until a
// sample changes it); a time is "h:m:s", "m:s" or a bare number of SECONDS, whatever follows the
// numbers ("5:00 min" is five minutes, "15" fifteen seconds); a partial pressure is a decimal
// number of bar kept in whole millibar, 0 meaning "no reading"; a CNS is a whole number ("12%");
// in_deco is on only for 1. Header-only, on libxml2 (XmlCheck.h).
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "XmlCheck.h"

namespace rq9::test {

// A time field as Subsurface reads it, in seconds.
inline int SubsurfaceSeconds(const std::string& text) {
  int a = 0, b = 0, c = 0;
  switch (std::sscanf(text.c_str(), "%d:%d:%d", &a, &b, &c)) {
    case 3:
      return (a * 60 + b) * 60 + c;
    case 2:
      return a * 60 + b;
    case 1:
      return a;
    default:
      return 0;
  }
}

// A decimal number with a unit after it ("12.0 m", "1.30 bar"), in thousandths.
inline long SubsurfaceThousandths(const std::string& text) {
  return std::lround(std::strtod(text.c_str(), nullptr) * 1000.0);
}

struct SubsurfaceSample {
  int seconds = 0;
  long depthMm = 0;
  std::optional<double> temperatureC;
  long setPointMbar = 0;
  std::array<long, 3> sensorMbar{};
  int ndlSeconds = 0;
  int ttsSeconds = 0;
  bool inDeco = false;
  long stopDepthMm = 0;
  int cns = 0;
};

// The samples of a divecomputer element, each as Subsurface holds it after reading.
inline std::vector<SubsurfaceSample> ReadSubsurfaceSamples(const xmlNode* divecomputer) {
  std::vector<SubsurfaceSample> out;
  SubsurfaceSample held;
  for (const xmlNode* n : Children(divecomputer, "sample")) {
    const auto has = [&](const char* name) { return xmlHasProp(n, reinterpret_cast<const xmlChar*>(name)) != nullptr; };
    if (has("time")) held.seconds = SubsurfaceSeconds(Attr(n, "time"));
    if (has("depth")) held.depthMm = SubsurfaceThousandths(Attr(n, "depth"));
    if (has("temp")) held.temperatureC = std::strtod(Attr(n, "temp").c_str(), nullptr);
    if (has("po2")) held.setPointMbar = SubsurfaceThousandths(Attr(n, "po2"));
    static constexpr const char* kSensors[3] = {"sensor1", "sensor2", "sensor3"};
    for (std::size_t c = 0; c < 3; ++c) {
      if (has(kSensors[c])) held.sensorMbar[c] = SubsurfaceThousandths(Attr(n, kSensors[c]));
    }
    if (has("ndl")) held.ndlSeconds = SubsurfaceSeconds(Attr(n, "ndl"));
    if (has("tts")) held.ttsSeconds = SubsurfaceSeconds(Attr(n, "tts"));
    if (has("in_deco")) held.inDeco = std::atoi(Attr(n, "in_deco").c_str()) == 1;
    if (has("stopdepth")) held.stopDepthMm = SubsurfaceThousandths(Attr(n, "stopdepth"));
    if (has("cns")) held.cns = std::atoi(Attr(n, "cns").c_str());
    out.push_back(held);
  }
  return out;
}

struct SubsurfaceEvent {
  int seconds = 0;
  std::string name;
  int cylinder = -1;     // gas changes
  std::string divemode;  // mode changes
};

inline std::vector<SubsurfaceEvent> ReadSubsurfaceEvents(const xmlNode* divecomputer) {
  std::vector<SubsurfaceEvent> out;
  for (const xmlNode* n : Children(divecomputer, "event")) {
    SubsurfaceEvent e;
    e.seconds = SubsurfaceSeconds(Attr(n, "time"));
    e.name = Attr(n, "name");
    if (xmlHasProp(n, reinterpret_cast<const xmlChar*>("cylinder")))
      e.cylinder = std::atoi(Attr(n, "cylinder").c_str());
    e.divemode = Attr(n, "divemode");
    out.push_back(e);
  }
  return out;
}

}  // namespace rq9::test
