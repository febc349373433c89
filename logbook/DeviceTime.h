// The dive computer's time stamps: seconds since 00:00:00 of 2010 in a calendar of 365-day years
// whose February always has 28 days.
#pragma once

#include <cstdint>

namespace rq9 {

using DeviceTime = std::uint32_t;

inline constexpr std::uint32_t DEVICE_YEAR_SECONDS = 31536000;
inline constexpr std::uint32_t DEVICE_EPOCH_YEAR = 2010;

// The six decoded fields, in the device's order. year counts from 2000.
struct DeviceDate {
  std::uint8_t second = 0;
  std::uint8_t minute = 0;
  std::uint8_t hour = 0;
  std::uint8_t day = 0;
  std::uint8_t month = 0;
  std::uint8_t year = 0;
};

// Decodes as the device counts: the day of the year runs from 0, so the first day of a year is
// day 0 of January and the year's last day is 30 December. Time stamps past the device year
// 2137 lie outside the device's calendar; they decode by the same rule (the largest gives year
// 146, which still fits the one-byte field).
void DecodeDeviceTime(DeviceTime seconds, DeviceDate& out);

}  // namespace rq9
