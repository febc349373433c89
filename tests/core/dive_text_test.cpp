// The text export: every line form against a golden file, the edge cases of the line forms,
// the file handling, and a decimal comma in the user's locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "LoadedStore.h"
#include "logbook/CLogbook.h"
#include "interchange/DiveText.h"

namespace rq9 {
namespace {

using Bytes = std::vector<std::uint8_t>;

using Store = test::LoadedStore;

// Runs a one-dive store through the stream writer and hands back the text. The success check is an
// EXPECT, so on failure the text is still returned and compared by the caller. Since the empty
// stream also goes through here, a dive without samples must count as written.
std::string Export(const std::vector<std::uint8_t>& stream) {
  Store store({stream});
  std::ostringstream out;
  EXPECT_TRUE(WriteDiveText(*store, store.Selected(), out));
  return out.str();
}

// Opens in binary mode so that the "\r\n" line ends reach the comparison unchanged on every
// platform. A file that cannot be opened gives an empty string, not an error, so callers that need
// the file must check for that.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One dive that carries every tag, every dive mode and alert word, a skipped byte and an
// off cell in each place of the cells line.
const std::vector<std::uint8_t> kEveryTag = {
    TAG_DIVEMODE, 1,         TAG_GAS,  35,      0,  21,           TAG_GF,    30,      0,         85,
    TAG_SP,       130,       TAG_TEMP, 22,      3,  12,           TAG_CELLS, 98,      250,       105,
    TAG_DIVEMODE, 2,         TAG_SP,   5,       25, TAG_CEILING,  6,         TAG_NDL, 250,       0xFA,
    240,          TAG_ALERT, 2,        TAG_NDL, 12, TAG_DIVEMODE, 4,         0,       TAG_ALERT, 16,
    TAG_CELLS,    249,       0,        255};

TEST(DiveText, FileMatchesGolden) {
  Store store({kEveryTag});
  test::TempDir dir;
  const auto path = dir / "logbook.txt";
  ASSERT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::Written);
  const std::string golden = ReadAll(std::filesystem::path(RQ9_SOURCE_DIR) / "tests/data/dive_text_golden.txt");
  // A missing golden file reads as an empty string; stopping here reports that cause instead of a
  // long text difference.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadAll(path), golden);
}

// The name becomes the last part of the test's name, so it must be unique within the table and
// made of letters and digits. The text is the whole output expected, line ends included.
struct LinesCase {
  const char* name;
  std::vector<std::uint8_t> stream;
  std::string text;
};

class LinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesTest, Text) { EXPECT_EQ(Export(GetParam().stream), GetParam().text); }

// Each byte of 7 is one depth sample of ten seconds, so the count alone sets how long the dive
// lasts.
std::vector<std::uint8_t> Samples(std::size_t count) { return std::vector<std::uint8_t>(count, 7); }

// A sample's time is that of its end, so the first depth is written at 00:10; tags and skipped
// bytes move no time. A no-deco byte up to 240 is the time to surface as it stands, and above that
// the limit is the byte less 240: 241 gives 1 and 255 gives 15. An alert is looked up by its whole
// value, so 3 is "danger!" and not the words for 1 and 2. A cell of 249 is 2.49 and 250 is already
// off; "off" has no space after it, unlike a number.
INSTANTIATE_TEST_SUITE_P(
    Export, LinesTest,
    ::testing::Values(
        LinesCase{
            "TagsBeforeFirstSample", {TAG_TEMP, 20, TAG_GF, 30, 0, 85, 10}, "Temp= 20\r\nGF= 30-85\r\n00:10 10\r\n"},
        LinesCase{"TimeToSurfaceAndLimit",
                  {TAG_NDL, 0, TAG_NDL, 240, TAG_NDL, 241, TAG_NDL, 255},
                  "TTS= 0\r\nTTS= 240\r\nNDL= 1\r\nNDL= 15\r\n"},
        LinesCase{"AlertsAreWholeValues",
                  {TAG_ALERT, 3, TAG_ALERT, 0, TAG_ALERT, 1, TAG_ALERT, 4, TAG_ALERT, 8},
                  "Alert= danger!\r\nAlert= danger!\r\nAlert= deco mis\r\nAlert= PO2!\r\nAlert= lo bat\r\n"},
        LinesCase{"CellsOffFrom250", {TAG_CELLS, 249, 250, 0}, "C0= 2.49 C1= offC2= 0.00 \r\n"},
        LinesCase{"SetPoints",
                  {TAG_SP, 5, TAG_SP, 130, TAG_SP, 0, TAG_SP, 255},
                  "SP= 0.05\r\nSP= 1.30\r\nSP= 0.00\r\nSP= 2.55\r\n"},
        LinesCase{"UnnamedModeWritesNumber", {TAG_DIVEMODE, 3, TAG_DIVEMODE, 0}, "DiveMode= 3\r\nDiveMode= 0\r\n"},
        LinesCase{"SkippedBytesWriteNothing", {0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 1}, "00:10 1\r\n"},
        LinesCase{"EmptyStream", {}, ""}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// 600 samples of ten seconds are 6000 seconds, so the last line must read 100:00. Minutes are
// never turned into hours: 59:50 is followed by 60:00. The searched texts begin with a line end,
// so that they match whole lines.
TEST(DiveText, MinutesGrowPastTwoDigits) {
  const std::string text = Export(Samples(600));
  EXPECT_NE(text.find("\r\n00:50 7\r\n01:00 7\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n59:50 7\r\n60:00 7\r\n"), std::string::npos);
  // Compared at the very end of the text, which also proves that nothing follows the last sample.
  const std::string tail = "99:50 7\r\n100:00 7\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Two decimals of byte × 0.01, as a fixed-point form with a point gives them, for every byte.
TEST(DiveText, HundredthsMatchFixedPointForEveryByte) {
  // The counter is an int because a byte would wrap from 255 to 0 and never end the loop.
  for (int d = 0; d < 256; ++d) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "SP= %04.2f\r\n", d * 0.01);  // C locale here
    EXPECT_EQ(Export({TAG_SP, std::uint8_t(d)}), expected) << d;
  }
}

// Records whose offsets run to or past the image's end: the walk stops at the end, and a tag
// whose data bytes would lie outside the image is not written.
TEST(DiveText, StreamsRunningOffTheImage) {
  const struct {
    std::uint32_t first;
    std::uint32_t last;
    std::string text;
  } cases[] = {{IMAGE_SIZE - 3, 0xFFFFFFFF, "00:10 10\r\n"},
               {IMAGE_SIZE - 1, IMAGE_SIZE + 5, "00:10 99\r\n"},
               {IMAGE_SIZE, 0xFFFFFFFF, ""},
               {0xFFFFFFF0, 0xFFFFFFFF, ""}};
  for (const auto& c : cases) {
    test::ImageBuilder image;
    // Read from the 10, this is a depth followed by a cells tag that needs three data bytes and
    // finds one, so the tag is dropped. Read from the last byte, the same 99 is an element of its
    // own, a depth.
    image.Put(IMAGE_SIZE - 3, {10, TAG_CELLS, 99});
    test::DiveSpec dive;
    dive.profileFirst = c.first;
    dive.profileLast = c.last;
    image.AddDive(dive);
    CLogbook store;
    store.LoadBytes(image.Bytes().data(), image.Bytes().size());
    std::ostringstream out;
    // Success is expected for the empty texts too: the dive exists, and only its stream has
    // nothing to give.
    EXPECT_TRUE(WriteDiveText(store, store.DiveAt(0), out));
    EXPECT_EQ(out.str(), c.text) << c.first;
  }
}

// With one dive loaded, -1 lies before it, 1 is the first index past it and 100 is far past it.
// Each must give no text and no file, and the result must tell this case from a file that could
// not be created.
TEST(DiveText, NoDiveCreatesNothing) {
  Store store({Bytes{10, 11}});
  test::TempDir dir;
  for (std::int32_t selected : {-1, 1, 100}) {
    store.Select(selected);
    const auto path = dir / "logbook.txt";
    std::ostringstream out;
    EXPECT_FALSE(WriteDiveText(*store, store.Selected(), out));
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::NoDive);
    EXPECT_FALSE(std::filesystem::exists(path)) << selected;
  }
}

// The dive has to be checked before the file is opened, since opening it for writing would already
// empty it.
TEST(DiveText, NoDiveLeavesExistingFileAlone) {
  Store store({Bytes{10}});
  test::TempDir dir;
  const auto path = dir / "logbook.txt";
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before the export runs.
  std::ofstream(path, std::ios::binary) << "kept";
  store.Select(-1);
  EXPECT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::NoDive);
  EXPECT_EQ(ReadAll(path), "kept");
}

// The longer export comes first on purpose: 50 lines, then one. Writing over the old file without
// emptying it would leave the tail of the first text behind.
TEST(DiveText, SecondExportReplacesFile) {
  Store store({Samples(50), {TAG_TEMP, 9}});
  test::TempDir dir;
  const auto path = dir / "logbook.txt";
  ASSERT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::Written);
  store.Select(1);
  ASSERT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::Written);
  EXPECT_EQ(ReadAll(path), "Temp= 9\r\n");
}

TEST(DiveText, UncreatableFileIsReported) {
  Store store({Bytes{10}});
  test::TempDir dir;
  // A file in a folder that does not exist, and a path that is itself a folder.
  const std::filesystem::path paths[] = {dir / "missing" / "logbook.txt", dir.Path()};
  for (const auto& path : paths) {
    EXPECT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::CannotCreate) << path;
  }
  // The export must not create the missing parent folder on its own.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// The u8 literal makes the path convert from UTF-8 to the system's own form, so the name does not
// depend on the source or system code page.
TEST(DiveText, PathInAnyScript) {
  Store store({Bytes{10}});
  test::TempDir dir;
  const auto path = dir / std::filesystem::path(u8"журнал погружений.txt");
  ASSERT_EQ(WriteDiveTextFile(*store, store.Selected(), path), ExportResult::Written);
  EXPECT_EQ(ReadAll(path), "00:10 10\r\n");
}

// Switches the C library's numeric locale and the C++ global locale to a decimal comma, as a
// toolkit does from the user's environment, and back.
class CommaLocale {
 public:
  // The old C locale's name is copied into a string because later setlocale calls may overwrite
  // the buffer it points to. If no comma can be had, the constructor does not fail; the test has
  // to ask CommaInPrintf itself.
  CommaLocale() : oldCpp_(std::locale()) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    oldC_ = old != nullptr ? old : "C";
    // Systems spell the same locale differently, so several names are tried, and one is accepted
    // only when printf then really writes a comma.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr && CommaInPrintf()) return;
    }
#if !defined(_WIN32)
    // No such locale installed: build a small one with a comma.
    std::ofstream(dir_ / "comma.src") << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                                         "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"\"\n"
                                         "grouping -1\nEND LC_NUMERIC\n";
    const std::string command = "localedef -c -i '" + (dir_ / "comma.src").string() + "' -f UTF-8 '" +
                                (dir_ / "xx_XX.UTF-8").string() + "' >/dev/null 2>&1";
    // Only a command that could not be started ends here. Whether localedef did its work is judged
    // below, by setlocale accepting the new locale.
    if (std::system(command.c_str()) == -1) return;
    setenv("LOCPATH", dir_.Path().c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "xx_XX.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, oldC_.c_str());
#endif
  }
  // Runs however the test ends, a skip or a failed ASSERT included, so that the comma does not
  // reach the tests that follow.
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, oldC_.c_str());
    std::locale::global(oldCpp_);
#if !defined(_WIN32)
    unsetenv("LOCPATH");
#endif
  }
  static bool CommaInPrintf() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return std::string(text) == "1,5";
  }

 private:
  test::TempDir dir_;
  std::string oldC_;
  std::locale oldCpp_;
};

// Gives C++ streams a comma, which setlocale alone does not do; printf in turn ignores this facet.
// The test needs both.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(DiveText, DecimalCommaLocaleStillWritesPoints) {
  CommaLocale locale;
  if (!CommaLocale::CommaInPrintf()) GTEST_SKIP() << "no locale with a decimal comma can be set here";
  // The locale owns the new facet and deletes it. This must come before the string stream is made,
  // because a stream takes the global locale when it is constructed.
  std::locale::global(std::locale(std::locale(), new CommaPunct));
  Store store({kEveryTag});
  std::ostringstream out;  // takes the global locale with its comma
  ASSERT_TRUE(WriteDiveText(*store, store.Selected(), out));
  EXPECT_EQ(out.str(), ReadAll(std::filesystem::path(RQ9_SOURCE_DIR) / "tests/data/dive_text_golden.txt"));
  test::TempDir dir;
  ASSERT_EQ(WriteDiveTextFile(*store, store.Selected(), dir / "logbook.txt"), ExportResult::Written);
  // The stream's text has just been held against the golden file, so the same text in the file
  // shows that the file's own stream writes points as well.
  EXPECT_EQ(ReadAll(dir / "logbook.txt"), out.str());
}

}  // namespace
}  // namespace rq9
