// Every number text of the program. The tables and the graph: the decimal separator is a
// parameter (the window passes the user's, the text export always a point). The interchange
// files (UDDF, Subsurface, CSV, SVG): always a point, whatever the locale.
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

// A whole number in plain decimal ("130000", "-3").
std::string FormatInteger(long long value);

// "62'10''": a sample time (in samples of 10 seconds, whole or not) as minutes and seconds
// without leading zeros, the seconds cut to whole ones: the graph's time labels and the
// read-out's times.
std::string SampleTimeText(double time);
void AppendInteger(std::string& out, long long value);
// A number with exactly `decimals` digits after a point ("293.15", "0.32", "12.0"). A value that
// is not finite is written as 0: no interchange file can carry it, and callers leave such values
// out.
std::string FormatDecimal(double value, int decimals);
void AppendDecimal(std::string& out, double value, int decimals);

}  // namespace rq9
