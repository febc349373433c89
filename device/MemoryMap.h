// The RQ9's memory as the link addresses it: one flat address space holding the firmware
// area and, above it, the logbook memory that a logbook image copies byte for byte.
#pragma once

#include <cstdint>

#include "logbook/LogbookImage.h"

namespace rq9 {

// First address of the device's memory and the size the simulated RQ9 models.
inline constexpr std::uint32_t DEVICE_MEMORY_BASE = 0x08000000u;
inline constexpr std::uint32_t DEVICE_MEMORY_SIZE = 0x80000u;  // 512 KiB

// Firmware ("soft"): byte n of a firmware file goes to SOFT_BASE + n. The control request
// announces the firmware's size in pages of SOFT_PAGE bytes.
inline constexpr std::uint32_t SOFT_BASE = 0x08005000u;
inline constexpr std::uint32_t SOFT_PAGE = 2048;
inline constexpr std::uint32_t SOFT_MAX = 245760;

// Logbook memory: LOGBOOK_BASE (logbook/LogbookImage.h) up to LOGBOOK_BASE + IMAGE_SIZE.
static_assert(LOGBOOK_BASE >= DEVICE_MEMORY_BASE);
static_assert(LOGBOOK_BASE - DEVICE_MEMORY_BASE + IMAGE_SIZE <= DEVICE_MEMORY_SIZE);
static_assert(SOFT_BASE - DEVICE_MEMORY_BASE + SOFT_MAX <= DEVICE_MEMORY_SIZE);

}  // namespace rq9
