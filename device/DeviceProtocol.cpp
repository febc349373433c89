#include "device/DeviceProtocol.h"

#include <cstring>

#include "device/DeviceLink.h"
#include "device/HIDLibrary.h"

namespace rq9 {

FeatureReport RequestReport = {};
FeatureReport ReplyReport = {};
std::uint8_t LinkStatus = 0;

namespace {

// A call that gets no acceptable reply gives up once the clock shows more than this many
// whole seconds since the call began.
constexpr std::int64_t TIMEOUT_SECONDS = 2;

void PutAddress(std::uint32_t address) {
  for (int i = 0; i < 4; ++i) RequestReport[OFFSET_ADDRESS + i] = static_cast<unsigned char>(address >> (8 * i));
}

// Delivers RequestReport on a handle opened for this one set.
bool Send(HidPlatform& platform, const std::string& path) {
  const OpenedDevice device(platform, path);
  if (!device) return false;
  std::uint8_t wire[FEATURE_REPORT_SIZE];
  wire[0] = FEATURE_REPORT_ID;
  std::memcpy(wire + 1, RequestReport, FEATURE_PAYLOAD_SIZE);
  return platform.SetFeature(device.Handle(), wire);
}

// One read of the feature report on its own open; ReplyReport receives whatever was read.
bool Poll(HidPlatform& platform, const std::string& path) {
  const OpenedDevice device(platform, path);
  if (!device) return false;
  std::uint8_t wire[FEATURE_REPORT_SIZE] = {};
  const bool ok = platform.GetFeature(device.Handle(), wire);
  std::memcpy(ReplyReport, wire + 1, FEATURE_PAYLOAD_SIZE);
  return ok;
}

// Sends the request already filled in RequestReport (t0 taken before it was filled) and polls
// for the reply with `replyCode` and the request's address. A read copies `readCount` reply
// bytes to `readInto` on acceptance.
int Exchange(std::int64_t t0, std::uint8_t replyCode, std::uint8_t awaitStatus, std::uint8_t readCount,
             std::uint8_t* readInto) {
  HidPlatform& platform = HIDLib.Platform();
  const std::string& path = HIDLib.SelectedPath;
  if (!Send(platform, path)) return 0;
  LinkStatus = awaitStatus;
  Clock& clock = LinkClock();
  for (;;) {
    if (Poll(platform, path) &&
        std::memcmp(ReplyReport + OFFSET_ADDRESS, RequestReport + OFFSET_ADDRESS, 4) == 0 &&
        ReplyReport[OFFSET_COMMAND] == replyCode) {
      if (readInto != nullptr && readCount > 0) std::memcpy(readInto, ReplyReport + OFFSET_DATA, readCount);
      LinkStatus = STATUS_DONE;
      return 1;
    }
    if (clock.NowSeconds() - t0 > TIMEOUT_SECONDS) {
      LinkStatus = STATUS_TIMEOUT;
      return 0;
    }
  }
}

}  // namespace

int WriteBlock(std::uint32_t address, std::uint8_t count, const std::uint8_t* data) {
  if (count > MAX_WRITE_COUNT) return 0;
  const std::int64_t t0 = LinkClock().NowSeconds();
  RequestReport[OFFSET_COMMAND] = CMD_WRITE_BLOCK;
  PutAddress(address);
  RequestReport[OFFSET_COUNT] = count;
  if (count > 0) std::memcpy(RequestReport + OFFSET_DATA, data, count);
  RequestReport[OFFSET_DATA + count] = WRITE_GUARD;
  return Exchange(t0, ACK_WRITE_BLOCK, STATUS_AWAIT_BLOCK, 0, nullptr);
}

int ReadBlock(std::uint32_t address, std::uint8_t count, std::uint8_t* data) {
  if (count > MAX_READ_COUNT) return 0;
  const std::int64_t t0 = LinkClock().NowSeconds();
  RequestReport[OFFSET_COMMAND] = CMD_READ_BLOCK;
  PutAddress(address);
  RequestReport[OFFSET_COUNT] = count;
  return Exchange(t0, ACK_READ_BLOCK, STATUS_AWAIT_BLOCK, count, data);
}

int SendControl(std::uint32_t address, std::uint8_t value) {
  const std::int64_t t0 = LinkClock().NowSeconds();
  RequestReport[OFFSET_COMMAND] = CMD_CONTROL;
  PutAddress(address);
  RequestReport[OFFSET_COUNT] = value;
  RequestReport[OFFSET_DATA] = CONTROL_GUARD_0;
  RequestReport[OFFSET_DATA + 1] = CONTROL_GUARD_1;
  return Exchange(t0, ACK_CONTROL, STATUS_AWAIT_CONTROL, 0, nullptr);
}

}  // namespace rq9
