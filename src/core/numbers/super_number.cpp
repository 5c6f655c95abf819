/*
 * Calculates with amounts held as a float mantissa and a power of 1000, and converts them to and
 * from text and archives. Sums, differences and near quotients bring both sides to one exponent
 * through Aligned; the constructor then normalises the result through CorrectNotation. That method
 * also absorbs negative, infinite and oversized results, so the operators leave those to it. Past
 * the five short names, suffixes count exponents in base 26.
 */
#include "core/numbers/super_number.h"

#include "core/numbers/number_format.h"
#include "engine/assets/archive.h"

namespace core {

namespace {

constexpr std::string_view BaseNotations[] = {"", "K", "M", "B", "T"};
constexpr int FirstTwoLetters = std::size(BaseNotations);
constexpr int Letters = 26;
// The short names take exponents 0 to 4, the 676 pairs 5 to 680, and the triples 681 to 18256,
// which is LargestNotation.
constexpr int FirstThreeLetters = FirstTwoLetters + Letters * Letters;
/// The codes of the old "Notation" member end at "az".
constexpr int LargestLegacyNotation = 30;

constexpr float Tolerance = 0.00001f;
/// Exponents this far apart leave the smaller number out of a sum, and decide a comparison alone.
constexpr int NegligibleInSums = 4;
constexpr int DecisiveInComparisons = 3;

int Distance(SuperNumber a, SuperNumber b) {
    return std::abs(a.NotationInt() - b.NotationInt());
}

/// Both mantissas at the larger exponent.
std::pair<float, float> Aligned(SuperNumber a, SuperNumber b) {
    // The table ends at a distance of 3, so callers must rule out anything larger first.
    constexpr float Powers[] = {1, 1e3f, 1e6f, 1e9f};
    const float divisor = Powers[Distance(a, b)];
    return a.NotationInt() > b.NotationInt() ? std::pair(a.Value, b.Value / divisor)
                                             : std::pair(a.Value / divisor, b.Value);
}

// Far apart, just the sign of the difference matters, so 1 and 0 replace the mantissas.
std::pair<float, float> GetCompareFloatPair(SuperNumber a, SuperNumber b) {
    if (Distance(a, b) < DecisiveInComparisons) return Aligned(a, b);
    return a.NotationInt() > b.NotationInt() ? std::pair(1.f, 0.f) : std::pair(0.f, 1.f);
}

/// Whether the mantissa, brought below 1000, needs an exponent past the largest that has a name.
bool NeedsMoreThanTheLargest(float mantissa, int exponent) {
    for (; mantissa >= 1000 && exponent <= SuperNumber::LargestNotation; ++exponent) mantissa /= 1000;
    return exponent > SuperNumber::LargestNotation;
}

float Difference(SuperNumber a, SuperNumber b) {
    const auto [x, y] = GetCompareFloatPair(a, b);
    return x - y;
}

}  // namespace

SuperNumber SuperNumber::Raw(float mantissa, int exponent) {
    SuperNumber number;
    number.Value = mantissa;
    number.notationInt = exponent;
    return number;
}

SuperNumber SuperNumber::CorrectNotation(SuperNumber number) {
    // Written as a negation so that NaN becomes zero too, along with negative amounts.
    if (!(number.Value > 0)) return {};
    float value = std::min(number.Value, std::numeric_limits<float>::max());
    // The room above LargestNotation lets the last line see an overflow: two amounts at exponent
    // 10000 multiply to exponent 20000, which ends as 999.9 at the largest. Clamping to
    // LargestNotation here would hide that.
    int exponent = std::clamp(number.notationInt, 0, 2 * LargestNotation);
    for (; value >= 1000; ++exponent) value /= 1000;
    // 0.5 at exponent 2 becomes 500 at 1, but a mantissa a rounding error below 1 stays, instead
    // of turning into 999.9999 one exponent down.
    for (; value <= 0.999999f && exponent > 0; --exponent) value *= 1000;
    return exponent > LargestNotation ? Raw(999.9f, LargestNotation) : Raw(value, exponent);
}

SuperNumber SuperNumber::ConvertToSuperNumber(double value) {
    if (!(value > 0)) return {};
    int exponent = 0;
    // Reduced while still a double, since the input may not fit a float: 2.5e40 becomes 25 at
    // exponent 13.
    for (value = std::min(value, std::numeric_limits<double>::max()); value >= 1000; ++exponent) value /= 1000;
    return {static_cast<float>(value), exponent};
}

SuperNumber SuperNumber::ConvertToSuperNumber(float value, std::string_view notationName) {
    return {value, ConvertToInt(notationName)};
}

int SuperNumber::ConvertToInt(std::string_view notation) {
    if (notation.size() > 3) return LargestNotation;
    if (notation.size() <= 1) {
        const std::string upper(notation.size(),
                                notation.empty() ? 0 : std::toupper(static_cast<unsigned char>(notation[0])));
        // An unknown character gets index 5, which the remainder turns into 0, as for no suffix.
        return static_cast<int>(std::find(BaseNotations, std::end(BaseNotations), upper) - BaseNotations) %
               FirstTwoLetters;
    }
    int offset = 0;
    for (const unsigned char letter : notation) {
        // Letters are digits with 'a' as zero: "ba" is 26, and adding 5 gives 31. Other characters
        // are clamped to 'a' or 'z'.
        offset = offset * Letters + std::clamp(std::tolower(letter) - 'a', 0, Letters - 1);
    }
    return offset + (notation.size() == 2 ? FirstTwoLetters : FirstThreeLetters);
}

// Stricter than ConvertToInt, which gives an exponent for any text; Transfer asks here first.
bool SuperNumber::IsKnownNotation(std::string_view notation) {
    std::string lower(notation);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (lower.size() <= 1) return lower.empty() || std::string_view("kmbt").find(lower) != std::string_view::npos;
    return lower.size() <= 3 && lower != "nan" && lower != "inf" &&
           std::all_of(lower.begin(), lower.end(), [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

std::string SuperNumber::IntToLine(int notation) {
    notation = std::clamp(notation, 0, LargestNotation);
    if (notation < FirstTwoLetters) return std::string(BaseNotations[notation]);
    const bool three = notation >= FirstThreeLetters;
    int offset = notation - (three ? FirstThreeLetters : FirstTwoLetters);
    std::string letters(three ? 3 : 2, 'a');
    // Fills from the last letter: 31 leaves an offset of 26, which gives 'a', then 'b', so "ba".
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter, offset /= Letters)
        *letter += offset % Letters;
    return letters;
}

std::string SuperNumber::ToLine(std::string_view format) const {
    return FormatNumber(Value, format) + IntToLine(notationInt);
}

double SuperNumber::ToDouble() const {
    // From exponent 103 the power is infinite. The cap handles that, but zero times infinity would
    // be NaN, so zero is taken out first.
    return Value == 0 ? 0 : std::min(Value * std::pow(1000.0, notationInt), std::numeric_limits<double>::max());
}

float SuperNumber::ToFraction() const {
    return static_cast<float>(std::min<double>(ToDouble(), std::numeric_limits<float>::max()));
}

SuperNumber operator+(SuperNumber a, SuperNumber b) {
    // For normalised amounts four exponents apart, the smaller is under a billionth of the larger,
    // beyond the precision of a float.
    if (Distance(a, b) >= NegligibleInSums) return a.notationInt > b.notationInt ? a : b;
    const auto [x, y] = Aligned(a, b);
    return {x + y, std::max(a.notationInt, b.notationInt)};
}

SuperNumber operator-(SuperNumber a, SuperNumber b) {
    if (Distance(a, b) >= NegligibleInSums) return a.notationInt > b.notationInt ? a : SuperNumber();
    const auto [x, y] = Aligned(a, b);
    // 1K minus 500 is 0.5 at exponent 1, normalised to 500; a negative result becomes zero in the
    // constructor.
    return {x - y, std::max(a.notationInt, b.notationInt)};
}

SuperNumber operator*(SuperNumber a, SuperNumber b) {
    return {a.Value * b.Value, a.notationInt + b.notationInt};
}

SuperNumber operator/(SuperNumber a, SuperNumber b) {
    if (!(b.Value > 0)) return {};
    if (Distance(a, b) >= NegligibleInSums) {
        return b.notationInt >= a.notationInt ? SuperNumber()
                                              : SuperNumber(a.Value / b.Value, a.notationInt - b.notationInt);
    }
    const auto [x, y] = Aligned(a, b);
    return {x / y, 0};
}

bool operator==(SuperNumber a, SuperNumber b) {
    return std::abs(Difference(a, b)) < Tolerance;
}

bool operator!=(SuperNumber a, SuperNumber b) {
    return std::abs(Difference(a, b)) > Tolerance;
}

bool operator<(SuperNumber a, SuperNumber b) {
    return Difference(a, b) < 0;
}

void SuperNumber::Describe(Archive& archive) {
    int legacyNotation = 0;
    archive.Field("Value", Value);
    archive.Field("Notation", legacyNotation);
    archive.Field("NotationInt", notationInt);
    if (!archive.IsReading()) return;

    // A non-zero "Notation" outranks "NotationInt"; writing always passes 0 for it, so data
    // written here goes by "NotationInt".
    if (legacyNotation != 0) notationInt = legacyNotation;
    // Checked before CorrectNotation, which would turn a negative amount into zero and cap one
    // that is too large, leaving nothing to reject.
    if (Value < 0 || notationInt < 0 || notationInt > LargestNotation || legacyNotation > LargestLegacyNotation ||
        NeedsMoreThanTheLargest(Value, notationInt)) {
        archive.Reject("the amount is out of range");
    }
    // A mantissa of 1000 or more is in range but no amount that arithmetic gives: it would be shown and saved as it
    // came, digit by digit.
    *this = CorrectNotation(*this);
}

void SuperNumber::Transfer(Archive& archive) {
    if (!archive.IsReading() || archive.IsSave()) return archive.Object(*this, TypeName<SuperNumber>());
    if (archive.IsList()) {
        // The exponent is clamped while still a float, because converting a float outside the
        // range of int is undefined.
        Vec2 pair;
        archive.Value(pair);
        *this = {pair.x, static_cast<int>(std::clamp<float>(pair.y, 0, LargestNotation))};
    } else if (archive.IsText()) {
        std::string text;
        archive.Value(text);
        const std::size_t suffix = std::min(text.find_first_not_of("0123456789."), text.size());
        const auto mantissa = ParseNumber<float>(text.substr(0, suffix));
        // The suffix is checked because ConvertToInt would accept anything: "1e5" splits into 1
        // and "e5", whose digit makes it no amount.
        if (!mantissa || !IsKnownNotation(text.substr(suffix))) archive.Reject("\"" + text + "\" is no amount");
        *this = ConvertToSuperNumber(*mantissa, text.substr(suffix));
    } else if (archive.IsNumber()) {
        double value = 0;
        archive.Value(value);
        *this = value;
    } else {
        archive.Object(*this, TypeName<SuperNumber>());
    }
}

}  // namespace core
