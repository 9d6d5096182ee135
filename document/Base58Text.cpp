/*
 * Converts strings of bits to base-58 text and back by treating the bits as one large number held
 * in 32-bit limbs. MultiplyAdd builds that number one digit or bit at a time, and DivideSmall
 * takes it apart. FromBits puts a 1 bit in front so that leading zero bits survive the trip.
 * ToBits removes that marker and refuses text that FromBits could not have produced. FixedWidth
 * and FromFixedWidth handle a single 64-bit value written in a set number of digits.
 */
#include "document/Base58Text.h"

#include <algorithm>

namespace ostrel {

namespace {

constexpr char kDigits[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

// A large number as 32-bit limbs, the lowest first.
using Number = std::vector<std::uint32_t>;

void MultiplyAdd(Number& n, std::uint32_t factor, std::uint32_t add)
{
    // The carry starts as add, and a 32-bit limb times a 32-bit factor plus carry always fits in
    // 64 bits.
    std::uint64_t carry = add;
    for (std::uint32_t& limb : n) {
        const std::uint64_t v = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(v);
        carry = v >> 32;
    }
    // A leftover carry becomes a new top limb; on an empty number with add 1, this gives [1].
    if (carry)
        n.push_back(std::uint32_t(carry));
}

// Divides n in place and returns the remainder.
std::uint32_t DivideSmall(Number& n, std::uint32_t divisor)
{
    std::uint64_t rest = 0;
    // Long division from the highest limb down, each step dividing the previous remainder shifted
    // up by 32 bits plus the limb.
    for (std::size_t i = n.size(); i-- > 0;) {
        const std::uint64_t v = (rest << 32) | n[i];
        n[i] = std::uint32_t(v / divisor);
        rest = v % divisor;
    }
    // Zero top limbs are trimmed so that the number reads as empty once it reaches zero, which
    // ends the loop in FromBits.
    while (!n.empty() && n.back() == 0)
        n.pop_back();
    return std::uint32_t(rest);
}

}  // namespace

int Base58Text::DigitValue(char c)
{
    for (int i = 0; i < kBase; ++i)
        if (kDigits[i] == c)
            return i;
    return -1;
}

std::string Base58Text::FromBits(const std::vector<bool>& bits)
{
    // A leading one keeps the bits' length (leading zeros included) in the number.
    Number n;
    // For bits {0,1} the number is binary 101 = 5, written as kDigits[5], "6"; empty bits give 1,
    // written as "2".
    MultiplyAdd(n, 2, 1);
    for (bool bit : bits)
        MultiplyAdd(n, 2, bit ? 1 : 0);
    std::string text;
    while (!n.empty())
        text.push_back(kDigits[DivideSmall(n, kBase)]);
    std::reverse(text.begin(), text.end());
    return text;
}

bool Base58Text::ToBits(std::string_view text, std::vector<bool>& bits)
{
    bits.clear();
    Number n;
    for (char c : text) {
        const int digit = DigitValue(c);
        if (digit < 0)
            return false;
        MultiplyAdd(n, kBase, std::uint32_t(digit));
    }
    while (!n.empty() && n.back() == 0)
        n.pop_back();
    if (n.empty())
        return false;  // not even the leading one
    // A leading zero digit leaves the value unchanged, so without this check two texts would
    // decode to the same bits.
    if (DigitValue(text.front()) == 0)
        return false;  // FromBits never writes a leading zero digit
    // Bits are pushed lowest first, so the high zero bits of the top limb come last.
    for (std::uint32_t limb : n)
        for (int i = 0; i < 32; ++i)
            bits.push_back(((limb >> i) & 1u) != 0);
    // The top limb is nonzero after trimming, so a 1 is always reached: the marker, removed next.
    while (!bits.back())
        bits.pop_back();
    bits.pop_back();  // the leading one
    std::reverse(bits.begin(), bits.end());
    return true;
}

std::string Base58Text::FixedWidth(std::uint64_t value, int width)
{
    std::string text(std::size_t(width), kDigits[0]);
    for (int i = width - 1; i >= 0; --i) {
        text[std::size_t(i)] = kDigits[value % kBase];
        value /= kBase;
    }
    return text;
}

bool Base58Text::FromFixedWidth(std::string_view text, std::uint64_t& value)
{
    value = 0;
    for (char c : text) {
        const int digit = DigitValue(c);
        // value * 58 + digit fits in 64 bits only if value <= (UINT64_MAX - digit) / 58.
        if (digit < 0 || value > (UINT64_MAX - std::uint64_t(digit)) / kBase)
            return false;
        value = value * kBase + std::uint64_t(digit);
    }
    return true;
}

}  // namespace ostrel
