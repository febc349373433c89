// A stand-in for the hidapi runtime library in the fuzz build: a shared library with hidapi's
// entry points whose device answers from a byte script, so that the hidapi backend itself
// (binding, enumeration, string queries, report lengths and results) runs on fuzzed answers.
//
// Script bytes read by each entry point (zeros once the script runs out):
//   hid_enumerate      1 byte: 1 to 4 entries; per entry 1 byte: 1 a repeat of the previous
//                      path, 2 a null path, else "fake:N" (all modulo 4)
//   hid_open_path      1 byte: fails when its low five bits are all set
//   hid_get_*_string   1 byte: 0 the RQ9's own string; 1 the call fails; 2 a length byte and
//                      that many 4-byte characters, cut at maxlen, with no terminator when
//                      they fill it; 3 maxlen characters of one 4-byte value, no terminator
//   hid_send_feature_report  1 byte: fails (-1) when its low four bits are all set
//   hid_get_feature_report   1 byte of flags as DeviceDriver.h's GetFeature, and with 16 set,
//                      a result byte: the count returned (any value from -1 to the length)
#pragma once

#include "fuzz/DeviceScript.h"

namespace rq9::fuzz {

struct FakeHidapiState {
  ByteScript* script = nullptr;
  DeviceRecord* record = nullptr;
};

}  // namespace rq9::fuzz

// The library's one state; the fuzz target sets the script and record before each run.
extern "C" rq9::fuzz::FakeHidapiState* rq9_fake_hidapi_state();
