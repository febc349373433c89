// Texts put together from a pattern in the reader's language: "Temperature %1 to %2 °C" with
// its numbers in place of %1 and %2, wherever the language puts them. The window hands the
// analyses its translated patterns; rq9 and the exports keep the English ones.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace rq9 {

// The pattern with %1 ... %9 replaced by the values in order; a % not followed by the number of
// a value stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace rq9
