// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The C library's conversions, which builds without floating-point std::from_chars and
// std::to_chars use, give what the standard library gives: over every power of two, numbers of
// every magnitude, the trace's coordinates, the fuzzer's seeds and the edges of a double's range.
#include "shell/number_chars.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace catena {
namespace {

std::string StandardShortest(float value) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

std::string StandardGeneral(double value, int precision) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, precision);
    return std::string(buffer.data(), end);
}

// What a reading gives: the value, or the marker left untouched, unless the characters were not
// all read.
struct Read {
    std::errc error;
    std::uint64_t bits;
    friend bool operator==(const Read& a, const Read& b) {
        return a.error == b.error && (a.error == std::errc::invalid_argument || a.bits == b.bits);
    }
};

constexpr double kUntouched = 42.5;

Read StandardRead(const std::string& chars) {
    double value = kUntouched;
    const char* last = chars.data() + chars.size();
    auto [end, error] = std::from_chars(chars.data(), last, value);
    return {error == std::errc() && end != last ? std::errc::invalid_argument : error,
            std::bit_cast<std::uint64_t>(value)};
}

Read FallbackRead(const std::string& chars) {
    double value = kUntouched;
    const std::errc error = c_library::CharsToDouble(chars, value);
    return {error, std::bit_cast<std::uint64_t>(value)};
}

// Both conversions of the float, and of its negative, agree; the number that did not is named.
void ExpectSameShortest(float value, long& compared) {
    for (const float v : {value, -value}) {
        ASSERT_EQ(c_library::FloatToShortestChars(v), StandardShortest(v))
            << "bits " << std::hex << std::bit_cast<std::uint32_t>(v);
        ++compared;
    }
}

TEST(ShortestFloat, SpecialValuesAreWrittenAsTheStandardLibraryWritesThem) {
    long compared = 0;
    for (const float v :
         {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
          std::numeric_limits<float>::max()}) {
        ExpectSameShortest(v, compared);
    }
    // Both notations and the choice between them.
    EXPECT_EQ(c_library::FloatToShortestChars(397.45535f), "397.45535");
    EXPECT_EQ(c_library::FloatToShortestChars(0.0001f), "1e-04");
    EXPECT_EQ(c_library::FloatToShortestChars(1000.0f), "1000");
    EXPECT_EQ(c_library::FloatToShortestChars(1e7f), "1e+07");
    EXPECT_EQ(c_library::FloatToShortestChars(123456792.0f), "123456792");
    EXPECT_EQ(c_library::FloatToShortestChars(-0.0f), "-0");
}

// At a power of two the values that read back lie closer on one side: the number that rounding
// gives may not read back where a neighbour with as many digits does.
TEST(ShortestFloat, EveryPowerOfTwoAndItsNeighbours) {
    long compared = 0;
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        const std::uint32_t power = exponent << 23;
        for (const std::uint32_t bits :
             {power, power + 1, power + 2, power - 1, power + 0x7fffff}) {
            ExpectSameShortest(std::bit_cast<float>(bits & 0x7fffffff), compared);
        }
    }
    EXPECT_GT(compared, 2500);
}

TEST(ShortestFloat, NumbersOfEveryMagnitude) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffff);
    long compared = 0;
    for (int i = 0; i < 100'000; ++i) {
        ExpectSameShortest(std::bit_cast<float>(bits(random)), compared);
    }
    EXPECT_EQ(compared, 200'000);
}

// Where the trace's points lie: user coordinates from 0 to a few thousand, and the decimal
// numbers that a scale is typed in.
TEST(ShortestFloat, CoordinatesOfTheDrawing) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0, 2000);
    long compared = 0;
    for (int i = 0; i < 100'000; ++i) {
        ExpectSameShortest(coordinate(random), compared);
    }
    for (int hundredths = 0; hundredths <= 30'000; ++hundredths) {
        ExpectSameShortest(static_cast<float>(hundredths / 100.0), compared);
        ExpectSameShortest(static_cast<float>(hundredths), compared);
    }
}

TEST(GeneralDouble, EveryPrecisionOverNumbersOfEveryMagnitude) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::uint64_t> bits(0, 0x7fefffffffffffff);
    std::vector<double> values{0.0,
                               -0.0,
                               0.51,
                               1.11,
                               0.1 + 0.2,
                               1e15,
                               1e16,
                               123456789012345678.0,
                               1e-5,
                               0.0001,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 20'000; ++i) {
        values.push_back(std::bit_cast<double>(bits(random)));
        values.push_back(-std::bit_cast<double>(bits(random)));
    }
    for (int precision = 1; precision <= 17; ++precision) {
        for (const double v : values) {
            ASSERT_EQ(c_library::DoubleToChars(v, precision), StandardGeneral(v, precision))
                << "precision " << precision << ", bits " << std::hex
                << std::bit_cast<std::uint64_t>(v);
        }
    }
}

// A seed of the fuzzer as the value services hand it over: blanks and a "+" dropped, a comma
// made a point; empty unless it is then a plain decimal number.
std::string PlainNumber(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text[0] == '+') {
        text.erase(0, 1);
    }
    if (const auto comma = text.find(','); comma != std::string::npos) {
        text[comma] = '.';
    }
    static const std::regex plain(R"(-?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    return std::regex_match(text, plain) ? text : std::string();
}

TEST(ReadDouble, TheFuzzersSeeds) {
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CATENA_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string chars = PlainNumber(text.str());
        if (!chars.empty()) {
            EXPECT_EQ(FallbackRead(chars), StandardRead(chars)) << entry.path() << ": " << chars;
            ++compared;
        }
    }
    // Not every seed is a number: of the 25, these 15 are.
    EXPECT_EQ(compared, 15);
}

TEST(ReadDouble, TheEdgesOfADoublesRange) {
    const std::vector<std::string> cases{
        "0", "-0", "0.0", ".5", "3.", "86", "-27", "0.51", "1e308", "1.7976931348623157e308",
        // just below and above the overflow threshold
        "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e309", "1e99999",
        // subnormal results read as they are; below half the least one, nothing is left
        "2.2250738585072011e-308", "1e-310", "4.9406564584124654e-324", "2.4703282292062328e-324",
        "2.4703282292062327e-324", "1e-400", "-1e-400", "0.1e-99999", std::string(400, '9'),
        "0." + std::string(400, '0') + "1", std::string(999, '0') + "1",
        "1" + std::string(308, '0'), "1" + std::string(309, '0'),
        // not read to their end
        "1e", "1e+", "1.2.3", "12a", "", ".", "-"};
    for (const std::string& chars : cases) {
        EXPECT_EQ(FallbackRead(chars), StandardRead(chars)) << chars.substr(0, 40);
    }
}

TEST(ReadDouble, WhatEveryDoubleIsWrittenAs) {
    std::mt19937_64 random(13);
    std::uniform_int_distribution<std::uint64_t> bits(0, 0x7fefffffffffffff);
    for (int i = 0; i < 50'000; ++i) {
        const double value = std::bit_cast<double>(bits(random));
        for (const int precision : {3, 15, 17}) {
            const std::string chars = StandardGeneral(value, precision);
            ASSERT_EQ(FallbackRead(chars), StandardRead(chars)) << chars;
        }
    }
}

}  // namespace
}  // namespace catena
