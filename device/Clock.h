// The calendar clock in whole seconds that a request's time-out is measured with. The link
// reads it through this interface so that tests can step time instead of waiting.
#pragma once

#include <cstdint>

namespace rq9 {

class Clock {
 public:
  virtual ~Clock() = default;
  // Current time in whole seconds; only differences matter.
  virtual std::int64_t NowSeconds() = 0;
};

// The real clock, in whole seconds of a steady clock (immune to changes of the system time).
class SystemClock final : public Clock {
 public:
  std::int64_t NowSeconds() override;
};

// A clock for tests and benchmarks that never waits. It keeps time in milliseconds and shows
// whole seconds; every read returns the current second and then moves time on by `stepMs`, so
// each poll of a request costs `stepMs`. Beware: with a step of 0 and a device that never
// answers, a request polls for ever.
class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(std::int64_t startMs = 0, std::int64_t stepMs = 1) : nowMs_(startMs), stepMs_(stepMs) {}

  std::int64_t NowSeconds() override {
    const std::int64_t seconds = nowMs_ / 1000;
    nowMs_ += stepMs_;
    ++reads_;
    return seconds;
  }

  std::int64_t NowMs() const { return nowMs_; }
  void SetMs(std::int64_t ms) { nowMs_ = ms; }
  void AdvanceMs(std::int64_t ms) { nowMs_ += ms; }
  void SetStepMs(std::int64_t stepMs) { stepMs_ = stepMs; }
  // Number of NowSeconds calls so far.
  std::int64_t Reads() const { return reads_; }

 private:
  std::int64_t nowMs_;
  std::int64_t stepMs_;
  std::int64_t reads_ = 0;
};

}  // namespace rq9
