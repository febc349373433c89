// What is in force at each moment of a dive, as ForEachSample (logbook/SampleWalk.h) gives it
// to the exports: the depth sample and the last value of every tag before it, an NDL from the
// sample it was computed for. Built once per selected dive by one stream walk, so that the
// graph's read-out finds the values under the mouse by an index instead of a walk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/LogbookImage.h"
#include "tables/NumberFormat.h"

namespace rq9 {

// The values in force at one depth sample. -1 marks a value no tag has given yet.
struct DiveMoment {
  std::int16_t depth = 0;                // metres
  std::int16_t ceiling = -1;             // metres
  std::int16_t temperature = -1;         // degrees Celsius
  std::int16_t setPoint = -1;            // 0.01 bar
  std::int16_t cells[3] = {-1, -1, -1};  // 0.01 bar; CELL_OFF and more: the cell is off
  std::int16_t ndl = -1;       // the NDL tag's byte: up to NDL_OFFSET time to surface, above it NDL + NDL_OFFSET
  std::int16_t oxygen = -1;    // percent of the breathing gas
  std::int16_t helium = -1;    // percent
  std::int16_t mode = -1;      // dive-mode code
  std::int16_t alert = -1;     // code of the last alert
  std::int32_t alertTime = 0;  // sample time of that alert
};

// A change worth a mark on the graph: an alert, a switch to another gas or another dive mode.
struct DiveEvent {
  enum class Kind { Alert, Gas, Mode };
  std::int32_t time = 0;  // the sample time it counts from
  Kind kind = Kind::Alert;
  std::string name;         // "alert PO2!", "gas O2 50% He 0%", "OC mode" (EventText in English)
  std::int16_t code = 0;    // the alert's code, the dive mode's code or the gas's oxygen percent
  std::int16_t helium = 0;  // the gas's helium percent
};

// The words of the graph's read-out and of its markers' names, English unless the window hands
// in its language's: "depth 21 m", "TTS 14 min", "CCR mode", "alert PO2!". Gases keep their
// chemical symbols ("O2 18% He 45%") and alerts the device's own names ("PO2!").
struct MomentWords {
  std::string depth = "depth";
  std::string ceiling = "ceiling";
  std::string temperature = "temp";
  std::string setPoint = "SP";
  std::string cells = "cells";
  std::string off = "off";  // a cell that is off
  std::string ndl = "NDL";
  std::string tts = "TTS";
  std::string minutes = "min";
  std::string metres = "m";
  std::string alert = "alert";
  std::string gas = "gas";
  std::string openCircuit = "OC mode";
  std::string closedCircuit = "CCR mode";
  std::string gauge = "Gauge";
  std::string otherMode = "mode %1";  // a mode without a name, %1 its code
};

// The event's name in these words: "alert PO2!", "gas O2 50% He 0%", "OC mode".
std::string EventText(const DiveEvent& event, const MomentWords& words = {});

class DiveMoments {
 public:
  // Walks the dive's stream once. Time k is the k-th depth sample (from 0), as on the graph;
  // a tag counts from the first depth sample after it, the NDL/TTS value from the one before it. Tags
  // after the last depth sample have no moment; their events count from the time past it.
  void Build(const std::uint8_t* image, const DiveRecord& dive);
  void Clear() {
    moments_.clear();
    events_.clear();
  }

  std::int32_t Count() const { return std::int32_t(moments_.size()); }
  // The moment at a sample time, held inside 0 .. Count() - 1. Count() must not be 0.
  const DiveMoment& At(std::int32_t time) const;
  // Every alert, and every gas or dive mode that differs from the one in force before it (the
  // first of each is no change), in stream order.
  const std::vector<DiveEvent>& Events() const { return events_; }

 private:
  void AddEvent(std::int32_t time, DiveEvent::Kind kind, int code, int helium = 0);

  std::vector<DiveMoment> moments_;
  std::vector<DiveEvent> events_;
};

// An alert stays in the read-out for this many samples (one minute) after it is raised.
inline constexpr std::int32_t ALERT_SHOWN_SAMPLES = 6;

// The read-out of one moment: "62'10''  depth 21 m  ceiling 9 m  temp 11 °C  SP 1.3  cells 1.28
// 1.31 off  TTS 14 min  O2 18% He 45%  CCR mode  alert PO2!". Values no tag has given yet are
// left out. cellVerdicts, the dive's verdicts on its cells that are not ok ("cell 3 off",
// analysis/LogbookCells.h), follow the readings when not empty.
// The words are English unless the window hands in its language's.
std::string MomentText(const DiveMoment& m, std::int32_t time, std::string_view decimalSeparator,
                       std::string_view cellVerdicts = {}, const MomentWords& words = {});

// The printed summary's lines as patterns (analysis/WordPattern.h), English unless the window
// hands in its language's.
struct SummaryWords {
  std::string temperatures = "Temperature %1 to %2 \u00B0C";                    // lowest, highest
  std::string deepestCeiling = "Deepest ceiling %1 m at %2, a ceiling for %3";  // metres, when, how long
  std::string noCeiling = "No deco ceiling";
  std::string setPoints = "Set points %1";  // the list, joined by ", "
  std::string gases = "Gases %1";
  std::string alerts = "Alerts %1";
  std::string alertAt = "%1 at %2";         // the alert's name, its time
  std::string moreAlerts = " and %1 more";  // after the alerts listed
  std::string noAlerts = "No alerts";
};

// A few lines that sum up the dive's samples for a printed page: temperatures, the deepest
// ceiling, set points and gases used, alerts with their times.
std::vector<std::string> ProfileSummary(const DiveMoments& moments, std::string_view decimalSeparator,
                                        const SummaryWords& words = {});

}  // namespace rq9
