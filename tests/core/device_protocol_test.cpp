// The request/reply exchange against the simulated RQ9, with a stepped clock: nothing waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "device/DeviceLink.h"
#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"
#include "device/SimulatedRq9.h"
#include "transfer/TransferStates.h"

namespace rq9 {
namespace {

constexpr std::uint8_t SENTINEL = 0xEE;

std::vector<std::uint8_t> Pattern(std::size_t size, unsigned seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 131 + seed * 17 + (i >> 8)) & 0xFF);
  return bytes;
}

class DeviceProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    logbook_ = Pattern(IMAGE_SIZE, 1);
    ASSERT_TRUE(rq9_.LoadMemory(LOGBOOK_BASE, logbook_));
    ASSERT_EQ(FindDevice(link_), DeviceSearch::Found);
    ASSERT_EQ(link_.Hid().SelectedPath, rq9_.Path());
  }

  // Milliseconds of the stepped clock at its most recent read.
  std::int64_t LastReadMs() const { return clock_.NowMs() - stepMs_; }

  const std::int64_t stepMs_ = 1;
  SimulatedRq9 rq9_;
  SteppedClock clock_{0, stepMs_};
  DeviceLink link_{rq9_, clock_};
  std::vector<std::uint8_t> logbook_;
};

TEST_F(DeviceProtocol, ReadSendsAddressLittleEndianAndTakesTheReplyData) {
  std::array<std::uint8_t, 128> block;
  block.fill(SENTINEL);
  const unsigned opensBefore = rq9_.Counters().opens;  // FindDevice opened it once
  ASSERT_EQ(ReadBlock(link_, LOGBOOK_BASE + 0x80, 128, block.data()), RequestOutcome::Answered);

  const std::uint8_t expected[] = {CMD_READ_BLOCK, 0x80, 0x20, 0x03, 0x08, 128};
  EXPECT_EQ(0, std::memcmp(link_.RequestReport(), expected, sizeof expected));
  EXPECT_EQ(0, std::memcmp(block.data(), logbook_.data() + 0x80, block.size()));
  EXPECT_EQ(link_.LinkStatus(), STATUS_DONE);
  // A ready reply ends the call after one poll; the send and the poll each open the device.
  EXPECT_EQ(rq9_.Counters().sets, 1u);
  EXPECT_EQ(rq9_.Counters().gets, 1u);
  EXPECT_EQ(rq9_.Counters().opens - opensBefore, 2u);
}

TEST_F(DeviceProtocol, WholeLogbookReadsBackBlockByBlock) {
  std::vector<std::uint8_t> image(IMAGE_SIZE, SENTINEL);
  for (std::uint32_t offset = 0; offset < IMAGE_SIZE; offset += 128) {
    ASSERT_EQ(ReadBlock(link_, LOGBOOK_BASE + offset, 128, image.data() + offset), RequestOutcome::Answered) << offset;
  }
  EXPECT_EQ(image, logbook_);
  EXPECT_EQ(rq9_.Requests().size(), IMAGE_SIZE / 128);
}

// A write puts its data at offsets 6 onward and the guard right after; the device accepts it.
TEST_F(DeviceProtocol, WriteLaysOutDataAndGuard) {
  for (const std::uint8_t count : {0, 1, 128, 131}) {
    SCOPED_TRACE(int(count));
    const std::vector<std::uint8_t> data = Pattern(count, count);
    ASSERT_EQ(WriteBlock(link_, SOFT_BASE + 0x100, count, data.data()), RequestOutcome::Answered);
    EXPECT_EQ(link_.RequestReport()[0], CMD_WRITE_BLOCK);
    EXPECT_EQ(link_.RequestReport()[5], count);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), link_.RequestReport() + 6));
    EXPECT_EQ(link_.RequestReport()[6 + count], WRITE_GUARD);
    EXPECT_FALSE(rq9_.Requests().back().rejected);
    const auto memory = rq9_.Memory(SOFT_BASE + 0x100, count);
    EXPECT_TRUE(std::equal(memory.begin(), memory.end(), data.begin()));
    EXPECT_EQ(link_.LinkStatus(), STATUS_DONE);
  }
}

TEST_F(DeviceProtocol, ControlAfterWriteKeepsTheRestOfTheRequest) {
  const std::vector<std::uint8_t> data = Pattern(128, 7);
  ASSERT_EQ(WriteBlock(link_, SOFT_BASE, 128, data.data()), RequestOutcome::Answered);
  std::uint8_t afterWrite[FEATURE_PAYLOAD_SIZE];
  std::memcpy(afterWrite, link_.RequestReport(), sizeof afterWrite);

  ASSERT_EQ(SendControl(link_, SOFT_BASE, 120), RequestOutcome::Answered);
  const std::uint8_t head[] = {CMD_CONTROL, 0x00, 0x50, 0x00, 0x08, 120, CONTROL_GUARD_0, CONTROL_GUARD_1};
  EXPECT_EQ(0, std::memcmp(link_.RequestReport(), head, sizeof head));
  EXPECT_EQ(0, std::memcmp(link_.RequestReport() + 8, afterWrite + 8, 134 - 8 + 1));
  EXPECT_EQ(link_.RequestReport()[134], WRITE_GUARD);
  ASSERT_TRUE(rq9_.LastControl().has_value());
  EXPECT_EQ(rq9_.LastControl()->address, SOFT_BASE);
  EXPECT_EQ(rq9_.LastControl()->countOrValue, 120);
}

TEST_F(DeviceProtocol, CountsWithoutRoomAreRefusedUnsent) {
  std::vector<std::uint8_t> buffer(256, SENTINEL);
  link_.SetLinkStatus(STATUS_DOWNLOADING);
  EXPECT_EQ(WriteBlock(link_, SOFT_BASE, MAX_WRITE_COUNT + 1, buffer.data()), RequestOutcome::CountTooLarge);
  EXPECT_EQ(ReadBlock(link_, LOGBOOK_BASE, MAX_READ_COUNT + 1, buffer.data()), RequestOutcome::CountTooLarge);
  EXPECT_EQ(ReadBlock(link_, LOGBOOK_BASE, 255, buffer.data()), RequestOutcome::CountTooLarge);
  EXPECT_EQ(rq9_.Counters().sets, 0u);
  EXPECT_EQ(link_.LinkStatus(), STATUS_DOWNLOADING);
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(256, SENTINEL));

  // The largest read fills the reply to its last byte.
  ASSERT_EQ(ReadBlock(link_, LOGBOOK_BASE, MAX_READ_COUNT, buffer.data()), RequestOutcome::Answered);
  EXPECT_EQ(0, std::memcmp(buffer.data(), logbook_.data(), MAX_READ_COUNT));
  EXPECT_EQ(buffer[MAX_READ_COUNT], SENTINEL);
}

// Requests that never reach the device fail at once as not delivered and leave LinkStatus and
// the destination as they were.
TEST(DeviceProtocolUndelivered, RequestsFailAtOnce) {
  struct Case {
    const char* name;
    void (*arrange)(SimulatedRq9&, DeviceLink&);
  };
  const Case cases[] = {
      {"empty selection", [](SimulatedRq9&, DeviceLink& link) { link.Hid().SelectedPath.clear(); }},
      {"device gone", [](SimulatedRq9& rq9, DeviceLink&) { rq9.SetPresent(false); }},
      {"held by another program", [](SimulatedRq9& rq9, DeviceLink&) { rq9.SetHeld(true); }},
      {"set fails",
       [](SimulatedRq9& rq9, DeviceLink&) {
         for (unsigned request = 1; request <= 3; ++request) rq9.AddFault({Rq9Fault::FailedSet, request});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedRq9 rq9;
    SteppedClock clock(0, 1000);
    DeviceLink link(rq9, clock);
    ASSERT_EQ(FindDevice(link), DeviceSearch::Found);
    c.arrange(rq9, link);
    link.SetLinkStatus(STATUS_DOWNLOADING);
    std::array<std::uint8_t, 128> block;
    block.fill(SENTINEL);

    EXPECT_EQ(ReadBlock(link, LOGBOOK_BASE, 128, block.data()), RequestOutcome::NotDelivered);
    EXPECT_EQ(WriteBlock(link, SOFT_BASE, 128, block.data()), RequestOutcome::NotDelivered);
    EXPECT_EQ(SendControl(link, SOFT_BASE, 1), RequestOutcome::NotDelivered);
    EXPECT_EQ(link.LinkStatus(), STATUS_DOWNLOADING);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == SENTINEL; }));
    EXPECT_EQ(rq9.Counters().gets, 0u);
    EXPECT_EQ(clock.Reads(), 3);  // each call read only its start time
  }
}

// Replies that must not be accepted: the call polls until the clock shows more than 2 whole
// seconds since its start, then fails as unanswered with STATUS_TIMEOUT.
TEST(DeviceProtocolTimeout, UnacceptedRepliesEndInTimeOutAfterTwoToThreeSeconds) {
  struct Case {
    Rq9Fault fault;
    std::int64_t startMs;
    std::int64_t stepMs;
    unsigned addressByte = 1;  // WrongAddress: the byte of the echo that differs
    bool control = false;      // a control request instead of a read
  };
  const Case cases[] = {
      {Rq9Fault::NoReply, 0, 1},
      {Rq9Fault::NoReply, 999, 1},
      {Rq9Fault::NoReply, 500, 7},
      {Rq9Fault::NoReply, 1999, 400},
      {Rq9Fault::WrongAddress, 0, 10},
      {Rq9Fault::WrongCode, 250, 10},
      {Rq9Fault::Unplug, 0, 10},
      {Rq9Fault::Held, 0, 10},
      {Rq9Fault::WrongAddress, 0, 10, 3},  // only the most significant byte differs
      {Rq9Fault::WrongCode, 0, 10, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FaultName(c.fault)) + " from " + std::to_string(c.startMs) + " ms by " +
                 std::to_string(c.stepMs) + ", address byte " + std::to_string(c.addressByte) +
                 (c.control ? ", control" : ", read"));
    SimulatedRq9 rq9;
    SteppedClock clock(c.startMs, c.stepMs);
    DeviceLink link(rq9, clock);
    ASSERT_EQ(FindDevice(link), DeviceSearch::Found);
    rq9.AddFault({c.fault, 1, 1, c.addressByte});
    std::array<std::uint8_t, 128> block;
    block.fill(SENTINEL);

    EXPECT_EQ(c.control ? SendControl(link, SOFT_BASE, 4) : ReadBlock(link, LOGBOOK_BASE, 128, block.data()),
              RequestOutcome::NoAnswer);
    EXPECT_EQ(link.LinkStatus(), STATUS_TIMEOUT);
    const std::int64_t elapsedMs = clock.NowMs() - c.stepMs - c.startMs;
    EXPECT_GT(elapsedMs, 2000);
    EXPECT_LT(elapsedMs, 3000 + c.stepMs);  // at most 3 s, read at the granularity of one poll
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == SENTINEL; }));
  }
}

TEST_F(DeviceProtocol, LateReplyIsAcceptedOnThePollThatBringsIt) {
  rq9_.AddFault({Rq9Fault::LateReply, 1, 5});
  std::array<std::uint8_t, 128> block{};
  ASSERT_EQ(ReadBlock(link_, LOGBOOK_BASE, 128, block.data()), RequestOutcome::Answered);
  EXPECT_EQ(rq9_.Counters().gets, 6u);
  EXPECT_EQ(0, std::memcmp(block.data(), logbook_.data(), block.size()));
}

// Neither side numbers the requests: a reply still readable from the same command to the
// same address passes for the answer, even though the device never answered the new request.
TEST_F(DeviceProtocol, StaleReplyOfTheSameRequestIsAccepted) {
  std::array<std::uint8_t, 128> first{}, second{};
  ASSERT_EQ(ReadBlock(link_, LOGBOOK_BASE, 128, first.data()), RequestOutcome::Answered);
  const std::vector<std::uint8_t> changed = Pattern(128, 99);
  ASSERT_TRUE(rq9_.LoadMemory(LOGBOOK_BASE, changed));
  rq9_.AddFault({Rq9Fault::NoReply, 2});
  rq9_.AddFault({Rq9Fault::NoReply, 3});

  EXPECT_EQ(ReadBlock(link_, LOGBOOK_BASE, 128, second.data()), RequestOutcome::Answered);
  EXPECT_EQ(second, first);  // the old data, not the changed memory
  EXPECT_EQ(rq9_.Counters().gets, 2u);

  // A lost request to another address finds no reply of its own.
  EXPECT_EQ(ReadBlock(link_, LOGBOOK_BASE + 128, 128, second.data()), RequestOutcome::NoAnswer);
  EXPECT_EQ(link_.LinkStatus(), STATUS_TIMEOUT);
}

// Two links side by side, each on its own RQ9: what one request does stays on its own link,
// its selection, its reports and its status byte, and reaches its own device only.
TEST(DeviceLinks, TwoLinksKeepTheirOwnSelectionReportsAndStatus) {
  SimulatedRq9 firstRq9("sim:first");
  SimulatedRq9 secondRq9("sim:second");
  ASSERT_TRUE(firstRq9.LoadMemory(LOGBOOK_BASE, Pattern(256, 3)));
  ASSERT_TRUE(secondRq9.LoadMemory(LOGBOOK_BASE, Pattern(256, 4)));
  secondRq9.AddFault({Rq9Fault::NoReply, 1});
  SteppedClock firstClock(0, 1);
  SteppedClock secondClock(0, 100);
  DeviceLink first(firstRq9, firstClock);
  DeviceLink second(secondRq9, secondClock);
  ASSERT_EQ(FindDevice(first), DeviceSearch::Found);
  ASSERT_EQ(FindDevice(second), DeviceSearch::Found);
  EXPECT_EQ(first.Hid().SelectedPath, "sim:first");
  EXPECT_EQ(second.Hid().SelectedPath, "sim:second");
  EXPECT_EQ(first.Hid().DevicePaths, std::vector<std::string>{"sim:first"});

  // The download keeps its state in the first link's byte; the second link's requests never
  // touch it.
  first.SetLinkStatus(STATUS_DOWNLOADING);
  std::array<std::uint8_t, 128> block;
  block.fill(SENTINEL);
  EXPECT_EQ(ReadBlock(second, LOGBOOK_BASE + 128, 128, block.data()), RequestOutcome::NoAnswer);
  EXPECT_EQ(second.LinkStatus(), STATUS_TIMEOUT);
  EXPECT_EQ(first.LinkStatus(), STATUS_DOWNLOADING);
  EXPECT_EQ(firstClock.Reads(), 0);
  EXPECT_EQ(firstRq9.Counters().sets, 0u);

  const std::vector<std::uint8_t> data = Pattern(131, 5);
  ASSERT_EQ(WriteBlock(first, SOFT_BASE, 131, data.data()), RequestOutcome::Answered);
  EXPECT_EQ(first.LinkStatus(), STATUS_DONE);
  EXPECT_EQ(second.LinkStatus(), STATUS_TIMEOUT);
  // Each request report holds its own request only: the second still the read of 128 bytes
  // at LOGBOOK_BASE + 128, nothing of the first link's write past it.
  const std::uint8_t readHead[] = {CMD_READ_BLOCK, 0x80, 0x20, 0x03, 0x08, 128};
  EXPECT_EQ(0, std::memcmp(second.RequestReport(), readHead, sizeof readHead));
  EXPECT_TRUE(std::all_of(second.RequestReport() + 6, second.RequestReport() + FEATURE_PAYLOAD_SIZE,
                          [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(first.RequestReport()[6 + 131], WRITE_GUARD);
  EXPECT_EQ(first.ReplyReport()[0], ACK_WRITE_BLOCK);
  EXPECT_NE(second.ReplyReport()[0], ACK_WRITE_BLOCK);
  EXPECT_EQ(secondRq9.Counters().sets, 1u);

  // A reset puts one link back to its start and leaves the other alone.
  second.Reset();
  EXPECT_EQ(second.LinkStatus(), 0);
  EXPECT_TRUE(second.Hid().SelectedPath.empty());
  EXPECT_TRUE(std::all_of(second.RequestReport(), second.RequestReport() + FEATURE_PAYLOAD_SIZE,
                          [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(first.Hid().SelectedPath, "sim:first");
  EXPECT_EQ(first.LinkStatus(), STATUS_DONE);
  EXPECT_EQ(ReadBlock(first, LOGBOOK_BASE, 128, block.data()), RequestOutcome::Answered);
  EXPECT_EQ(0, std::memcmp(block.data(), Pattern(256, 3).data(), block.size()));
}

}  // namespace
}  // namespace rq9
