// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime's value services as the forms rely on them: which texts count as numbers, the
// conversions between text and numbers, the palette and the single-precision factor P1.
#include "shell/values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace catena {
namespace {

class NumericText : public ::testing::TestWithParam<const char*> {};
class NotNumericText : public ::testing::TestWithParam<const char*> {};

// ReadNumber gives what the numeric test and the conversion give one after the other.
TEST_P(NumericText, IsAccepted) {
    EXPECT_TRUE(IsNumeric(GetParam())) << '"' << GetParam() << '"';
    EXPECT_EQ(ReadNumber(GetParam()), TextToDouble(GetParam())) << '"' << GetParam() << '"';
}

TEST_P(NotNumericText, IsRefusedAndReadsAsZero) {
    EXPECT_FALSE(IsNumeric(GetParam())) << '"' << GetParam() << '"';
    EXPECT_EQ(TextToDouble(GetParam()), 0.0) << '"' << GetParam() << '"';
    EXPECT_EQ(ReadNumber(GetParam()), std::nullopt) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(PlainDecimalNumbers, NumericText,
                         ::testing::Values("0", "86", "-27", "+5", "007", "0,51", "0.51", "3.",
                                           "3,", ".5", ",5", "-0,5", "1e3", "1E3", "1e+3", "2.5e-3",
                                           "-1,5E+2", " 1e3 ", "  42", "42  ", "\t7\t", "1e308",
                                           "-1.7976931348623157e308",
                                           // rounds down to the largest double
                                           "1,7976931348623158e308", "0,001e311",
                                           // too small for a double: read as 0
                                           "1e-400", "-1e-400", "0,1e-99999"));

INSTANTIATE_TEST_SUITE_P(EverythingElse, NotNumericText,
                         ::testing::Values("", " ", "   ", "\t", "abc", "12a", "a12", "1 2", "- 1",
                                           "1.000,5", "1,000.5", "1.2.3", "1,2,3", "0x10", "0X1A",
                                           "$5", "5$", "€5", "5 €", "inf", "-inf", "Infinity",
                                           "nan", "NaN", "1e999", "-1e999",
                                           // too large for a double, from just above the
                                           // largest one on
                                           "1,7976931348623159e308", "1,8e308", "1e309", "-1e309",
                                           "1e310", "1e350", "1e400", "-1e400", "1e401", "100e307",
                                           "0,1e310", "--1", "+-1", "1-", "1e", "1e+", "1e-", "e5",
                                           "1e3.5", "1e3,5", ".", ",", "-", "+", "1_000", "½"));

TEST(NotNumericText, EmbeddedNulIsRefused) {
    EXPECT_FALSE(IsNumeric(std::string("1\0", 2)));
    EXPECT_FALSE(
        IsNumeric(std::string("\0"
                              "1",
                              2)));
}

struct TextValue {
    const char* text;
    double value;
};

class TextToDoubleValue : public ::testing::TestWithParam<TextValue> {};

TEST_P(TextToDoubleValue, IsTheNearestDouble) {
    EXPECT_EQ(TextToDouble(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Values, TextToDoubleValue,
    ::testing::Values(TextValue{"0,51", 0.51}, TextValue{"0.51", 0.51}, TextValue{"-27", -27},
                      TextValue{"+5", 5}, TextValue{" 1e3 ", 1000}, TextValue{"2,5E-3", 0.0025},
                      TextValue{".5", 0.5}, TextValue{"3,", 3}, TextValue{"007", 7},
                      TextValue{"0,1", 0.1}, TextValue{"1e308", 1e308}, TextValue{"0", 0},
                      TextValue{"12,5", 12.5}, TextValue{"-0,0", -0.0},
                      TextValue{"0,001e311", 1e308}, TextValue{"4,9e-324", 4.9e-324},
                      TextValue{"1e-400", 0}));

// A comma becomes a point in a copy of the text, of whatever length; the copy on the stack
// holds 128 characters.
TEST(TextToDouble, DecimalCommaReadsLikeAPointAtEveryLength) {
    for (std::size_t length : {20u, 126u, 127u, 128u, 129u, 130u, 1000u}) {
        std::string with_point = "2." + std::string(length - 3, '5') + "1";
        std::string with_comma = with_point;
        with_comma[1] = ',';
        ASSERT_EQ(with_comma.size(), length);
        EXPECT_EQ(TextToDouble(with_comma), TextToDouble(with_point)) << length;
        EXPECT_NEAR(TextToDouble(with_comma), 2.5555555555555556, 1e-15) << length;
        EXPECT_EQ(TextToDouble(" -" + with_comma + " "), -TextToDouble(with_point)) << length;
    }
}

TEST(IntToText, DigitsWithALeadingMinusAndNoBlank) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(7), "7");
    EXPECT_EQ(IntToText(-7), "-7");
    EXPECT_EQ(IntToText(32767), "32767");
    EXPECT_EQ(IntToText(-32768), "-32768");
    EXPECT_EQ(IntToText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

class DoubleToTextValue : public ::testing::TestWithParam<TextValue> {};

TEST_P(DoubleToTextValue, FifteenDigitsTrailingZerosDroppedComma) {
    EXPECT_EQ(DoubleToText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DoubleToTextValue,
    ::testing::Values(TextValue{"0,51", 0.51}, TextValue{"0,53", 1 * 0.02 + 0.51},
                      TextValue{"1,11", 1.11}, TextValue{"1,11", 30 * 0.02 + 0.51},
                      TextValue{"0", 0}, TextValue{"-27", -27}, TextValue{"600", 600},
                      TextValue{"0,3", 0.1 + 0.2}, TextValue{"0,333333333333333", 1.0 / 3},
                      TextValue{"0,666666666666667", 2.0 / 3}, TextValue{"-2,5", -2.5},
                      TextValue{"123456789012345", 123456789012345.0}));

// Every aspect factor that the calibration's scroll bar can give shows with at most two decimals
// and reads back as itself.
TEST(DoubleToText, EveryAspectFactorShowsItsHundredths) {
    for (int position = 0; position <= 30; ++position) {
        const double Incr = 0.51 + 0.02 * position;
        const int hundredths = 51 + 2 * position;
        std::string expected = std::to_string(hundredths / 100) + "," +
                               std::to_string(hundredths % 100 / 10) +
                               std::to_string(hundredths % 10);
        if (expected.back() == '0') {
            expected.pop_back();
        }
        EXPECT_EQ(DoubleToText(Incr), expected) << "position " << position;
        EXPECT_NEAR(TextToDouble(DoubleToText(Incr)), Incr, 1e-15);
    }
}

struct Rounding {
    double value;
    std::optional<std::int16_t> rounded;
};

class DoubleToInt16Value : public ::testing::TestWithParam<Rounding> {};

TEST_P(DoubleToInt16Value, NearestWithHalvesToEvenWithinSixteenBits) {
    EXPECT_EQ(DoubleToInt16(GetParam().value), GetParam().rounded) << GetParam().value;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, DoubleToInt16Value,
    ::testing::Values(Rounding{0, 0}, Rounding{0.5, 0}, Rounding{1.5, 2}, Rounding{2.5, 2},
                      Rounding{3.5, 4}, Rounding{-0.5, 0}, Rounding{-1.5, -2}, Rounding{-2.5, -2},
                      Rounding{0.49999999999999994, 0}, Rounding{2.5000000000000004, 3},
                      Rounding{60, 60}, Rounding{-0.6, -1}, Rounding{32767, 32767},
                      Rounding{32767.4, 32767}, Rounding{32767.5, std::nullopt},
                      Rounding{32768, std::nullopt}, Rounding{-32768, -32768},
                      Rounding{-32768.5, -32768}, Rounding{-32768.6, std::nullopt},
                      Rounding{-32769, std::nullopt}, Rounding{1e300, std::nullopt},
                      Rounding{kInf, std::nullopt}, Rounding{-kInf, std::nullopt},
                      Rounding{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

TEST(QBColor, PaletteOfSixteen) {
    constexpr Colour kExpected[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    for (int index = 0; index < 16; ++index) {
        EXPECT_EQ(QBColor(index), kExpected[index]) << "index " << index;
    }
    EXPECT_EQ(QBColor(12), kRed);
    EXPECT_EQ(QBColor(15), kWhite);
}

// Half-intensity colours are "scuro", full ones plain: (255, 0, 0) is red, not a light red.
TEST(QBColor, ItalianNameOfEachColour) {
    constexpr std::string_view kExpected[16] = {
        "nero",        "blu scuro",     "verde scuro",  "ciano scuro",
        "rosso scuro", "magenta scuro", "giallo scuro", "grigio chiaro",
        "grigio",      "blu",           "verde",        "ciano",
        "rosso",       "magenta",       "giallo",       "bianco",
    };
    for (int index = 0; index < 16; ++index) {
        EXPECT_EQ(QBColorName(index), kExpected[index]) << "index " << index;
    }
}

TEST(P1, IsPiInSinglePrecisionOverOneHundredEighty) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kP1), 0x3C8EFA35u);
}

// P1 times a 16-bit integer is the exact product rounded once to single precision: the product
// of a float and a 16-bit integer is exact in double, so rounding it gives the float product.
TEST(P1, TimesASixteenBitIntegerIsSinglePrecision) {
    int differs_from_double = 0;
    for (int n = -32768; n <= 32767; ++n) {
        const auto i = static_cast<std::int16_t>(n);
        const double exact = static_cast<double>(kP1) * n;
        ASSERT_EQ(P1TimesInt16(kP1, i), static_cast<float>(exact)) << n;
        differs_from_double += static_cast<double>(P1TimesInt16(kP1, i)) != exact;
    }
    // The single-precision rounding is visible for most angles.
    EXPECT_GT(differs_from_double, 30000);
    // 60 degrees, as the increment 2 gives at the sweep angle 30.
    EXPECT_NEAR(std::sin(P1TimesInt16(kP1, 60)), std::sqrt(3.0) / 2, 1e-7);
}

}  // namespace
}  // namespace catena
