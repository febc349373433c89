#include "logbook/CalendarDate.h"

#include <gtest/gtest.h>

#include "logbook/DeviceTime.h"

namespace rq9 {
namespace {

constexpr DeviceTime kDay = 86400;
constexpr DeviceTime kYear = DEVICE_YEAR_SECONDS;

// The ends of device years and months, a leap year and the far end of the time stamp are where a
// mapping goes wrong.
TEST(CalendarDate, MapsDeviceTimeToRealDate) {
  struct Case {
    DeviceTime t;
    const char* iso;
  };
  const Case cases[] = {
      {0, "2009-12-31T00:00:00"},  // first second of the first device year: 0/1/2010
      {kDay - 1, "2009-12-31T23:59:59"},
      {kDay, "2010-01-01T00:00:00"},  // 1/1/2010
      {31 * kDay, "2010-01-31T00:00:00"},
      {32 * kDay, "2010-02-01T00:00:00"},
      {60 * kDay - 1, "2010-02-28T23:59:59"},
      {60 * kDay, "2010-03-01T00:00:00"},
      {kYear - 1, "2010-12-30T23:59:59"},  // last second of a device year: 30/12/2010
      {kYear, "2010-12-31T00:00:00"},      // first second of the next: 0/1/2011
      {kYear + kDay, "2011-01-01T00:00:00"},
      {2 * kYear + 59 * kDay + 43200, "2012-02-28T12:00:00"},
      {2 * kYear + 60 * kDay, "2012-03-01T00:00:00"},  // no 29 February in a leap year
      {123456789, "2013-11-29T21:33:09"},              // the decoding table's 29/11/2013 21:33:9
      {128 * kYear - 1, "2137-12-30T23:59:59"},        // the last year the decoded year byte holds
      {128 * kYear, "2137-12-31T00:00:00"},            // past it the year keeps counting
      {0xFFFFFFFFu, "2146-03-11T06:28:15"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatIsoDateTime(DeviceTimeToCalendar(c.t)), c.iso) << "t = " << c.t;
  }
}

// The dives table keeps its decoded fields; the real date differs from them only on day 0.
TEST(CalendarDate, AgreesWithTheDecodedFieldsExceptDayZero) {
  for (const DeviceTime year : {DeviceTime{0}, 3 * kYear}) {
    for (DeviceTime d = 0; d < 365; ++d) {
      const DeviceTime t = year + d * kDay + 3723;  // 1:02:03 into the day
      DeviceDate decoded;
      DecodeDeviceTime(t, decoded);
      const CalendarDateTime real = DeviceTimeToCalendar(t);
      const CalendarDateTime expected =
          d == 0 ? CalendarDateTime{decoded.year + 1999, 12, 31, 1, 2, 3}
                 : CalendarDateTime{decoded.year + 2000, decoded.month, decoded.day, 1, 2, 3};
      ASSERT_EQ(real, expected) << "day " << d << " decoded " << int(decoded.day) << "/" << int(decoded.month);
    }
  }
}

TEST(CalendarDate, ConsecutiveDeviceDaysAreConsecutiveRealDays) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  CalendarDateTime previous = DeviceTimeToCalendar(0);
  for (DeviceTime d = 1; d < 3 * 365; ++d) {
    const CalendarDateTime c = DeviceTimeToCalendar(d * kDay);
    const bool nextInMonth = c.year == previous.year && c.month == previous.month && c.day == previous.day + 1;
    const bool nextMonth = c.year == previous.year && c.month == previous.month + 1 && c.day == 1 &&
                           previous.day == kDays[previous.month - 1];
    const bool nextYear =
        c.year == previous.year + 1 && c.month == 1 && c.day == 1 && previous.month == 12 && previous.day == 31;
    ASSERT_TRUE(nextInMonth || nextMonth || nextYear) << "device day " << d;
    previous = c;
  }
}

}  // namespace
}  // namespace rq9
