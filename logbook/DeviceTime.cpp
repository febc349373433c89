#include "logbook/DeviceTime.h"

namespace rq9 {

void DecodeDeviceTime(DeviceTime t, DeviceDate& out) {
  static constexpr std::uint32_t kMonthEnds[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  const std::uint32_t q = t / DEVICE_YEAR_SECONDS;
  const std::uint32_t r = t - q * DEVICE_YEAR_SECONDS;
  const std::uint32_t d = r / 86400;  // 0 to 364
  const std::uint32_t s = r % 86400;

  // The first month whose running total reaches d; d = 364 always finds December.
  std::uint32_t m = 0;
  while (m < 11 && kMonthEnds[m] < d) ++m;
  const std::uint32_t before = m == 0 ? 0 : kMonthEnds[m - 1];

  out.year = static_cast<std::uint8_t>(q + 10);
  out.month = static_cast<std::uint8_t>(m + 1);
  out.day = static_cast<std::uint8_t>(d - before);
  out.hour = static_cast<std::uint8_t>(s / 3600);
  out.minute = static_cast<std::uint8_t>(s % 3600 / 60);
  out.second = static_cast<std::uint8_t>(s % 60);
}

}  // namespace rq9
