// Wide text from the platform's HID strings to the program's 8-bit text (code page 1251).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rq9 {

// Longest device string kept: a 500-byte wide buffer holds 249 characters and a terminator.
inline constexpr std::size_t MAX_DEVICE_STRING = 249;

// Converts up to the first NUL, at most MAX_DEVICE_STRING characters. ASCII passes through,
// characters of code page 1251 become their byte, anything else becomes '?'. Where the text is
// UTF-16 (Windows' wide strings, HID.DLL's buffers), a surrogate pair is one character.
std::string WideToAnsi(std::wstring_view text);
std::string WideToAnsi(std::u16string_view text);

}  // namespace rq9
