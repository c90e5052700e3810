/*
 * Converts between field text and doubles: readNumber checks the text's shape itself and leaves
 * only the conversion to std::from_chars, while numberText starts from a 15-digit scientific form
 * and rewrites it in plain or E notation.
 */
#include "check/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace obt {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  // Only spaces and tabs are trimmed; any other blank, such as a newline, later fails as an
  // unknown character.
  std::string_view s = text.substr(begin, end - begin);

  bool negative = false;
  // The sign is taken off by hand because std::from_chars accepts a leading minus but never a
  // plus.
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int digits = 0, points = 0;
  for (char c : s) {
    if (isDigit(c))
      ++digits;
    else if (c == '.')
      ++points;
    else
      return std::nullopt;
  }
  // An empty text or a lone point has no digits; "1.2.3" has two points.
  if (digits == 0 || points > 1) return std::nullopt;

  double value = 0.0;
  const auto [ptr, ec] =
      std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
  if (ptr != s.data() + s.size()) return std::nullopt;
  // A "1" followed by 400 zeros has its first nonzero digit before the point and fails; "0."
  // followed by 400 zeros and a 1 reads as 0.
  if (ec == std::errc::result_out_of_range) {
    // Out of range is either an overflow (invalid) or a value too small for a double (zero).
    std::size_t firstNonZero = s.find_first_not_of("0.");
    std::size_t point = s.find('.');
    if (point == std::string_view::npos) point = s.size();
    if (firstNonZero != std::string_view::npos && firstNonZero < point) return std::nullopt;
    value = 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string numberText(double value) {
  // Zero, the infinities and NaN all print as "0".
  if (value == 0.0 || !std::isfinite(value)) return "0";
  char buf[64];
  // d.dddddddddddddde±XX: fifteen significant digits, correctly rounded.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const std::size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  const int exponent = std::atoi(sci.c_str() + e + 1);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  // For 1234.5 the scientific text is "1.23450000000000e+03": exponent 3, and digits "12345" once
  // the trailing zeros go.
  std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);  // without the point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  // With exponent 3, intDigits is 4: "12345" becomes "1234.5" and 1500's "15" is padded to "1500";
  // 0.00012 has exponent -4, so three zeros follow the point: "0.00012".
  if (exponent >= -4 && exponent <= 14) {
    if (exponent < 0) {
      out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= intDigits)
        out = digits + std::string(intDigits - digits.size(), '0');
      else
        out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  } else {
    out = digits.substr(0, 1);
    if (digits.size() > 1) {
      // Appended piece by piece: GCC 12 sees a false overlap in "." + std::string at -O2.
      out += '.';
      out.append(digits, 1);
    }
    const int mag = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    // The exponent keeps at least two digits: 1e-5 gives "1E-05", 1e300 gives "1E+300".
    if (mag < 10) out += '0';
    out += std::to_string(mag);
  }
  if (negative) out.insert(0, 1, '-');
  return out;
}

}  // namespace obt
