// Number texts of the tables and the graph. The decimal separator is a parameter: the window
// passes the user's, the text export always a point.
#pragma once

#include <string>
#include <string_view>

namespace rq9 {

// The shortest general form: up to 15 significant digits, no trailing zeros, no decimal point
// for whole numbers (1.3, 1.21, 0.84, 0, 37). Exponent form only for magnitudes below 1e-5 or
// of 1e15 and more. NaN and infinities read "NAN", "INF" and "-INF".
std::string FormatGeneral(double value, std::string_view decimalSeparator = ".");

// Fixed point with no decimals and at most 4 significant digits: rounded to a whole number,
// halves away from zero (12.5 gives 13). Values of 10,000 and more (in magnitude) need more
// than 4 digits and come out in exponent form with a 4-digit mantissa ("1.235E+4").
std::string FormatFixed0(double value, std::string_view decimalSeparator = ".");

}  // namespace rq9
