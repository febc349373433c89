#include "device/WideText.h"

#include <cstdint>
#include <type_traits>

namespace rq9 {
namespace {

// Unicode code points of bytes 0x80 to 0xBF in code page 1251 (0 where the byte is unused);
// 0xC0 to 0xFF are U+0410 to U+044F in order.
constexpr std::uint16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char ToAnsi(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  if (code >= 0x0410 && code <= 0x044F) return static_cast<char>(0xC0 + (code - 0x0410));
  for (unsigned i = 0; i < 64; ++i) {
    if (kUpperHalf[i] == code) return static_cast<char>(0x80 + i);
  }
  return '?';
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

template <typename Unit>
std::string ToAnsiText(std::basic_string_view<Unit> text) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && out.size() < MAX_DEVICE_STRING && text[i] != 0; ++i) {
    const auto unit = static_cast<char32_t>(static_cast<std::make_unsigned_t<Unit>>(text[i]));
    // A character beyond U+FFFF in UTF-16 takes two units; none of them is in the code page.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(static_cast<char32_t>(text[i + 1]))) ++i;
    out.push_back(ToAnsi(unit));
  }
  return out;
}

}  // namespace

std::string WideToAnsi(std::wstring_view text) { return ToAnsiText(text); }
std::string WideToAnsi(std::u16string_view text) { return ToAnsiText(text); }

}  // namespace rq9
