// The HID.DLL backend's own side of the Windows calls (WindowsHidPlatform over HidDllCalls),
// driven through a stand-in for the calls so that it runs on any system; on Windows (and under
// wine) also the real calls where the system can show them without a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "device/DeviceLink.h"
#include "device/DeviceProtocol.h"
#include "device/HIDLibrary.h"
#include "device/SimulatedRq9.h"
#include "device/WindowsHidPlatform.h"
#include "transfer/TransferStates.h"

#if defined(_WIN32)
#include <windows.h>
#undef interface  // windows.h's macro; the tests' own variables carry that name

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "device/WindowsHidSystem.h"
#endif

namespace rq9 {
namespace {

const std::string kRq9Path = R"(\\?\hid#vid_0483&pid_5750#7&2f0d3b1&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})";

struct FakeInterface {
  std::string path;
  std::u16string manufacturer;
  std::u16string product;
  bool manufacturerFails = false;
  bool productFails = false;
  bool heldElsewhere = false;  // another program has it open
};

// Windows' HID calls as a test stands in for them. Opens are exclusive as with share mode 0:
// an interface that is open (here or by another program) cannot be opened again. The interface
// at kRq9Path is a SimulatedRq9, which answers the feature reports.
class FakeHidDll final : public HidDllCalls {
 public:
  bool bound = true;
  std::vector<FakeInterface> interfaces;
  SimulatedRq9 rq9{kRq9Path};
  std::map<const FakeInterface*, HidHandle> open;  // open now, with the simulator's handle
  unsigned opens = 0;
  std::vector<std::size_t> stringBufferBytes;
  std::vector<std::size_t> reportLengths;

  bool Bound() override { return bound; }

  std::vector<std::string> InterfacePaths() override {
    std::vector<std::string> paths;
    for (const FakeInterface& i : interfaces) paths.push_back(i.path);
    return paths;
  }

  Handle OpenExclusive(const std::string& path) override {
    ++opens;
    const auto found = std::find_if(interfaces.begin(), interfaces.end(), [&](auto& i) { return i.path == path; });
    if (found == interfaces.end() || found->heldElsewhere || open.contains(&*found)) return nullptr;
    open[&*found] = path == kRq9Path ? rq9.Open(path) : HidHandle{};
    return &*found;
  }

  void CloseHandle(Handle handle) override {
    const auto entry = open.find(At(handle));
    ASSERT_NE(entry, open.end()) << "closed a handle that is not open";
    if (entry->second) rq9.Close(entry->second);
    open.erase(entry);
  }

  bool GetManufacturerString(Handle handle, std::span<char16_t> buffer) override {
    return Fill(buffer, At(handle)->manufacturer, At(handle)->manufacturerFails);
  }
  bool GetProductString(Handle handle, std::span<char16_t> buffer) override {
    return Fill(buffer, At(handle)->product, At(handle)->productFails);
  }

  bool SetFeature(Handle handle, std::span<std::uint8_t> report) override {
    reportLengths.push_back(report.size());
    const HidHandle device = open.at(At(handle));
    return report.size() == FEATURE_REPORT_SIZE && device &&
           rq9.SetFeature(device, ConstWireReport(report.first<FEATURE_REPORT_SIZE>()));
  }
  bool GetFeature(Handle handle, std::span<std::uint8_t> report) override {
    reportLengths.push_back(report.size());
    const HidHandle device = open.at(At(handle));
    return report.size() == FEATURE_REPORT_SIZE && device &&
           rq9.GetFeature(device, WireReport(report.first<FEATURE_REPORT_SIZE>()));
  }

 private:
  static const FakeInterface* At(Handle handle) { return static_cast<const FakeInterface*>(handle); }

  // Like HID.DLL: copies the string and its terminator while they fit. A failed query leaves
  // whatever it scribbled in the buffer.
  bool Fill(std::span<char16_t> buffer, const std::u16string& text, bool fails) {
    stringBufferBytes.push_back(buffer.size_bytes());
    if (fails) {
      std::fill(buffer.begin(), buffer.end(), u'#');
      return false;
    }
    const std::u16string withTerminator = text + u'\0';
    std::copy_n(withTerminator.begin(), std::min(withTerminator.size(), buffer.size()), buffer.begin());
    return true;
  }
};

FakeInterface Rq9Interface() { return {kRq9Path, u"Tessaron comp", u"RQ9 dive computer"}; }

TEST(WindowsHidPlatform, WithoutHidDllNothingIsListedOpenedOrSent) {
  FakeHidDll dll;
  dll.bound = false;
  dll.interfaces = {Rq9Interface()};
  WindowsHidPlatform platform(dll);
  DeviceLink link(platform);

  EXPECT_TRUE(platform.Enumerate().empty());
  EXPECT_EQ(FindDevice(link), DeviceSearch::NotFound);
  link.Hid().SelectedPath = kRq9Path;
  link.SetLinkStatus(STATUS_SEARCHING);
  std::array<std::uint8_t, 128> block{};
  EXPECT_EQ(ReadBlock(link, LOGBOOK_BASE, 128, block.data()), RequestOutcome::NotDelivered);
  EXPECT_EQ(link.LinkStatus(), STATUS_SEARCHING);
  EXPECT_EQ(dll.opens, 0u);
}

TEST(WindowsHidPlatform, DescribesEachInterfaceFromItsWideStrings) {
  const std::u16string full(250, u'x');  // fills the 500-byte buffer: no room for a terminator
  const struct {
    const char* name;
    FakeInterface interface;
    std::string description;
  } cases[] = {
      {"the RQ9", Rq9Interface(), std::string(DeviceName)},
      {"Cyrillic, into code page 1251",
       {"c", u"\u041e\u041e\u041e \u0422\u044d\u0441", u"\u2116 5"},
       "\xCE\xCE\xCE \xD2\xFD\xF1 \xB9 5"},
      {"a character beyond U+FFFF is one '?'", {"d", u"Dev", u"a\U0001F600b"}, "Dev a?b"},
      {"a string filling the buffer keeps 249 characters", {"e", full, u"P"}, std::string(249, 'x') + " P"},
      {"a failed manufacturer query is empty", {"f", u"Tessaron comp", u"RQ9", true}, ""},
      {"a failed product query is empty", {"g", u"Tessaron comp", u"RQ9", false, true}, "Tessaron comp "},
      {"a path SetupAPI could not read", {"", u"Tessaron comp", u"RQ9 dive computer"}, std::string(UnknownDeviceName)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHidDll dll;
    dll.interfaces = {c.interface};
    WindowsHidPlatform platform(dll);
    DeviceLink link(platform);

    EXPECT_EQ(FindDevice(link), c.description == DeviceName ? DeviceSearch::Found : DeviceSearch::NotFound);
    EXPECT_EQ(link.Hid().DeviceNames[c.interface.path], c.description);
    for (std::size_t bytes : dll.stringBufferBytes) EXPECT_EQ(bytes, 500u);
    EXPECT_TRUE(dll.open.empty());
  }
}

TEST(WindowsHidPlatform, OpensAreExclusiveAndLastOneTransfer) {
  FakeHidDll dll;
  dll.interfaces = {{"mouse", u"Logi Tech", u"Optical Mouse"}, Rq9Interface()};
  WindowsHidPlatform platform(dll);
  DeviceLink link(platform);

  // While another program holds the RQ9 it is an unknown device and is not found.
  dll.interfaces[1].heldElsewhere = true;
  EXPECT_EQ(FindDevice(link), DeviceSearch::NotFound);
  EXPECT_EQ(link.Hid().DeviceNames[kRq9Path], UnknownDeviceName);

  // Once it lets go, it is found and answers; no handle outlives a transfer.
  dll.interfaces[1].heldElsewhere = false;
  ASSERT_EQ(FindDevice(link), DeviceSearch::Found);
  EXPECT_TRUE(dll.open.empty());
  std::array<std::uint8_t, 128> block{};
  ASSERT_EQ(ReadBlock(link, LOGBOOK_BASE, 128, block.data()), RequestOutcome::Answered);
  EXPECT_TRUE(dll.open.empty());

  // While this program has it open, a second open fails.
  const HidHandle first = platform.Open(kRq9Path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(platform.Open(kRq9Path));
  platform.Close(first);
  const HidHandle again = platform.Open(kRq9Path);
  EXPECT_TRUE(again);
  platform.Close(again);
}

TEST(WindowsHidPlatform, ReportsTravelWholeWithTheReportIdFirst) {
  FakeHidDll dll;
  dll.interfaces = {Rq9Interface()};
  std::array<std::uint8_t, 128> written{};
  for (std::size_t i = 0; i < written.size(); ++i) written[i] = static_cast<std::uint8_t>(i * 7 + 3);
  WindowsHidPlatform platform(dll);
  DeviceLink link(platform);

  ASSERT_EQ(FindDevice(link), DeviceSearch::Found);
  ASSERT_EQ(WriteBlock(link, LOGBOOK_BASE + 256, 128, written.data()), RequestOutcome::Answered);
  std::array<std::uint8_t, 128> read{};
  ASSERT_EQ(ReadBlock(link, LOGBOOK_BASE + 256, 128, read.data()), RequestOutcome::Answered);

  EXPECT_EQ(read, written);
  const auto memory = dll.rq9.Memory(LOGBOOK_BASE + 256, 128);
  EXPECT_TRUE(std::equal(memory.begin(), memory.end(), written.begin()));
  ASSERT_EQ(dll.rq9.Requests().size(), 2u);
  EXPECT_FALSE(dll.rq9.Requests()[0].rejected);
  EXPECT_FALSE(dll.rq9.Requests()[1].rejected);
  ASSERT_FALSE(dll.reportLengths.empty());
  for (std::size_t length : dll.reportLengths) EXPECT_EQ(length, 139u);
}

#if defined(_WIN32)
// The real calls, on a system without an RQ9 (as under wine in the tests).
TEST(WindowsHidSystem, BindsHidDllOnlyWithAllItsEntryPoints) {
  EXPECT_TRUE(WindowsHidSystem().Bound()) << "every Windows has HID.DLL";
  EXPECT_FALSE(WindowsHidSystem("no-such-hid.dll").Bound());
  EXPECT_FALSE(WindowsHidSystem("kernel32.dll").Bound()) << "loads, but has none of HID.DLL's entry points";

  WindowsHidSystem unbound("no-such-hid.dll");
  WindowsHidPlatform platform(unbound);
  EXPECT_TRUE(platform.Enumerate().empty());
}

// The binding owns HID.DLL: loaded at the first call, freed when the object goes.
TEST(WindowsHidSystem, FreesHidDllWhenItGoes) {
  if (GetModuleHandleW(L"hid.dll") != nullptr) GTEST_SKIP() << "HID.DLL is held by something else";
  {
    WindowsHidSystem system;
    EXPECT_EQ(GetModuleHandleW(L"hid.dll"), nullptr) << "loaded before the first call";
    ASSERT_TRUE(system.Bound());
    EXPECT_NE(GetModuleHandleW(L"hid.dll"), nullptr);
  }
  EXPECT_EQ(GetModuleHandleW(L"hid.dll"), nullptr);
}

TEST(WindowsHidSystem, AnOpenIsExclusive) {
  // Share mode 0 holds for any file: a second open of an open one fails until it is closed.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "rq9-exclusive-open.tmp";
  std::ofstream(file) << "x";
  WindowsHidSystem system;
  const std::string path = file.string();
  HidDllCalls::Handle first = system.OpenExclusive(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(system.OpenExclusive(path), nullptr);
  system.CloseHandle(first);
  HidDllCalls::Handle again = system.OpenExclusive(path);
  EXPECT_NE(again, nullptr);
  system.CloseHandle(again);
  std::filesystem::remove(file);

  EXPECT_EQ(system.OpenExclusive(R"(\\?\hid#no-such-device)"), nullptr);
}
#endif

}  // namespace
}  // namespace rq9
