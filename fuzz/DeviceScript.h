// The fuzzer's input as a script for a simulated device, and what the device side records of
// the requests it received and the replies it gave. Shared by the scripted HID platform of
// DeviceDriver.h and the stand-in hidapi library of the fuzz build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/GuardBytes.h"

namespace rq9::fuzz {

// The fuzzer's bytes, read front to back; zero once they run out.
class ByteScript {
 public:
  ByteScript(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(Byte()) << (8 * i);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The device side's record of one run.
struct DeviceRecord {
  int openHandles = 0;     // opens not yet closed
  unsigned sets = 0;       // set-feature calls received
  bool lastSetOk = false;  // what the last set reported
  bool lastGetOk = false;  // whether the last get reported success (to the link)
  int lastGetLength = 0;   // bytes the last get really returned, the report ID included
  bool stringTooLong = false;
  std::array<std::uint8_t, FEATURE_REPORT_SIZE> lastRequest{};  // the last report set
  std::array<std::uint8_t, FEATURE_REPORT_SIZE> lastReply{};    // the last report returned
};

}  // namespace rq9::fuzz
