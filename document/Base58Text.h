// Base58Text: bits written as one number in base 58, with digits that are
// letters and figures only and never look alike (no 0, O, I or l): a text
// that survives chat messages, addresses and typing by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class Base58Text {
public:
    static constexpr int kBase = 58;

    // The digit's value, or -1 for a character that is no digit.
    static int DigitValue(char c);
    static bool IsDigit(char c) { return DigitValue(c) >= 0; }

    // Any string of bits, the empty one included; the length is kept.
    static std::string FromBits(const std::vector<bool>& bits);
    // False for a text with a character that is no digit, or that no
    // FromBits could have made.
    static bool ToBits(std::string_view text, std::vector<bool>& bits);

    // value in exactly width digits, leading zero digits included; and back,
    // false when a digit is wrong or the value does not fit in 64 bits.
    static std::string FixedWidth(std::uint64_t value, int width);
    static bool FromFixedWidth(std::string_view text, std::uint64_t& value);
};

}  // namespace ostrel
