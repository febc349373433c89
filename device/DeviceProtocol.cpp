#include "device/DeviceProtocol.h"

#include <cstring>

namespace rq9 {

namespace {

// A call that gets no acceptable reply gives up once the clock shows more than this many
// whole seconds since the call began.
constexpr std::int64_t TIMEOUT_SECONDS = 2;

}  // namespace

// One exchange on one link: fills the link's request report, delivers it and polls for the
// reply into the link's reply report.
class LinkExchange {
 public:
  // The start time is taken before anything else.
  explicit LinkExchange(DeviceLink& link) : link_(link), t0_(link.TimeoutClock().NowSeconds()) {}

  // The request's head: command, address (least significant byte first), count or value.
  void PutHead(std::uint8_t command, std::uint32_t address, std::uint8_t countOrValue) {
    link_.request_[OFFSET_COMMAND] = command;
    for (int i = 0; i < 4; ++i) link_.request_[OFFSET_ADDRESS + i] = static_cast<unsigned char>(address >> (8 * i));
    link_.request_[OFFSET_COUNT] = countOrValue;
  }
  void Put(std::size_t offset, const std::uint8_t* bytes, std::size_t count) {
    if (count > 0) std::memcpy(link_.request_ + offset, bytes, count);
  }
  void Put(std::size_t offset, std::uint8_t byte) { link_.request_[offset] = byte; }

  // Sends the request and polls for the reply with `replyCode` and the request's address. A
  // read copies `readCount` reply bytes to `readInto` on acceptance.
  RequestOutcome Run(std::uint8_t replyCode, std::uint8_t awaitStatus, std::uint8_t readCount, std::uint8_t* readInto) {
    if (!Send()) return RequestOutcome::NotDelivered;
    link_.status_ = awaitStatus;
    Clock& clock = link_.TimeoutClock();
    for (;;) {
      if (Poll() && std::memcmp(link_.reply_ + OFFSET_ADDRESS, link_.request_ + OFFSET_ADDRESS, 4) == 0 &&
          link_.reply_[OFFSET_COMMAND] == replyCode) {
        if (readInto != nullptr && readCount > 0) std::memcpy(readInto, link_.reply_ + OFFSET_DATA, readCount);
        link_.status_ = STATUS_DONE;
        return RequestOutcome::Answered;
      }
      if (clock.NowSeconds() - t0_ > TIMEOUT_SECONDS) {
        link_.status_ = STATUS_TIMEOUT;
        return RequestOutcome::NoAnswer;
      }
    }
  }

 private:
  // Delivers the request report on a handle opened for this one set.
  bool Send() {
    HidPlatform& platform = link_.Platform();
    const OpenedDevice device(platform, link_.hid_.SelectedPath);
    if (!device) return false;
    std::uint8_t wire[FEATURE_REPORT_SIZE];
    wire[0] = FEATURE_REPORT_ID;
    std::memcpy(wire + 1, link_.request_, FEATURE_PAYLOAD_SIZE);
    return platform.SetFeature(device.Handle(), wire);
  }

  // One read of the feature report on its own open; the reply report receives whatever was
  // read.
  bool Poll() {
    HidPlatform& platform = link_.Platform();
    const OpenedDevice device(platform, link_.hid_.SelectedPath);
    if (!device) return false;
    std::uint8_t wire[FEATURE_REPORT_SIZE] = {};
    const bool ok = platform.GetFeature(device.Handle(), wire);
    std::memcpy(link_.reply_, wire + 1, FEATURE_PAYLOAD_SIZE);
    return ok;
  }

  DeviceLink& link_;
  const std::int64_t t0_;
};

RequestOutcome WriteBlock(DeviceLink& link, std::uint32_t address, std::uint8_t count, const std::uint8_t* data) {
  if (count > MAX_WRITE_COUNT) return RequestOutcome::CountTooLarge;
  LinkExchange exchange(link);
  exchange.PutHead(CMD_WRITE_BLOCK, address, count);
  exchange.Put(OFFSET_DATA, data, count);
  exchange.Put(OFFSET_DATA + count, WRITE_GUARD);
  return exchange.Run(ACK_WRITE_BLOCK, STATUS_AWAIT_BLOCK, 0, nullptr);
}

RequestOutcome ReadBlock(DeviceLink& link, std::uint32_t address, std::uint8_t count, std::uint8_t* data) {
  if (count > MAX_READ_COUNT) return RequestOutcome::CountTooLarge;
  LinkExchange exchange(link);
  exchange.PutHead(CMD_READ_BLOCK, address, count);
  return exchange.Run(ACK_READ_BLOCK, STATUS_AWAIT_BLOCK, count, data);
}

RequestOutcome SendControl(DeviceLink& link, std::uint32_t address, std::uint8_t value) {
  LinkExchange exchange(link);
  exchange.PutHead(CMD_CONTROL, address, value);
  exchange.Put(OFFSET_DATA, CONTROL_GUARD_0);
  exchange.Put(OFFSET_DATA + 1, CONTROL_GUARD_1);
  return exchange.Run(ACK_CONTROL, STATUS_AWAIT_CONTROL, 0, nullptr);
}

}  // namespace rq9
