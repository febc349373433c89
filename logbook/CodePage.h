// The program's 8-bit display texts are in code page 1251; the controls show Unicode.
#pragma once

#include <string>
#include <string_view>

namespace rq9 {

// Converts 8-bit text of code page 1251 to UTF-8: 0xB9 is "№", 0xD0 0xCE are "РО".
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace rq9
