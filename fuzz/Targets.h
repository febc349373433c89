// Every fuzz target by name with the reader it runs: the one list that the target program
// (fuzz_target.cpp, built once per name), the seed writer and the regression tests share.
// Needs RQ9_FAKE_HIDAPI_PATH (see HidapiDriver.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "fuzz/DeviceDriver.h"
#include "fuzz/ExportDriver.h"
#include "fuzz/GraphDriver.h"
#if !defined(_WIN32)
#include "fuzz/HidapiDriver.h"
#endif
#include "fuzz/ImageDriver.h"
#include "fuzz/StreamDriver.h"

namespace rq9::fuzz {

// The device target's input: its first byte chooses the HID platform under the link: even, the
// scripted HidPlatform of DeviceDriver.h; odd, the hidapi backend bound to the stand-in hidapi
// library (HidapiDriver.h). Windows has no hidapi backend (it runs on HID.DLL), so there every
// input goes to the scripted platform.
inline const char* RunDeviceReplies(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return nullptr;
#if !defined(_WIN32)
  if (data[0] & 1) return RunDeviceExchangeOnHidapi(data + 1, size - 1);
#endif
  return RunDeviceExchange(data + 1, size - 1);
}

// Runs the target of this name over one input; nullptr when its readers held, else the broken
// rule. A name without a target is reported as one.
inline const char* RunTarget(std::string_view target, const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kExportSuffix = "_export_fuzz";
  if (target == "image_load_fuzz") return RunImageLoad(data, size);
  if (target == "profile_stream_fuzz") return RunStreamReaders(data, size);
  if (target == "dive_graph_fuzz") return RunDiveGraph(data, size);
  if (target == "device_reply_fuzz") return RunDeviceReplies(data, size);
  if (target.ends_with(kExportSuffix)) {
    if (const DiveExport* format = FindDiveExport(target.substr(0, target.size() - kExportSuffix.size())))
      return RunDiveExport(*format, data, size);
  }
  return "no fuzz target of this name";
}

}  // namespace rq9::fuzz
