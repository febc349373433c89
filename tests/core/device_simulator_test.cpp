// The simulated RQ9 checks every request as the device does, so a host that puts a field or a
// guard in the wrong place gets no answer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "device/SimulatedRq9.h"

namespace rq9 {
namespace {

using Wire = std::array<std::uint8_t, FEATURE_REPORT_SIZE>;

Wire Request(std::uint8_t command, std::uint32_t address, std::uint8_t count) {
  Wire wire{};
  wire[1 + OFFSET_COMMAND] = command;
  for (int i = 0; i < 4; ++i) wire[1 + OFFSET_ADDRESS + i] = static_cast<std::uint8_t>(address >> (8 * i));
  wire[1 + OFFSET_COUNT] = count;
  return wire;
}

Wire Write(std::uint32_t address, std::uint8_t count, std::size_t guardAt) {
  Wire wire = Request(CMD_WRITE_BLOCK, address, count);
  for (std::size_t i = 0; i < count; ++i) wire[1 + OFFSET_DATA + i] = 0x11;
  if (1 + guardAt < wire.size()) wire[1 + guardAt] = WRITE_GUARD;
  return wire;
}

Wire Control(std::uint8_t guard0, std::uint8_t guard1) {
  Wire wire = Request(CMD_CONTROL, SOFT_BASE, 3);
  wire[1 + OFFSET_DATA] = guard0;
  wire[1 + OFFSET_DATA + 1] = guard1;
  return wire;
}

TEST(SimulatedRq9, ChecksEveryRequestBeforeCarryingItOut) {
  struct Case {
    const char* name;
    Wire request;
    bool accepted;
  };
  const std::uint32_t top = DEVICE_MEMORY_BASE + DEVICE_MEMORY_SIZE;
  const Case cases[] = {
      {"write", Write(SOFT_BASE, 128, OFFSET_DATA + 128), true},
      {"write, guard one byte early", Write(SOFT_BASE, 128, OFFSET_DATA + 127), false},
      {"write, guard one byte late", Write(SOFT_BASE, 128, OFFSET_DATA + 129), false},
      {"write of 131 bytes", Write(SOFT_BASE, 131, OFFSET_DATA + 131), true},
      {"write of 132 bytes", Write(SOFT_BASE, 132, OFFSET_DATA + 132), false},
      {"write up to the top of memory", Write(top - 128, 128, OFFSET_DATA + 128), true},
      {"write past the top of memory", Write(top - 127, 128, OFFSET_DATA + 128), false},
      {"write below memory", Write(DEVICE_MEMORY_BASE - 1, 1, OFFSET_DATA + 1), false},
      {"read of 132 bytes", Request(CMD_READ_BLOCK, LOGBOOK_BASE, 132), true},
      {"read of 133 bytes", Request(CMD_READ_BLOCK, LOGBOOK_BASE, 133), false},
      {"read at the top of memory", Request(CMD_READ_BLOCK, top - 1, 1), true},
      {"read at address 0", Request(CMD_READ_BLOCK, 0, 1), false},
      {"control", Control(CONTROL_GUARD_0, CONTROL_GUARD_1), true},
      {"control, guards swapped", Control(CONTROL_GUARD_1, CONTROL_GUARD_0), false},
      {"control, no guards", Control(0, 0), false},
      {"unknown command", Request(7, LOGBOOK_BASE, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedRq9 rq9;
    const HidHandle handle = rq9.Open(rq9.Path());
    ASSERT_TRUE(handle);
    ASSERT_TRUE(rq9.SetFeature(handle, c.request));
    ASSERT_EQ(rq9.Requests().size(), 1u);
    EXPECT_EQ(rq9.Requests()[0].rejected, !c.accepted);

    Wire reply{};
    ASSERT_TRUE(rq9.GetFeature(handle, reply));
    if (c.accepted) {
      EXPECT_EQ(reply[0], FEATURE_REPORT_ID);
      EXPECT_EQ(reply[1 + OFFSET_COMMAND], ACK_BASE + c.request[1 + OFFSET_COMMAND]);
      EXPECT_EQ(0, std::memcmp(reply.data() + 1 + OFFSET_ADDRESS, c.request.data() + 1 + OFFSET_ADDRESS, 4));
      EXPECT_EQ(reply[1 + OFFSET_COUNT], c.request[1 + OFFSET_COUNT]);
    } else {
      EXPECT_EQ(reply, Wire{});  // no answer: the report is as before
      EXPECT_EQ(rq9.Memory(SOFT_BASE, 1)[0], 0xFF);
    }
  }
}

TEST(SimulatedRq9, ListsOtherDevicesAroundItAndOnlyWhilePlugged) {
  SimulatedRq9 rq9;
  rq9.AddOtherDevice({"sim:a", "A", "a"});
  rq9.AddOtherDevice({"sim:z", "Z", "z", false, true});
  rq9.AddOtherDevice({"sim:b", "B", "b"});
  EXPECT_EQ(rq9.Enumerate(), (std::vector<std::string>{"sim:a", "sim:b", "sim:rq9", "sim:z"}));
  rq9.SetPresent(false);
  EXPECT_EQ(rq9.Enumerate(), (std::vector<std::string>{"sim:a", "sim:b", "sim:z"}));
  EXPECT_FALSE(rq9.Open("sim:rq9"));
}

TEST(SimulatedRq9, ParsesFaultsAsTheCommandLineWritesThem) {
  struct Case {
    const char* text;
    bool valid;
    Rq9Fault kind = Rq9Fault::None;
    unsigned request = 0;
    unsigned polls = 1;
  };
  const Case cases[] = {
      {"no-reply@3", true, Rq9Fault::NoReply, 3},
      {"wrong-address@1", true, Rq9Fault::WrongAddress, 1},
      {"wrong-code@2400", true, Rq9Fault::WrongCode, 2400},
      {"unplug@7", true, Rq9Fault::Unplug, 7},
      {"late-reply@2:50", true, Rq9Fault::LateReply, 2, 50},
      {"failed-set@1", true, Rq9Fault::FailedSet, 1},
      {"held@4", true, Rq9Fault::Held, 4},
      {"unplug@0", false},
      {"unplug@", false},
      {"unplug@-1", false},
      {"unplug@3x", false},
      {"no-reply@2:3", false},
      {"late-reply@2:", false},
      {"none@1", false},
      {"noreply@1", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto fault = ParseFault(c.text);
    ASSERT_EQ(fault.has_value(), c.valid);
    if (!fault) continue;
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->request, c.request);
    EXPECT_EQ(fault->polls, c.polls);
    EXPECT_EQ(FaultName(fault->kind), std::string_view(c.text).substr(0, std::string_view(c.text).find('@')));
  }
}

}  // namespace
}  // namespace rq9
