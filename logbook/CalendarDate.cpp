#include "logbook/CalendarDate.h"

#include <charconv>

namespace rq9 {

CalendarDateTime DeviceTimeToCalendar(DeviceTime t) {
  static constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const std::uint32_t years = t / DEVICE_YEAR_SECONDS;
  const std::uint32_t intoYear = t - years * DEVICE_YEAR_SECONDS;
  const int d = static_cast<int>(intoYear / 86400);  // 0 to 364; day 0 is the device's "0 January"
  const int s = static_cast<int>(intoYear % 86400);

  CalendarDateTime out;
  out.year = static_cast<int>(DEVICE_EPOCH_YEAR + years);
  if (d == 0) {
    --out.year;
    out.month = 12;
    out.day = 31;
  } else {
    int e = d - 1;  // days after 1 January, 0 to 363
    int m = 0;
    while (e >= kMonthLengths[m]) e -= kMonthLengths[m++];  // e <= 363 always ends by December
    out.month = m + 1;
    out.day = e + 1;
  }
  out.hour = s / 3600;
  out.minute = s % 3600 / 60;
  out.second = s % 60;
  return out;
}

namespace {

void AppendPadded(std::string& out, int value, int width) {
  char buf[16];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  const int length = ec == std::errc() ? static_cast<int>(end - buf) : 0;
  out.append(static_cast<std::size_t>(width > length ? width - length : 0), '0');
  out.append(buf, static_cast<std::size_t>(length));
}

}  // namespace

std::string FormatIsoDateTime(const CalendarDateTime& when) {
  std::string out;
  out.reserve(19);
  AppendPadded(out, when.year, 4);
  out += '-';
  AppendPadded(out, when.month, 2);
  out += '-';
  AppendPadded(out, when.day, 2);
  out += 'T';
  AppendPadded(out, when.hour, 2);
  out += ':';
  AppendPadded(out, when.minute, 2);
  out += ':';
  AppendPadded(out, when.second, 2);
  return out;
}

}  // namespace rq9
