/*
 * Tests readNumber, which turns typed text into an optional double, and numberText, which writes a
 * double back as display text. readNumber is held to a plain decimal grammar with optional
 * surrounding blanks and one sign, and to the finite double range. numberText is held to fifteen
 * significant digits, written plain or with an E exponent. A seeded random run feeds texts from
 * the number alphabet and raw bytes through both functions.
 */
#include "check/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

using obt::numberText;
using obt::readNumber;

TEST(ReadNumber, AcceptsTheGrammarAndNothingElse) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // 400 nines lie past the double range, so that text is refused; the fraction with 400 zeros
  // underflows and reads as 0.
  const std::string big400(400, '9');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const Case cases[] = {
      {"0", 0.0},
      {"50", 50.0},
      {" 12.5 ", 12.5},
      {"\t3\t", 3.0},
      {"+.5", 0.5},
      {"5.", 5.0},
      {"-2.25", -2.25},
      {"-0", -0.0},
      {"007", 7.0},
      {"0.3", 0.3},
      {tiny, 0.0},
      {".", std::nullopt},
      {"1,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e3", std::nullopt},
      {"2.5E3", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1 2", std::nullopt},
      {"+-1", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"1-", std::nullopt},
      {big400, std::nullopt},
      {"- 1", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"１", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text.substr(0, 40) + "'");
    const auto got = readNumber(c.text);
    // ASSERT ends the case before *got is read when no value came back.
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(*got, *c.value);
    }
  }
}

TEST(ReadNumber, LargestFiniteMagnitudeStillReads) {
  // 18 digits plus 291 zeros is 1.7976931348623157E+308, the largest finite double; a one followed
  // by 309 zeros, 1E+309, lies beyond it and is refused.
  const std::string dblMax = "179769313486231570" + std::string(291, '0');
  EXPECT_TRUE(readNumber(dblMax).has_value());
  EXPECT_FALSE(readNumber("1" + std::string(309, '0')).has_value());
}

TEST(NumberText, FifteenSignificantDigitsPlainOrExponent) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.3 - 0.1 is 0.19999999999999998 and rounds to 0.2 at fifteen digits. 0.0001 stays plain while
  // 0.00001 switches to E-05, and 999999999999999 stays plain while 1E+15 does not. Negative zero
  // prints as 0.
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {7.5, "7.5"},
      {-3.0, "-3"},
      {0.3 - 0.1, "0.2"},
      {0.0001, "0.0001"},
      {2.6179166666666666, "2.61791666666667"},
      {0.00001, "1E-05"},
      {2.6179166666666666e-6, "2.61791666666667E-06"},
      {1e15, "1E+15"},
      {999999999999999.0, "999999999999999"},
      {9999999999999999.0, "1E+16"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {-1.5e-300, "-1.5E-300"},
      {1e100, "1E+100"},
      {0.00012345, "0.00012345"},
      {100.0, "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numberText(c.value), c.text);
  }
}

// Any text gives a number or nothing, never a crash; a number read is finite.
TEST(ReadNumber, SurvivesRandomTexts) {
  // A fixed seed makes every run draw the same texts, so a failure repeats.
  std::mt19937 rng(20261214);
  const std::string alphabet = "0123456789.+- \t,eE";
  std::uniform_int_distribution<int> len(0, 24), pick(0, static_cast<int>(alphabet.size()) - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 300000; ++i) {
    std::string s;
    const int n = len(rng);
    for (int k = 0; k < n; ++k) {
      // Every seventh text is made of arbitrary bytes; the rest draw from the number alphabet with
      // blanks, commas and exponent letters.
      s += (i % 7 == 0) ? static_cast<char>(byte(rng))
                        : alphabet[static_cast<std::size_t>(pick(rng))];
    }
    const auto v = readNumber(s);
    if (v) {
      ASSERT_TRUE(std::isfinite(*v)) << s;
      ASSERT_FALSE(numberText(*v).empty());
    }
  }
}
