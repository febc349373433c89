/*
 * Writes numbers as text through std::to_chars, which ignores the locale and puts a point;
 * WithSeparator then swaps it where the caller chooses the separator. FormatGeneral and
 * FormatFixed0 settle non-finite values first through NonFinite and share ExponentForm for
 * magnitudes their plain form does not cover. The Append functions add to the caller's string, and
 * FormatInteger and FormatDecimal wrap them.
 */
#include "tables/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace rq9 {

namespace {

// Text without a point, such as a whole number, comes back unchanged.
std::string WithSeparator(std::string text, std::string_view separator) {
  const auto dot = text.find('.');
  if (dot != std::string::npos) text.replace(dot, 1, separator);
  return text;
}

// On true, out holds the finished text and the caller returns it; on false, out is untouched.
bool NonFinite(double value, std::string& out) {
  if (std::isnan(value)) {
    out = "NAN";
    return true;
  }
  if (std::isinf(value)) {
    out = value < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

// "d.dddE+x" with exponent digits as needed and no trailing zeros in the mantissa.
std::string ExponentForm(double value, int significant) {
  char buf[64];
  // The precision counts the digits after the point, hence one less than the significant digits: 4
  // turns 12350 into 1.235e+04.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
  std::string text(buf, ec == std::errc() ? end : buf);
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  // Going through a number drops the padding zero of the exponent: "+04" becomes 4, and the text
  // ends in E+4.
  const int exponent = std::stoi(text.substr(e + 1));
  return mantissa + (exponent < 0 ? "E-" : "E+") + FormatInteger(std::abs(exponent));
}

}  // namespace

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
  std::string out;
  if (NonFinite(value, out)) return out;
  // Negative zero compares equal too, so it never comes out as "-0".
  if (value == 0) return "0";
  const double magnitude = std::fabs(value);
  if (magnitude < 1e-5 || magnitude >= 1e15) return WithSeparator(ExponentForm(value, 15), decimalSeparator);
  // 15 significant digits, printf's %g rules: no exponent in this range, no trailing zeros.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  out.assign(buf, ec == std::errc() ? end : buf);
  if (out.find('e') != std::string::npos && magnitude >= 1e-4) {
    // Just under 1e15, rounding to 15 digits carried into a 16th: exponent form, as from 1e15.
    return WithSeparator(ExponentForm(value, 15), decimalSeparator);
  }
  // The first digit of these values is the fifth decimal, so 19 decimals give 15 significant
  // digits.
  if (out.find('e') != std::string::npos) {
    // 1e-5 up to 1e-4: written out in full, as the general form does for these.
    const auto [end2, ec2] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 19);
    out.assign(buf, ec2 == std::errc() ? end2 : buf);
    while (out.back() == '0') out.pop_back();
  }
  return WithSeparator(out, decimalSeparator);
}

std::string FormatFixed0(double value, std::string_view decimalSeparator) {
  std::string out;
  if (NonFinite(value, out)) return out;
  const double rounded = std::round(value);  // halves away from zero
  // Tests the rounded value, so 9999.5 already takes this branch and gives 1E+4.
  if (std::fabs(rounded) >= 10000) {
    // Round the mantissa to 4 significant digits, halves away from zero.
    const int exponent = int(std::floor(std::log10(std::fabs(value))));
    // The scale leaves four digits before the point: 12345 has exponent 4 and scale 10, 1234.5
    // rounds to 1235, and the result is 1.235E+4. Left to to_chars, that tie would go to the even
    // digit, 1.234.
    const double scale = std::pow(10.0, exponent - 3);
    const double mantissa = std::round(value / scale) * scale;
    return WithSeparator(ExponentForm(mantissa, 4), decimalSeparator);
  }
  if (rounded == 0) return "0";
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(rounded));
  return std::string(buf, ec == std::errc() ? end : buf);
}

void AppendInteger(std::string& out, long long value) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, ec == std::errc() ? end : buf);
}

std::string SampleTimeText(double time) {
  // Ten seconds per sample: 373.05 gives 3730 whole seconds, written as 62'10''.
  const long long seconds = static_cast<long long>(std::floor(time * 10));
  return std::to_string(seconds / 60) + "'" + std::to_string(seconds % 60) + "''";
}

std::string FormatInteger(long long value) {
  std::string out;
  AppendInteger(out, value);
  return out;
}

void AppendDecimal(std::string& out, double value, int decimals) {
  if (!std::isfinite(value)) value = 0;
  // The largest double has 309 digits before the point, which leaves room for a sign, the point
  // and 89 decimals. A request that does not fit is written as 0.
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec == std::errc()) {
    out.append(buf, end);
  } else {
    out += '0';
  }
}

std::string FormatDecimal(double value, int decimals) {
  std::string out;
  AppendDecimal(out, value, decimals);
  return out;
}

}  // namespace rq9
