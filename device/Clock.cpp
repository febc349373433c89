#include "device/Clock.h"

#include <chrono>

namespace rq9 {

// Whole seconds of a steady clock: only differences are used, and a steady clock cannot be
// set back, so a change of the system time during a request cannot stretch its time-out.
std::int64_t SystemClock::NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace rq9
