/*
 * Checks big game amounts, held as a value and a power of 1000, and the text made from them.
 * Arithmetic brings results to a normal form with the value below 1000, clamps what is negative or
 * undefined to zero and stops at a largest number. Suffixes, comparison, reading from settings and
 * decimal rounding each have a test of their own.
 */
#include "core/numbers/number_format.h"
#include "core/numbers/super_number.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;
using N = SuperNumber;

constexpr float Infinity = std::numeric_limits<float>::infinity();

TEST(SuperNumber, ArithmeticKeepsTheNormalForm) {
    // The second argument is the power of 1000: N(40, 3) * N(50, 2) is 2000 at power 5, which
    // becomes 2 at power 6, "ab". Raw skips the normal form until some arithmetic is done, even
    // adding 0. In 1T + 5 the 5 is too small to count. 999.96K is in normal form and reads 1000K
    // only through rounding.
    const std::pair<N, const char*> cases[] = {
        {1500.f, "1.5K"},
        {0.5f, "0.5"},
        {-3, "0"},
        {2.5e30, "2.5af"},
        {N(0.002f, 2), "2K"},
        {N(999.96f, 1), "1000K"},
        {N::Raw(1500), "1500"},
        {N::Raw(1500) + 0, "1.5K"},
        {N::Raw(1500).Copy(), "1500"},
        {N(999, 0) + 1, "1K"},
        {N(1, 4) + 5, "1T"},
        {N(1, 1) - 1, "999"},
        {N(5) - N(1, 4), "0"},
        {N(1, 4) - 5, "1T"},
        {N(2, 1) - N(3, 1), "0"},
        {N(40, 3) * N(50, 2), "2ab"},
        {N(4, 3) * -2, "0"},
        {N(6, 2) / 2, "3M"},
        {N(6, 5) / 2, "3aa"},
        {6 / N(2, 4), "0"},
        {N(500) / N(1, 1), "0.5"},
        {N(6) / 0, "0"},
        {N(Infinity - Infinity), "0"},
        {Infinity, "340.3ah"},
        {N(5, 18000) * N(5, 18000), "999.9zzz"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToLine("0.#"), text);
    EXPECT_EQ(N(1.5f, 1).ToFraction(), 1500);
    // Too large for a float, the result is the largest finite one, not infinity.
    EXPECT_EQ(N(1, 5000).ToFraction(), std::numeric_limits<float>::max());
}

TEST(SuperNumber, ComparesAcrossExponentsWithAToleranceForEquality) {
    EXPECT_TRUE(N(500) < N(1, 3));
    EXPECT_TRUE(N(500, 1) < N(1, 2));
    // The powers alone, 0 against 1, would give the wrong answer here: a raw value has to be
    // normalized before it is compared.
    EXPECT_TRUE(N::Raw(1500) > N(1.4f, 1));
    EXPECT_TRUE(N(1, 1) == N(1.000001f, 1));
    // Only equality has the tolerance. Two numbers can be == while >= between them is false, so do
    // not build one from the other.
    EXPECT_FALSE(N(1, 1) >= N(1.000001f, 1));
    EXPECT_TRUE(N(1, 1) != N(1.0001f, 1));
    EXPECT_TRUE(N(2, 1) <= 2000);
}

TEST(SuperNumber, SuffixesParseBackToTheirExponents) {
    for (int exponent = 0; exponent <= N::LargestNotation; ++exponent) {
        ASSERT_EQ(N::ConvertToInt(N::IntToLine(exponent)), exponent);
    }
    // Letter pairs count in base 26 from "aa" = 5: "ba" is 5 + 26 = 31 and "zz" 5 + 675 = 680.
    // Triples go on from 681. Case is ignored, an unknown suffix gives 0, and four letters give
    // the same 18256 as "zzz".
    const std::pair<const char*, int> names[] = {{"k", 1},    {"x", 0},     {"AA", 5},     {"ba", 31},
                                                 {"zz", 680}, {"aaa", 681}, {"baa", 1357}, {"abcd", 18256}};
    for (const auto& [name, exponent] : names) EXPECT_EQ(N::ConvertToInt(name), exponent) << name;

    for (const char* known : {"", "k", "T", "AA", "zz", "Zzz", "naa"}) EXPECT_TRUE(N::IsKnownNotation(known)) << known;
    // "nan" and "INF" are refused although "naa" is a good suffix, since they spell float values.
    for (const char* unknown : {"x", "nan", "NaN", "INF", "abcd", "a1", "e+9", " K"}) {
        EXPECT_FALSE(N::IsKnownNotation(unknown)) << unknown;
    }
}

TEST(SuperNumber, SettingsWriteItInThreeWays) {
    std::vector<N> amounts;
    // A plain number, a text with a suffix, and a pair of value and power.
    ReadJson(R"([1500, "1.5K", [1.5, 1]])", amounts);
    EXPECT_THAT(amounts, testing::ElementsAre(N(1500), N(1500), N(1500)));
    for (const char* text : {R"(["lots"])", R"(["1e40"])", R"(["2nan"])", R"(["3Kx9"])"}) {
        EXPECT_THAT([&] { ReadJson(text, amounts); }, FailsWith("is no amount")) << text;
    }
}

TEST(NumberFormat, RoundsHalvesAwayFromZero) {
    // 0.35f and 1.005f lie just below the half in binary and still round up, so rounding goes by
    // the decimal digits a reader sees. A negative that rounds to zero loses its sign.
    const std::tuple<float, const char*, const char*> cases[] = {
        {2.5f, "0", "3"},     {-2.5f, "F0", "-3"}, {0.35f, "0.#", "0.4"},  {0.25f, "0.#", "0.3"}, {9.96f, "0.#", "10"},
        {100, "0.##", "100"}, {2, "0.0", "2.0"},   {1.005f, "F2", "1.01"}, {7, "00", "07"},       {-0.01f, "0.#", "0"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
}

}  // namespace

}  // namespace tests
