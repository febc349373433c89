// Finding the RQ9 among the present HID interfaces by its description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/DeviceLink.h"
#include "device/HIDLibrary.h"
#include "device/SimulatedRq9.h"

namespace rq9 {
namespace {

// The defaults describe an RQ9 that is present, free and found, so a row sets only what departs
// from that. The rows use designated initializers, which must follow the order of declaration, so
// reordering fields here breaks the table.
struct FindCase {
  const char* name;
  std::string manufacturer = "Tessaron comp";
  std::string product = "RQ9 dive computer";
  bool present = true;
  bool held = false;
  std::vector<OtherHidDevice> others = {};
  DeviceSearch found = DeviceSearch::Found;
  // A failed search also changes this: in the rows where the RQ9 is tried last and rejected, its
  // path stays selected although the result is NotFound.
  std::string selected = "sim:rq9";                   // SelectedPath afterwards
  // Compared only when the RQ9 is present. With an empty manufacturer the entry must exist and be
  // empty; with the RQ9 absent there must be no entry.
  std::string description = std::string(DeviceName);  // the RQ9's DeviceNames entry ("" = none)
};

const OtherHidDevice kMouse{"sim:mouse", "Logi Tech", "Optical Mouse"};
// Carries the same two strings as the default RQ9, so only the path shows which of the two was
// chosen.
const OtherHidDevice kTwin{"sim:twin", "Tessaron comp", "RQ9 dive computer"};

TEST(FindDevice, MatchesTheDescriptionExactlyAndTheFirstWins) {
  const FindCase cases[] = {
      {.name = "beside other devices", .others = {kMouse, {"sim:kbd", "Keys", "Board", false, true}}},
      {.name = "case differs",
       .manufacturer = "Tessaron Comp",
       .found = DeviceSearch::NotFound,
       .description = "Tessaron Comp RQ9 dive computer"},
      {.name = "trailing space",
       .product = "RQ9 dive computer ",
       .found = DeviceSearch::NotFound,
       .description = "Tessaron comp RQ9 dive computer "},
      {.name = "prefix",
       .product = "RQ9 dive",
       .found = DeviceSearch::NotFound,
       .description = "Tessaron comp RQ9 dive"},
      {.name = "3-character manufacturer keeps the product",
       .manufacturer = "Tes",
       .found = DeviceSearch::NotFound,
       .description = "Tes RQ9 dive computer"},
      {.name = "2-character manufacturer stands alone",
       .manufacturer = "Te",
       .found = DeviceSearch::NotFound,
       .description = "Te"},
      {.name = "empty manufacturer", .manufacturer = "", .found = DeviceSearch::NotFound, .description = ""},
      {.name = "two dive computers: the first listed", .others = {kMouse, kTwin}, .selected = "sim:twin"},
      {.name = "held by another program",
       .held = true,
       .others = {kMouse},
       .found = DeviceSearch::NotFound,
       .description = std::string(UnknownDeviceName)},
      {.name = "none matching: the last one tried",
       .present = false,
       .others = {kMouse, {"sim:kbd", "Keys", "Board"}},
       .found = DeviceSearch::NotFound,
       .selected = "sim:kbd",
       .description = ""},
      {.name = "nothing present: selection unchanged",
       .present = false,
       .found = DeviceSearch::NotFound,
       .selected = "previous",
       .description = ""},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new simulator and link for each row, because DeviceNames keeps old entries and would carry
    // them into the next row.
    SimulatedRq9 rq9;
    DeviceLink link(rq9);
    rq9.SetStrings(c.manufacturer, c.product);
    rq9.SetPresent(c.present);
    rq9.SetHeld(c.held);
    for (const OtherHidDevice& other : c.others) rq9.AddOtherDevice(other);
    // A marker that no device uses as its path: it survives only if the search tried nothing, as
    // in the last row.
    link.Hid().SelectedPath = "previous";

    EXPECT_EQ(FindDevice(link), c.found);
    EXPECT_EQ(link.Hid().SelectedPath, c.selected);
    // Looked up by the RQ9's own path, not the selected one. In the row with two dive computers
    // the twin is selected, yet the RQ9's description must be there too.
    const auto entry = link.Hid().DeviceNames.find(rq9.Path());
    if (c.present) {
      ASSERT_NE(entry, link.Hid().DeviceNames.end());
      EXPECT_EQ(entry->second, c.description);
    } else {
      EXPECT_EQ(entry, link.Hid().DeviceNames.end());
    }
    // Devices that are held or do not match are listed as well: the mouse and a held RQ9 give 2.
    EXPECT_EQ(link.Hid().DevicePaths.size(), c.others.size() + (c.present ? 1 : 0));
  }
}

TEST(FindDevice, DescriptionsAreUpdatedNeverEmptied) {
  SimulatedRq9 rq9;
  DeviceLink link(rq9);
  rq9.AddOtherDevice(kMouse);
  ASSERT_EQ(FindDevice(link), DeviceSearch::Found);

  // Re-plugged under a new path: found there; the old path's entry stays but is not consulted.
  rq9.SetPath("sim:rq9-again");
  ASSERT_EQ(FindDevice(link), DeviceSearch::Found);
  EXPECT_EQ(link.Hid().SelectedPath, "sim:rq9-again");
  EXPECT_EQ(link.Hid().DevicePaths, (std::vector<std::string>{"sim:mouse", "sim:rq9-again"}));
  // Three names against two paths: the mouse, the old RQ9 path and the new one. The path list is
  // rebuilt by each search, while the names accumulate.
  EXPECT_EQ(link.Hid().DeviceNames.size(), 3u);
  EXPECT_EQ(link.Hid().DeviceNames.at("sim:rq9"), DeviceName);

  // A path listed again keeps one entry, holding the newest description.
  rq9.SetStrings("Tessaron comp", "RQ9 service mode");
  // The path matched a moment ago, so NotFound here shows that the search judges the new
  // description and not the remembered one.
  EXPECT_EQ(FindDevice(link), DeviceSearch::NotFound);
  EXPECT_EQ(link.Hid().DeviceNames.size(), 3u);
  EXPECT_EQ(link.Hid().DeviceNames.at("sim:rq9-again"), "Tessaron comp RQ9 service mode");
}

TEST(SelectDevice, PastTheListEnumeratesOnceMore) {
  SimulatedRq9 rq9;
  DeviceLink link(rq9);
  // One device is listed, at index 0, which makes index 1 the first one past the end.
  ASSERT_EQ(link.Hid().EnumerateDevices(), 1);
  const unsigned before = rq9.Counters().enumerations;

  EXPECT_FALSE(link.Hid().SelectDevice(1));
  EXPECT_EQ(rq9.Counters().enumerations, before + 1);
  EXPECT_TRUE(link.Hid().SelectedPath.empty());

  // The new entry lands behind the RQ9, so index 1 becomes valid once the list is read again.
  rq9.AddOtherDevice({"sim:late", "Late", "Comer", false, true});  // appears meanwhile
  EXPECT_TRUE(link.Hid().SelectDevice(1));
  EXPECT_EQ(link.Hid().SelectedPath, "sim:late");
  // One enumeration for each of the two SelectDevice calls, whether it failed or succeeded.
  EXPECT_EQ(rq9.Counters().enumerations, before + 2);
}

}  // namespace
}  // namespace rq9
