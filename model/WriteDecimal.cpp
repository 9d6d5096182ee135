/*
 * Formats a float with one digit after the point, with blanks removed, and writes that text to a
 * stream.
 */
#include "model/WriteDecimal.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace ostrel {

std::string FormatDecimal(float value)
{
    if (!std::isfinite(value))
        value = 0.0f;
    // The length is measured first, so text wider than six characters, such as 12345678.0, still
    // fits whole.
    const int length = std::snprintf(nullptr, 0, "%6.1f", double(value));
    std::vector<char> buffer(std::size_t(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%6.1f", double(value));
    std::string text;
    for (char c : buffer)
        if (c != ' ' && c != '\0')
            text.push_back(c);
    return text;
}

void WriteDecimal(std::ostream& stream, float value)
{
    stream << FormatDecimal(value);
}

}  // namespace ostrel
