// Writes the demo logbook: a dozen closed-circuit rebreather dives as the RQ9 records them, so a
// newcomer has something to open. The output is the same on every run.
//
//   make_demo_logbook [OUT.bin]        (default: demo-logbook.bin in the current folder)
//
// Each dive is scripted as a diver would plan it (descent, bottom, stops, ascent); the writer
// turns the script into 10-second depth samples with the tags the device interleaves: set point,
// cells, temperature, ceiling, NDL/TTS, gas, gradient factors, dive mode and alerts. The record's
// dive time, maximum and average depth, temperature, CNS and warning flags are computed from the
// samples so they agree with the stream.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "ImageBuilder.h"
#include "logbook/LogbookImage.h"

namespace {

using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;

constexpr int kSampleSeconds = 10;
constexpr int kSamplesPerMinute = 60 / kSampleSeconds;

// A start time in the device's calendar (365-day years from 2010, days of the year counted from
// 1, so 1 January is day 1 and the decoded date reads as given). Not valid for 31 December.
std::uint32_t DeviceStart(int year, int month, int day, int hour, int minute) {
  static constexpr int kMonthStarts[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const std::uint32_t dayOfYear = static_cast<std::uint32_t>(kMonthStarts[month - 1] + day);
  return static_cast<std::uint32_t>(year - 2010) * 31536000u + dayOfYear * 86400u +
         static_cast<std::uint32_t>(hour * 3600 + minute * 60);
}

// Minutes of exposure that make 100 % CNS at an oxygen partial pressure (bar).
double CnsLimitMinutes(double po2) {
  static constexpr std::pair<double, double> kLimits[] = {{0.6, 720}, {0.7, 570}, {0.8, 450}, {0.9, 360},
                                                          {1.0, 300}, {1.1, 240}, {1.2, 210}, {1.3, 180},
                                                          {1.4, 150}, {1.5, 120}, {1.6, 45}};
  if (po2 < 0.55) return 0;
  double limit = kLimits[0].second;
  for (const auto& [p, minutes] : kLimits)
    if (po2 + 0.05 >= p) limit = minutes;
  return limit;
}

// No-decompression time (minutes) of a first dive at a depth, a plain table lookup.
double NdlMinutes(double depth) {
  static constexpr std::pair<double, double> kTable[] = {{12, 200}, {15, 110}, {18, 60}, {21, 42}, {24, 32},
                                                         {27, 25},  {30, 20},  {33, 16}, {36, 13}, {40, 10},
                                                         {45, 8},   {50, 6},   {240, 5}};
  for (const auto& [d, minutes] : kTable)
    if (depth <= d) return minutes;
  return 5;
}

struct Stop {
  int depth;
  int minutes;
};

// Turns a dive script into a sample stream and the record fields that summarise it.
class DiveWriter {
 public:
  struct Setup {
    std::uint32_t seed = 1;
    int heliumPct = 0;
    int oxygenPct = 21;  // diluent
    int gfLow = 30;
    int gfHigh = 85;
    int surfaceTemp = 18;
    int bottomTemp = 12;
    int thermocline = 15;  // depth (m) below which the water has the bottom temperature
  };

  explicit DiveWriter(const Setup& s) : s_(s), rng_(s.seed), temp_(s.surfaceTemp) {
    Tag(rq9::TAG_DIVEMODE, 2);
    Tag4(rq9::TAG_GAS, static_cast<std::uint8_t>(s.heliumPct), static_cast<std::uint8_t>(s.oxygenPct));
    Tag4(rq9::TAG_GF, static_cast<std::uint8_t>(s.gfLow), static_cast<std::uint8_t>(s.gfHigh));
    Tag(rq9::TAG_SP, static_cast<std::uint8_t>(setPoint_));
    Tag(rq9::TAG_TEMP, static_cast<std::uint8_t>(temp_));
    minTemp_ = temp_;
    po2_ = setPoint_ / 100.0;
    EmitCells();
  }

  // The stops the dive will need; the ceiling builds up during the bottom phase.
  void PlanStops(std::vector<Stop> stops) { stops_ = std::move(stops); }

  void SetPoint(int centibar) {
    setPoint_ = centibar;
    Tag(rq9::TAG_SP, static_cast<std::uint8_t>(centibar));
  }

  // Switches to open circuit on a bail-out gas.
  void BailOut(int heliumPct, int oxygenPct) {
    openCircuit_ = true;
    Tag(rq9::TAG_DIVEMODE, 1);
    SwitchGas(heliumPct, oxygenPct);
  }
  void SwitchGas(int heliumPct, int oxygenPct) {
    ocOxygen_ = oxygenPct / 100.0;
    Tag4(rq9::TAG_GAS, static_cast<std::uint8_t>(heliumPct), static_cast<std::uint8_t>(oxygenPct));
  }

  // From the next sample on, this cell reads off (250 and more).
  void FailCell(int cell) { cellFailed_[cell] = true; }
  // This cell reads low by this fraction (a cell at the end of its life).
  void WeakCell(int cell, double fraction) { cellWeak_[cell] = fraction; }

  void Alert(std::uint8_t code) {
    Tag(rq9::TAG_ALERT, code);
    for (std::uint8_t bit = 1; bit <= rq9::WARN_CNS; bit = static_cast<std::uint8_t>(bit << 1))
      if (code == bit) flags_ |= bit;
  }

  // Moves to a depth at a rate in metres per minute.
  void MoveTo(double target, double metresPerMinute) {
    const double step = metresPerMinute / kSamplesPerMinute;
    while (std::abs(depth_ - target) > 1e-9) {
      depth_ = depth_ < target ? std::min(target, depth_ + step) : std::max(target, depth_ - step);
      Sample();
    }
  }

  // Stays between two depths for a number of minutes, drifting as a diver does. The planned
  // ceiling builds up over the second half of the bottom time.
  void Bottom(int minutes, double shallow, double deep) {
    const int samples = minutes * kSamplesPerMinute;
    const int firstStop = stops_.empty() ? 0 : stops_.front().depth;
    for (int i = 0; i < samples; ++i) {
      const int drift = static_cast<int>(rng_() % 5) - 2;
      depth_ = std::clamp(depth_ + drift * 0.5, shallow, deep);
      if (firstStop > 0 && i >= samples / 2) {
        // Ceiling levels 3, 6, ... up to the first stop, evenly over the second half.
        const int levels = firstStop / 3;
        const int level = 1 + (i - samples / 2) * levels / (samples - samples / 2);
        SetCeiling(std::max(ceiling_, std::min(firstStop, 3 * level)));
      }
      Sample();
    }
  }

  // Ascends to each planned stop in turn, waits there, and steps the ceiling up after each one.
  void DoStops(double metresPerMinute) {
    for (std::size_t i = 0; i < stops_.size(); ++i) {
      MoveTo(stops_[i].depth, metresPerMinute);
      SetCeiling(stops_[i].depth);
      stopIndex_ = i;
      for (int k = 0; k < stops_[i].minutes * kSamplesPerMinute; ++k) {
        stopElapsedMin_ = k / kSamplesPerMinute;
        Sample();
      }
      stopElapsedMin_ = 0;
      stopIndex_ = i + 1;
      SetCeiling(i + 1 < stops_.size() ? stops_[i + 1].depth : 0);
    }
    stops_.clear();
    stopIndex_ = 0;
  }

  void Surface(double metresPerMinute) { MoveTo(1, metresPerMinute); }

  void Finish(DiveSpec& d) const {
    d.stream = stream_;
    d.diveTimeMin = (samples_ * kSampleSeconds + 30) / 60;
    d.maxDepth = static_cast<std::uint8_t>(maxDepth_);
    d.avgDepthDm = static_cast<std::uint16_t>(std::lround(depthSum_ * 10.0 / samples_));
    d.temperature = static_cast<std::uint32_t>(minTemp_);
    d.cnsPercent = static_cast<float>(std::round(cns_ * 10) / 10);
    d.warningFlags = flags_;
  }

 private:
  void Tag(std::uint8_t tag, std::uint8_t d1) { stream_.insert(stream_.end(), {tag, d1}); }
  void Tag4(std::uint8_t tag, std::uint8_t d1, std::uint8_t d3) { stream_.insert(stream_.end(), {tag, d1, 0, d3}); }

  void SetCeiling(int metres) {
    if (metres == ceiling_) return;
    ceiling_ = metres;
    Tag(rq9::TAG_CEILING, static_cast<std::uint8_t>(metres));
  }

  int RemainingStopMinutes(std::size_t from) const {
    int total = 0;
    for (std::size_t i = from; i < stops_.size(); ++i) total += stops_[i].minutes;
    return total;
  }

  void Sample() {
    const int metres = static_cast<int>(std::lround(depth_));
    stream_.push_back(static_cast<std::uint8_t>(metres));
    ++samples_;
    depthSum_ += metres;
    maxDepth_ = std::max(maxDepth_, metres);

    // Oxygen: the loop follows the set point; on open circuit it is the gas at this depth.
    const double ambient = 1.0 + depth_ / 10.0;
    const double target = openCircuit_ ? ocOxygen_ * ambient : std::min(setPoint_ / 100.0, ambient * 0.95);
    po2_ += (target - po2_) * 0.5;
    cns_ += CnsLimitMinutes(po2_) > 0 ? 100.0 / kSamplesPerMinute / CnsLimitMinutes(po2_) : 0;
    if (cns_ >= 100 && !cnsAlerted_) {
      cnsAlerted_ = true;
      Alert(16);
    }

    // Water temperature, followed by the sensor at one degree a minute at most.
    if (samples_ % kSamplesPerMinute == 0) {
      const double f = std::min(1.0, depth_ / s_.thermocline);
      const int water = static_cast<int>(std::lround(s_.surfaceTemp + (s_.bottomTemp - s_.surfaceTemp) * f));
      if (water != temp_) {
        temp_ += water > temp_ ? 1 : -1;
        minTemp_ = std::min(minTemp_, temp_);
        Tag(rq9::TAG_TEMP, static_cast<std::uint8_t>(temp_));
      }
    }

    if (samples_ % kSamplesPerMinute == 3) {
      EmitCells();
      if (depth_ > 9) nitrogen_ += 1.0 / NdlMinutes(depth_);
      if (ceiling_ > 0) {
        // In deco: time to surface, the stops still to do plus the ascent.
        const int ascent = static_cast<int>(std::ceil(depth_ / 9.0));
        const int stopsLeft = RemainingStopMinutes(stopIndex_) - stopElapsedMin_;
        Tag(rq9::TAG_NDL, static_cast<std::uint8_t>(std::clamp(stopsLeft + ascent, 1, 240)));
      } else if (stops_.empty() && depth_ > 9) {
        // The device records the no-decompression limit only once it is 15 minutes or less.
        const double ndl = (1.0 - nitrogen_) * NdlMinutes(depth_);
        if (ndl < 15.5) Tag(rq9::TAG_NDL, static_cast<std::uint8_t>(240 + std::clamp<long>(std::lround(ndl), 1, 15)));
      }
    }
  }

  void EmitCells() {
    std::uint8_t cells[3];
    for (int c = 0; c < 3; ++c) {
      if (cellFailed_[c]) {
        cells[c] = static_cast<std::uint8_t>(250 + rng_() % 6);
        continue;
      }
      const int noise = static_cast<int>(rng_() % 5) - 2;
      const long v = std::lround(po2_ * (1.0 - cellWeak_[c]) * 100) + noise;
      cells[c] = static_cast<std::uint8_t>(std::clamp<long>(v, 5, 249));
    }
    stream_.insert(stream_.end(), {rq9::TAG_CELLS, cells[0], cells[1], cells[2]});
  }

  Setup s_;
  std::mt19937 rng_;
  std::vector<std::uint8_t> stream_;
  std::vector<Stop> stops_;
  double depth_ = 0;
  int samples_ = 0;
  long depthSum_ = 0;
  int maxDepth_ = 0;
  int temp_;
  int minTemp_ = 0;
  int setPoint_ = 70;
  int ceiling_ = 0;
  std::size_t stopIndex_ = 0;
  int stopElapsedMin_ = 0;
  bool openCircuit_ = false;
  double ocOxygen_ = 0.21;
  double po2_ = 0.7;
  double cns_ = 0;
  bool cnsAlerted_ = false;
  double nitrogen_ = 0;
  bool cellFailed_[3] = {false, false, false};
  double cellWeak_[3] = {0, 0, 0};
  std::uint8_t flags_ = 0;
};

struct Demo {
  std::uint32_t slot;
  std::uint32_t number;
  std::uint32_t start;
  float airPressure;
};

void Add(ImageBuilder& b, const Demo& demo, const DiveWriter& w) {
  DiveSpec d;
  d.slot = demo.slot;
  d.number = demo.number;
  d.startTime = demo.start;
  d.airPressure = demo.airPressure;
  w.Finish(d);
  b.AddDive(d);
}

// A descent on the low set point, switching to the high one on the way down.
void Descend(DiveWriter& w, double depth, double rate) {
  w.MoveTo(std::min(depth, 8.0), rate);
  w.SetPoint(130);
  w.MoveTo(depth, rate);
}

// The last metres: back to the low set point and up.
void FinalAscent(DiveWriter& w) {
  w.MoveTo(3, 6);
  w.SetPoint(70);
  w.Surface(3);
}

void BuildDemo(ImageBuilder& b) {
  {  // 1: shake-down dive on the house reef, no stop needed.
    DiveWriter w({.seed = 41, .surfaceTemp = 21, .bottomTemp = 16, .thermocline = 12});
    Descend(w, 18, 12);
    w.Bottom(38, 15, 18);
    w.MoveTo(6, 9);
    w.Bottom(3, 5, 6);
    FinalAscent(w);
    Add(b, {0, 41, DeviceStart(2024, 5, 18, 10, 12), 1.013f}, w);
  }
  {  // 2: wall dive to 32 m with a short stop.
    DiveWriter w({.seed = 42, .surfaceTemp = 21, .bottomTemp = 15, .thermocline = 14});
    w.PlanStops({{3, 4}});
    Descend(w, 32, 18);
    w.Bottom(24, 28, 32);
    w.DoStops(9);
    FinalAscent(w);
    Add(b, {1, 42, DeviceStart(2024, 5, 19, 9, 40), 1.011f}, w);
  }
  {  // 3: trimix wreck dive, stops at 9, 6 and 3 m.
    DiveWriter w(
        {.seed = 43, .heliumPct = 35, .oxygenPct = 21, .surfaceTemp = 25, .bottomTemp = 17, .thermocline = 20});
    w.PlanStops({{9, 2}, {6, 4}, {3, 9}});
    Descend(w, 40, 20);
    w.Bottom(28, 36, 40);
    w.DoStops(9);
    FinalAscent(w);
    Add(b, {3, 43, DeviceStart(2024, 8, 3, 14, 5), 1.008f}, w);
  }
  {  // 4: a cell gives up: it reads low, then off; the diver ends the dive early.
    DiveWriter w({.seed = 44, .surfaceTemp = 25, .bottomTemp = 18, .thermocline = 18});
    Descend(w, 28, 15);
    w.WeakCell(2, 0.12);
    w.Bottom(12, 25, 28);
    w.FailCell(2);
    w.Alert(4);
    w.Bottom(4, 25, 28);
    w.MoveTo(6, 9);
    w.Bottom(3, 5, 6);
    FinalAscent(w);
    Add(b, {4, 44, DeviceStart(2024, 8, 4, 8, 55), 1.009f}, w);
  }
  {  // 5: cold lake at altitude; the battery runs low.
    DiveWriter w({.seed = 45, .surfaceTemp = 9, .bottomTemp = 4, .thermocline = 10});
    Descend(w, 25, 12);
    w.Bottom(15, 21, 25);
    w.Alert(8);
    w.Bottom(10, 15, 18);
    w.MoveTo(6, 9);
    w.Bottom(3, 5, 6);
    FinalAscent(w);
    Add(b, {6, 45, DeviceStart(2024, 11, 16, 11, 30), 0.962f}, w);
  }
  {  // 6: deep trimix dive, stops from 12 m.
    DiveWriter w({.seed = 46,
                  .heliumPct = 45,
                  .oxygenPct = 18,
                  .gfLow = 30,
                  .gfHigh = 80,
                  .surfaceTemp = 14,
                  .bottomTemp = 11,
                  .thermocline = 25});
    w.PlanStops({{12, 2}, {9, 4}, {6, 7}, {3, 15}});
    Descend(w, 50, 20);
    w.Bottom(22, 46, 50);
    w.DoStops(9);
    FinalAscent(w);
    Add(b, {7, 46, DeviceStart(2025, 2, 22, 10, 20), 1.021f}, w);
  }
  {  // 7: loop flooded at the bottom: bail-out to open circuit, a fast first ascent, a gas switch.
    DiveWriter w(
        {.seed = 47, .heliumPct = 20, .oxygenPct = 21, .surfaceTemp = 23, .bottomTemp = 16, .thermocline = 18});
    w.PlanStops({{6, 3}, {3, 6}});
    Descend(w, 36, 18);
    w.Bottom(14, 32, 36);
    w.BailOut(20, 21);
    w.MoveTo(24, 24);
    w.Alert(2);
    w.MoveTo(21, 9);
    w.SwitchGas(0, 50);
    w.DoStops(9);
    w.MoveTo(3, 6);
    w.Surface(3);
    Add(b, {8, 47, DeviceStart(2025, 6, 14, 13, 15), 1.014f}, w);
  }
  {  // 8: relaxed reef dive.
    DiveWriter w({.seed = 48, .surfaceTemp = 24, .bottomTemp = 20, .thermocline = 15});
    Descend(w, 22, 12);
    w.Bottom(20, 16, 22);
    w.Bottom(25, 8, 12);
    w.MoveTo(6, 6);
    w.Bottom(3, 5, 6);
    FinalAscent(w);
    Add(b, {10, 48, DeviceStart(2025, 6, 15, 9, 5), 1.016f}, w);
  }
  {  // 9: the long one: a cave traverse of more than three hours, CNS past 100 %.
    DiveWriter w({.seed = 49,
                  .heliumPct = 25,
                  .oxygenPct = 21,
                  .gfLow = 40,
                  .gfHigh = 75,
                  .surfaceTemp = 17,
                  .bottomTemp = 13,
                  .thermocline = 8});
    w.PlanStops({{12, 6}, {9, 14}, {6, 26}, {3, 48}});
    Descend(w, 30, 10);
    w.Bottom(40, 26, 33);
    w.Bottom(50, 38, 45);
    w.DoStops(6);
    FinalAscent(w);
    Add(b, {11, 49, DeviceStart(2025, 9, 6, 7, 45), 1.005f}, w);
  }
  {  // 10: swept up past the ceiling in a current, back down to finish the stops.
    DiveWriter w({.seed = 50, .surfaceTemp = 20, .bottomTemp = 14, .thermocline = 16});
    w.PlanStops({{6, 3}, {3, 5}});
    Descend(w, 33, 18);
    w.Bottom(24, 29, 33);
    w.MoveTo(6, 9);
    w.Bottom(1, 6, 6);
    w.MoveTo(2, 6);
    w.Alert(1);
    w.DoStops(6);
    w.SetPoint(70);
    w.Surface(3);
    Add(b, {14, 50, DeviceStart(2025, 9, 7, 10, 0), 0.998f}, w);
  }
  {  // 11: winter trimix dive with conservative gradient factors.
    DiveWriter w({.seed = 51,
                  .heliumPct = 30,
                  .oxygenPct = 21,
                  .gfLow = 40,
                  .gfHigh = 80,
                  .surfaceTemp = 11,
                  .bottomTemp = 9,
                  .thermocline = 20});
    w.PlanStops({{9, 2}, {6, 3}, {3, 8}});
    Descend(w, 38, 18);
    w.Bottom(24, 34, 38);
    w.DoStops(9);
    FinalAscent(w);
    Add(b, {15, 51, DeviceStart(2026, 1, 10, 12, 30), 1.027f}, w);
  }
  {  // 12: quarry training dive.
    DiveWriter w({.seed = 52, .surfaceTemp = 13, .bottomTemp = 8, .thermocline = 8});
    Descend(w, 15, 9);
    w.Bottom(35, 10, 15);
    w.MoveTo(6, 6);
    w.Bottom(3, 5, 6);
    FinalAscent(w);
    Add(b, {17, 52, DeviceStart(2026, 3, 28, 15, 10), 1.019f}, w);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "demo-logbook.bin";
  ImageBuilder builder;
  BuildDemo(builder);
  if (!builder.WriteFile(out)) {
    std::fprintf(stderr, "cannot write %s\n", out);
    return 1;
  }
  return 0;
}
