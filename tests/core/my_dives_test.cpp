// My dives (files/MyDives.h): downloads of one device as its memory changes go into one folder,
// each file kept as it came and never replaced, and read back as one logbook with every dive once.
#include "files/MyDives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "files/AtomicFile.h"
#include "files/MyDivesDefault.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace rq9 {
namespace {

namespace fs = std::filesystem;
using test::DiveSpec;

// Dive n as the device keeps it: its own number, start and samples, whatever slot it sits in.
DiveSpec NumberedDive(std::uint32_t n, std::uint32_t slot) {
  DiveSpec d;
  d.number = n;
  d.startTime = 100000 + 5000 * n;
  d.diveTimeMin = static_cast<std::int32_t>(30 + n);
  d.stream = {TAG_TEMP, static_cast<std::uint8_t>(10 + n), 3, 6, static_cast<std::uint8_t>(n), 6, 3};
  d.slot = slot;
  return d;
}

// A download: the dives in their slots (dive, slot); streams are laid out in this order.
std::vector<std::uint8_t> Download(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& dives) {
  test::ImageBuilder b;
  for (const auto& [n, slot] : dives) b.AddDive(NumberedDive(n, slot));
  return b.Bytes();
}

std::vector<std::uint32_t> Numbers(const std::vector<DiveRef>& dives) {
  std::vector<std::uint32_t> out;
  for (const DiveRef& d : dives) out.push_back(d.Record().DiveNumber());
  return out;
}

std::vector<std::string> Names(const std::vector<fs::path>& paths) {
  std::vector<std::string> out;
  for (const fs::path& p : paths) out.push_back(PathText(p.filename()));
  return out;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<fs::path> entries;
  for (const auto& e : fs::directory_iterator(folder)) entries.push_back(e.path());
  std::sort(entries.begin(), entries.end());
  return Names(entries);
}

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

constexpr CalendarDateTime kFirst{2026, 12, 17, 14, 32, 5};
constexpr CalendarDateTime kSecond{2027, 1, 3, 9, 5, 0};
constexpr CalendarDateTime kThird{2027, 2, 28, 18, 0, 59};

TEST(MyDives, ThreeOverlappingDownloadsMergeIntoEveryDiveOnceInTimeOrder) {
  test::TempDir dir;
  const fs::path folder = dir / "My dives";
  // Dives 1-5; then 6-8 beside them; then the device, out of room, wrote dives 9-12 over the
  // slots of dives 1-3 and 9, its streams laid out anew.
  const auto first = Download({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}});
  const auto second = Download({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}});
  const auto third = Download({{10, 0}, {11, 1}, {12, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}});

  struct Step {
    const std::vector<std::uint8_t>& image;
    CalendarDateTime when;
    std::vector<std::uint32_t> newDives;
    std::string name;
  };
  const Step steps[] = {
      {first, kFirst, {1, 2, 3, 4, 5}, "RQ9 2026-12-17 14-32.bin"},
      {second, kSecond, {6, 7, 8}, "RQ9 2027-01-03 09-05.bin"},
      {third, kThird, {10, 11, 12, 9}, "RQ9 2027-02-28 18-00.bin"},
  };
  for (const Step& step : steps) {
    const FolderLogbooks before = LoadLogbookImages(folder);
    CLogbook download;
    download.LoadBytes(step.image.data(), step.image.size());
    EXPECT_EQ(Numbers(NewDives(before.Stores(), download)), step.newDives) << step.name;

    const AddedImage added = AddToMyDives(folder, step.image, step.when);
    EXPECT_TRUE(added.added) << added.error;
    EXPECT_EQ(added.error, "");
    EXPECT_EQ(added.path, folder / step.name);
    EXPECT_EQ(ReadAll(added.path), step.image);  // byte for byte as the device gave it
  }

  const FolderLogbooks loaded = LoadLogbookImages(folder);
  EXPECT_EQ(Names(loaded.files), (std::vector<std::string>{steps[0].name, steps[1].name, steps[2].name}));
  EXPECT_TRUE(loaded.skipped.empty());
  const std::vector<const CLogbook*> stores = loaded.Stores();
  const std::vector<DiveRef> merged = MergeLogbooks(stores);
  EXPECT_EQ(Numbers(merged), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Every download's dives are all known now: the third again brings nothing new.
  CLogbook again;
  again.LoadBytes(third.data(), third.size());
  EXPECT_TRUE(NewDives(stores, again).empty());
}

TEST(MyDives, TheSameBytesAgainAddNoFileWhateverTheirTime) {
  test::TempDir dir;
  const auto image = Download({{1, 0}, {2, 1}});
  const AddedImage first = AddToMyDives(dir.Path(), image, kFirst);
  ASSERT_TRUE(first.added) << first.error;
  const AddedImage again = AddToMyDives(dir.Path(), image, kSecond);
  EXPECT_FALSE(again.added);
  EXPECT_EQ(again.error, "");
  EXPECT_EQ(again.path, first.path);
  EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"RQ9 2026-12-17 14-32.bin"});
}

TEST(MyDives, ATakenNameGivesTheNextCopyAndLeavesWhatHoldsItAsItWas) {
  // Whatever holds the download's name (another download of that minute, a file that is no
  // image, a folder, a link to nothing) keeps it, untouched; the download takes " (2)", " (3)".
  test::TempDir dir;
  const fs::path folder = dir / "downloads";
  fs::create_directories(folder / "RQ9 2026-12-17 14-32 (3).bin");
  WriteText(folder / "RQ9 2026-12-17 14-32 (2).bin", "a note of the diver");
#ifndef _WIN32
  fs::create_symlink(dir / "nowhere.bin", folder / "RQ9 2026-12-17 14-32 (4).bin");
#endif
  const std::vector<std::vector<std::uint8_t>> images{Download({{1, 0}}), Download({{2, 0}}), Download({{3, 0}})};
  std::vector<std::string> names;
  for (const auto& image : images) {
    const AddedImage added = AddToMyDives(folder, image, kFirst);
    ASSERT_TRUE(added.added) << added.error;
    EXPECT_EQ(ReadAll(added.path), image);
    names.push_back(PathText(added.path.filename()));
  }
#ifndef _WIN32
  const std::vector<std::string> expected{"RQ9 2026-12-17 14-32.bin", "RQ9 2026-12-17 14-32 (5).bin",
                                          "RQ9 2026-12-17 14-32 (6).bin"};
#else
  const std::vector<std::string> expected{"RQ9 2026-12-17 14-32.bin", "RQ9 2026-12-17 14-32 (4).bin",
                                          "RQ9 2026-12-17 14-32 (5).bin"};
#endif
  EXPECT_EQ(names, expected);
  const std::vector<std::uint8_t> note = ReadAll(folder / "RQ9 2026-12-17 14-32 (2).bin");
  EXPECT_EQ(std::string(note.begin(), note.end()), "a note of the diver");
  EXPECT_TRUE(fs::is_directory(folder / "RQ9 2026-12-17 14-32 (3).bin"));
  // Nothing was written beside the folder.
  EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"downloads"});
}

TEST(MyDives, AFolderThatCannotTakeTheFileIsAnErrorAndGetsNothing) {
  test::TempDir dir;
  const auto image = Download({{1, 0}});
  // A file where the folder should be.
  WriteText(dir / "not a folder", "x");
  const AddedImage onFile = AddToMyDives(dir / "not a folder", image, kFirst);
  EXPECT_FALSE(onFile.added);
  EXPECT_NE(onFile.error, "");
  EXPECT_NE(onFile.error.find("nothing was written"), std::string::npos);
  // Not a logbook image.
  const std::vector<std::uint8_t> shortImage(100, 0);
  const AddedImage notImage = AddToMyDives(dir / "mine", shortImage, kFirst);
  EXPECT_FALSE(notImage.added);
  EXPECT_NE(notImage.error, "");
  EXPECT_FALSE(fs::exists(dir / "mine" / MyDivesFileName(kFirst)));
#ifndef _WIN32
  // A read-only folder, refused whoever runs the program (root could write there).
  const fs::path readOnly = dir / "read-only";
  fs::create_directory(readOnly);
  fs::permissions(readOnly,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec);
  const AddedImage refused = AddToMyDives(readOnly, image, kFirst);
  EXPECT_FALSE(refused.added);
  EXPECT_EQ(refused.error, PathText(readOnly) + " is read-only; nothing was written");
  fs::permissions(readOnly, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(readOnly));
#endif
}

TEST(MyDives, EveryEntryThatIsNoImageIsSkippedAndImagesComeByName) {
  test::TempDir dir;
  const fs::path folder = dir.Path();
  const auto image = Download({{7, 0}});
  const auto other = Download({{8, 0}});
  std::ofstream(folder / "b.bin", std::ios::binary).write(reinterpret_cast<const char*>(image.data()), IMAGE_SIZE);
  // A name in another script, an image without ".bin": images all the same.
  std::ofstream(folder / fs::path(u8"Погружение.dat"), std::ios::binary)
      .write(reinterpret_cast<const char*>(other.data()), IMAGE_SIZE);
  std::vector<char> longer(IMAGE_SIZE + 1, 0);
  std::ofstream(folder / "a longer.bin", std::ios::binary).write(longer.data(), IMAGE_SIZE + 1);
  WriteText(folder / "notes.txt", "dives");
  WriteText(folder / "empty.bin", "");
  fs::create_directory(folder / "a folder.bin");
#ifndef _WIN32
  fs::create_symlink(folder / "gone.bin", folder / "link to nothing.bin");
  fs::create_symlink(folder / "b.bin", folder / "c link.bin");  // a link to an image is one
#endif

  const FolderImages listed = ListLogbookImages(folder);
#ifndef _WIN32
  EXPECT_EQ(Names(listed.images), (std::vector<std::string>{"b.bin", "c link.bin", "Погружение.dat"}));
  EXPECT_EQ(Names(listed.skipped), (std::vector<std::string>{"a folder.bin", "a longer.bin", "empty.bin",
                                                             "link to nothing.bin", "notes.txt"}));
#else
  EXPECT_EQ(Names(listed.images), (std::vector<std::string>{"b.bin", "Погружение.dat"}));
  EXPECT_EQ(Names(listed.skipped),
            (std::vector<std::string>{"a folder.bin", "a longer.bin", "empty.bin", "notes.txt"}));
#endif
  const FolderLogbooks loaded = LoadLogbookImages(folder);
  EXPECT_EQ(loaded.files, listed.images);
  EXPECT_EQ(loaded.skipped, listed.skipped);
  const std::vector<const CLogbook*> stores = loaded.Stores();
  EXPECT_EQ(Numbers(MergeLogbooks(stores)), (std::vector<std::uint32_t>{7, 8}));

  // The images there are compared for the same bytes; the others are left alone.
  const AddedImage again = AddToMyDives(folder, other, kFirst);
  EXPECT_FALSE(again.added);
  EXPECT_EQ(again.path, folder / fs::path(u8"Погружение.dat"));

  const FolderImages none = ListLogbookImages(folder / "not there");
  EXPECT_TRUE(none.images.empty());
  EXPECT_TRUE(none.skipped.empty());
}

// The folder rq9 without Qt takes: where Qt's AppLocalDataLocation puts the window's
// "downloads", XDG_DATA_HOME first, then the home's .local/share.
TEST(MyDivesDefault, FollowsTheDataFolderOfThePlatform) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* localAppData;
    const char* expected;
  };
#if defined(_WIN32)
  const Case cases[] = {{"", "", "C:/Users/ana/AppData/Local", "C:/Users/ana/AppData/Local/RQ9/RQ9 manager/downloads"},
                        {"", "", "", nullptr}};
#elif !defined(__APPLE__)
  const Case cases[] = {{"/data", "/home/ana", "", "/data/RQ9/RQ9 manager/downloads"},
                        {"", "/home/ana", "", "/home/ana/.local/share/RQ9/RQ9 manager/downloads"},
                        {"", "", "", "/.local/share/RQ9/RQ9 manager/downloads"}};
#else
  const Case cases[] = {{"", "/Users/ana", "", "/Users/ana/Library/Application Support/RQ9/RQ9 manager/downloads"}};
#endif
  for (const Case& c : cases) {
    const auto folder = DefaultMyDivesFolder([&](const char* name) {
      const std::string n = name;
      return fs::path(n == "XDG_DATA_HOME"  ? c.xdgDataHome
                      : n == "HOME"         ? c.home
                      : n == "LOCALAPPDATA" ? c.localAppData
                                            : "");
    });
    if (!c.expected) {
      EXPECT_FALSE(folder);
      continue;
    }
    ASSERT_TRUE(folder);
    EXPECT_EQ(fs::path(*folder).generic_string(), c.expected);
  }
}

}  // namespace
}  // namespace rq9
