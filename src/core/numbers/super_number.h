#pragma once

#include <string>
#include <string_view>

#include "core/fwd.h"

namespace core {

/// An amount that can grow without bound: a float times a power of 1000. It is never negative. Every operation gives
/// the normal form, in which the mantissa is below 1000, and below 1 only at exponent 0.
///
/// Settings write one as a number (1500), as text ("1.5K") or as `[mantissa, exponent]`.
class SuperNumber {
public:
    /// The exponent of "zzz". Arithmetic stops there.
    static constexpr int LargestNotation = 18256;

    SuperNumber() = default;
    SuperNumber(float value) : SuperNumber(value, 0) {}
    SuperNumber(int value) : SuperNumber(static_cast<float>(value)) {}
    SuperNumber(double value) : SuperNumber(ConvertToSuperNumber(value)) {}
    SuperNumber(float mantissa, int exponent) : SuperNumber(CorrectNotation(Raw(mantissa, exponent))) {}
    /// Exactly this mantissa, not normalised: `Raw(1500)` reads "1500", where `SuperNumber(1500)` reads "1.5K".
    static SuperNumber Raw(float mantissa, int exponent = 0);
    static SuperNumber ConvertToSuperNumber(double value);
    static SuperNumber ConvertToSuperNumber(float value, std::string_view notationName);
    static SuperNumber CorrectNotation(SuperNumber number);

    /// The exponent of a suffix, in either case.
    static int ConvertToInt(std::string_view notation);
    /// Whether the text is a suffix, in either case: "", "K", "M", "B", "T", or two or three letters. "nan" and "inf"
    /// are not, for whoever writes them means no number at all.
    static bool IsKnownNotation(std::string_view notation);
    /// The suffix of an exponent: "", "K", "M", "B", "T", "aa" ... "zz", "aaa" ... "zzz".
    static std::string IntToLine(int notation);

    int NotationInt() const { return notationInt; }
    SuperNumber Copy() const { return *this; }
    void Reset() { *this = {}; }
    /// The mantissa by a pattern of `FormatNumber`, then the suffix.
    std::string ToLine(std::string_view format = "0.#") const;
    /// The true value, or the largest that the type holds.
    float ToFraction() const;
    double ToDouble() const;

    friend SuperNumber operator+(SuperNumber a, SuperNumber b);
    /// Stops at zero.
    friend SuperNumber operator-(SuperNumber a, SuperNumber b);
    friend SuperNumber operator*(SuperNumber a, SuperNumber b);
    /// Dividing by zero gives zero.
    friend SuperNumber operator/(SuperNumber a, SuperNumber b);
    SuperNumber& operator+=(SuperNumber other) { return *this = *this + other; }
    SuperNumber& operator-=(SuperNumber other) { return *this = *this - other; }
    SuperNumber& operator*=(SuperNumber other) { return *this = *this * other; }
    SuperNumber& operator/=(SuperNumber other) { return *this = *this / other; }

    /// Equality has a tolerance of 0.00001 in the mantissa; order has none.
    friend bool operator==(SuperNumber a, SuperNumber b);
    friend bool operator!=(SuperNumber a, SuperNumber b);
    friend bool operator<(SuperNumber a, SuperNumber b);
    friend bool operator>(SuperNumber a, SuperNumber b) { return b < a; }
    friend bool operator<=(SuperNumber a, SuperNumber b) { return !(b < a); }
    friend bool operator>=(SuperNumber a, SuperNumber b) { return !(a < b); }

    void Transfer(Archive& archive);
    void Describe(Archive& archive);

    /// The mantissa.
    float Value = 0;

private:
    int notationInt = 0;
};

}  // namespace core
