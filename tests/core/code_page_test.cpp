// 8-bit display texts in code page 1251, converted to UTF-8 for the controls.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#endif

#include "logbook/CodePage.h"

namespace rq9 {
namespace {

TEST(CodePageTest, KnownTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xB9", "№"},
      {"\xD0\xCE", "РО"},
      {"Dive \xB9 12", "Dive № 12"},
      {"", ""},
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // a zero byte does not end the text
      {"\xC0\xFF\xA8\xB8", "АяЁё"},
      {"\x88\x96\xA0", "€–\u00A0"},
  };
  for (const auto& [ansi, utf8] : cases) EXPECT_EQ(AnsiToUtf8(ansi), utf8);
}

// One byte of code page 1251 as UTF-8, by the system's own converter; nothing when the system
// has no such converter.
std::optional<std::string> SystemConversion(char byte) {
#if defined(_WIN32)
  wchar_t wide[2] = {};
  const int units = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
  if (units <= 0) return std::nullopt;
  char out[8] = {};
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, units, out, sizeof out, nullptr, nullptr);
  if (bytes <= 0) return std::nullopt;
  return std::string(out, static_cast<std::size_t>(bytes));
#else
  const iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[1] = {byte};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return std::string(out, outPtr);
#endif
}

// Every byte against the system's own converter (0x98 has no character in this code page).
TEST(CodePageTest, EveryByteMatchesTheSystemConverter) {
  if (!SystemConversion('A')) GTEST_SKIP() << "no CP1251 converter on this system";
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;
    const std::optional<std::string> expected = SystemConversion(static_cast<char>(b));
    ASSERT_TRUE(expected) << b;
    EXPECT_EQ(AnsiToUtf8(std::string(1, static_cast<char>(b))), *expected) << "byte " << b;
  }
  EXPECT_EQ(AnsiToUtf8("\x98"), "\uFFFD");
}

}  // namespace
}  // namespace rq9
