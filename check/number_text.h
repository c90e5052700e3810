#pragma once
// Reading a number typed in a field and writing a double as the analysis window shows it.
#include <optional>
#include <string>
#include <string_view>

namespace obt {

// Blanks around, an optional sign, digits with at most one point (digits on at least one side).
// The point is the separator whatever the locale. Anything else, or a value too large in
// magnitude for a double, gives nothing.
std::optional<double> readNumber(std::string_view text);

// At most 15 significant digits; plain from 1E-4 to below 1E15, otherwise as 1E-05 or 1E+15.
std::string numberText(double value);

}  // namespace obt
