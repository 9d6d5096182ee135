// How documents write decimals: one digit after the point, no blanks.
#pragma once

#include <ostream>
#include <string>

namespace ostrel {

// The value formatted with "%6.1f" and its blanks dropped: 9.0, -2.9, -0.0.
// A value whose text is longer than six characters is written whole, however
// long; a NaN or infinite value, which no document can hold, is written as 0.0.
std::string FormatDecimal(float value);
void WriteDecimal(std::ostream& stream, float value);

// The line end of every written document.
inline constexpr const char* kLineEnd = "\r\n";

}  // namespace ostrel
