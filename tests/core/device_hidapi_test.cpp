// The hidapi backend when the library or its entry points are missing (not on Windows, which
// uses HID.DLL instead), and the conversion of the devices' wide strings.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "device/DeviceLink.h"
#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"
#if !defined(_WIN32)
#include "device/HidapiPlatform.h"
#endif
#include "device/MemoryMap.h"
#include "device/WideText.h"
#include "transfer/TransferStates.h"

namespace rq9 {
namespace {

#if !defined(_WIN32)
TEST(HidapiPlatform, WithoutTheLibraryNothingIsFoundAndNothingIsSent) {
  const std::vector<std::vector<std::string>> unusable = {
      {"libno-such-hidapi.so.0"}, {"libm.so.6"},  // loads, but has none of hidapi's entry points
  };
  for (const auto& names : unusable) {
    SCOPED_TRACE(names.front());
    HidapiPlatform platform(names);
    EXPECT_FALSE(platform.Available());
    EXPECT_TRUE(platform.Enumerate().empty());
    EXPECT_FALSE(platform.Open("/dev/hidraw0"));

    SteppedClock clock(0, 1000);
    DeviceLink link(platform, clock);
    EXPECT_EQ(FindDevice(link), DeviceSearch::NotFound);
    EXPECT_EQ(link.Hid().EnumerateDevices(), 0);
    link.Hid().SelectedPath = "/dev/hidraw0";
    link.SetLinkStatus(STATUS_SEARCHING);
    std::array<std::uint8_t, 128> block{};
    EXPECT_EQ(ReadBlock(link, LOGBOOK_BASE, 128, block.data()), RequestOutcome::NotDelivered);
    EXPECT_EQ(link.LinkStatus(), STATUS_SEARCHING);
  }
}

TEST(HidapiPlatform, AFailedNameGivesWayToTheNext) {
  HidapiPlatform probe;
  if (!probe.Available()) GTEST_SKIP() << "hidapi is not installed here";
  std::vector<std::string> names = {"libm.so.6"};
  for (const std::string& name : DefaultHidapiLibraryNames()) names.push_back(name);
  HidapiPlatform platform(names);
  EXPECT_TRUE(platform.Available());
  EXPECT_FALSE(platform.Open(""));
}
#endif

TEST(WideToAnsi, ConvertsToCodePage1251) {
  struct Case {
    std::wstring wide;
    std::string ansi;
  };
  const Case cases[] = {
      {L"Tessaron comp", "Tessaron comp"},
      {L"\u0420\u041e \u043f\u0440\u043e", "\xD0\xCE \xEF\xF0\xEE"},  // Cyrillic
      {L"\u2116 \u0401\u0451 \u20ac", "\xB9 \xA8\xB8 \x88"},          // №, Ё, ё, €
      {L"\u0410\u042f\u0430\u044f", "\xC0\xDF\xE0\xFF"},              // А Я а я: both ends of the alphabet
      {L"\u0402\u045f\u0457", "\x80\x9F\xBF"},                        // first, and last of each row
      {L"\u00e9\u6f22.", "??."},                                      // not in the code page
      {std::wstring(L"ab\0cd", 5), "ab"},                             // ends at the terminator
      {std::wstring(300, L'x'), std::string(249, 'x')},               // at most 249 characters
  };
  for (const Case& c : cases) EXPECT_EQ(WideToAnsi(c.wide), c.ansi);
}

}  // namespace
}  // namespace rq9
