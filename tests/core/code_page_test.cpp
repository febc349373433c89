// 8-bit display texts in code page 1251, converted to UTF-8 for the controls.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "views/CodePage.h"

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

// Every byte against the system's own converter (0x98 has no character in this code page).
TEST(CodePageTest, EveryByteMatchesTheSystemConverter) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1251 converter on this system";
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1)) << b;
    EXPECT_EQ(AnsiToUtf8(std::string(1, static_cast<char>(b))), std::string(out, outPtr)) << "byte " << b;
  }
  iconv_close(cd);
  EXPECT_EQ(AnsiToUtf8("\x98"), "\uFFFD");
}

}  // namespace
}  // namespace rq9
