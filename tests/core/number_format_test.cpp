// Number texts: the general form of real numbers, the whole-number fixed form, and the plain
// forms of the interchange files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tables/NumberFormat.h"

namespace rq9 {
namespace {

struct FormatCase {
  double value;
  const char* separator;
  const char* expected;
};

class FormatGeneralTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatGeneral(c.value, c.separator), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatGeneralTest,
    ::testing::Values(
        FormatCase{1.3, ".", "1.3"}, FormatCase{1.21, ".", "1.21"}, FormatCase{0.84, ".", "0.84"},
        FormatCase{0, ".", "0"}, FormatCase{-0.0, ".", "0"}, FormatCase{37, ".", "37"}, FormatCase{-2.5, ".", "-2.5"},
        FormatCase{1.3, ",", "1,3"}, FormatCase{37, ",", "37"}, FormatCase{2.49, "::", "2::49"},
        // 15 significant digits hide the binary representation's noise.
        FormatCase{0.1 + 0.2, ".", "0.3"}, FormatCase{1.0 / 3, ".", "0.333333333333333"},
        FormatCase{2.0 / 3, ".", "0.666666666666667"}, FormatCase{123456789012345.0, ".", "123456789012345"},
        FormatCase{100000000000000.5, ".", "100000000000000"}, FormatCase{12345.678, ".", "12345.678"},
        // Written out in full down to 1e-5, exponent form below and from 1e15.
        FormatCase{0.0001, ".", "0.0001"}, FormatCase{0.00001, ".", "0.00001"}, FormatCase{0.000015, ",", "0,000015"},
        FormatCase{0.0000099, ".", "9.9E-6"}, FormatCase{-0.0000099, ",", "-9,9E-6"}, FormatCase{1e15, ".", "1E+15"},
        FormatCase{1.5e20, ",", "1,5E+20"},
        // Just under 1e15, 15 digits round up to 1e15: exponent form, not 18 digits.
        FormatCase{999999999999999.9, ".", "1E+15"}, FormatCase{-999999999999999.9, ".", "-1E+15"},
        FormatCase{0.0000999999999999999999, ".", "0.0001"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), ".", "NAN"},
        FormatCase{std::numeric_limits<double>::infinity(), ".", "INF"},
        FormatCase{-std::numeric_limits<double>::infinity(), ".", "-INF"}));

class FormatFixed0Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed0Test, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatFixed0(c.value, c.separator), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Table, FormatFixed0Test,
                         ::testing::Values(
                             // Halves away from zero, both signs; nothing ever shows "-0".
                             FormatCase{12.5, ".", "13"}, FormatCase{-12.5, ".", "-13"}, FormatCase{0.5, ".", "1"},
                             FormatCase{-0.5, ".", "-1"}, FormatCase{2.5, ".", "3"}, FormatCase{12.49, ".", "12"},
                             FormatCase{0.49, ".", "0"}, FormatCase{-0.4, ".", "0"}, FormatCase{0, ".", "0"},
                             // Air pressure 1.013 bar as stored in a float, times 1000.
                             FormatCase{double(1.013f) * 1000, ".", "1013"},
                             FormatCase{double(0.962f) * 1000, ".", "962"}, FormatCase{9999.4, ".", "9999"},
                             FormatCase{-9999.4, ",", "-9999"},
                             // From 10,000 on four significant digits no longer hold the number: exponent form.
                             FormatCase{9999.5, ".", "1E+4"}, FormatCase{10000, ".", "1E+4"},
                             FormatCase{12345, ".", "1.235E+4"}, FormatCase{12344.9, ".", "1.234E+4"},
                             FormatCase{99995, ".", "1E+5"}, FormatCase{123456, ",", "1,235E+5"},
                             FormatCase{-12345, ".", "-1.235E+4"}, FormatCase{4294967295.0, ".", "4.295E+9"},
                             FormatCase{std::numeric_limits<double>::quiet_NaN(), ".", "NAN"},
                             FormatCase{-std::numeric_limits<double>::infinity(), ".", "-INF"}));

// The interchange files' forms: a point whatever the locale, exactly the decimals asked for, and
// 0 for a value no file can carry.
TEST(FormatPlain, IntegersAndFixedDecimals) {
  EXPECT_EQ(FormatInteger(130000), "130000");
  EXPECT_EQ(FormatInteger(-3), "-3");
  EXPECT_EQ(FormatInteger(std::numeric_limits<long long>::min()), "-9223372036854775808");
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {293.15, 2, "293.15"}, {0.32, 2, "0.32"},   {12, 1, "12.0"},  {-0.5, 0, "-0"},
      {2.5, 0, "2"},         {1e300, 1, nullptr}, {NAN, 2, "0.00"}, {-INFINITY, 1, "0.0"},
  };
  for (const Case& c : cases) {
    const std::string text = FormatDecimal(c.value, c.decimals);
    if (c.expected)
      EXPECT_EQ(text, c.expected) << c.value;
    else
      EXPECT_EQ(text.size(), 303u) << "1e300 in full, with its decimal";
    std::string appended = "x=";
    AppendDecimal(appended, c.value, c.decimals);
    EXPECT_EQ(appended, "x=" + text);
  }
}

}  // namespace
}  // namespace rq9
