// The real calendar date of a device time stamp, for files that other programs read.
//
// The device counts seconds in years of exactly 365 days whose February always has 28 days, and
// names the days of a year as DecodeDeviceTime does: day 0 of January, 1 January, ...,
// 30 December. It shows dates that way, and the diver sets its clock that way, so the decoded
// day and month are the date the diver knows; the dives table keeps showing them unchanged.
// Only "day 0 of January" is no real date: it is the day before 1 January, the 31 December that
// the device never names. So:
//
//   day 1 to 364 of device year Y  ->  the decoded day and month of year Y (1 January to
//                                      30 December, months of 31, 28, 31, 30, ... days),
//   day 0 of device year Y         ->  31 December of year Y - 1,
//   the time of day unchanged.
//
// A device year thus runs from 31 December 00:00:00 of the year before to 30 December 23:59:59;
// consecutive device days are consecutive real days across every year boundary. As on the device,
// 29 February never occurs. The year has no one-byte limit: the last stamp, 0xFFFFFFFF, falls in
// 2146.
#pragma once

#include <string>

#include "logbook/DeviceTime.h"

namespace rq9 {

struct CalendarDateTime {
  int year = 2010;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CalendarDateTime&) const = default;
};

CalendarDateTime DeviceTimeToCalendar(DeviceTime seconds);

// ISO 8601 local date and time without a zone, as "2013-11-30T21:33:09" (the device keeps no zone).
std::string FormatIsoDateTime(const CalendarDateTime& when);

}  // namespace rq9
