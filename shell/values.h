// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The runtime's value services: the numeric test, the conversions between text and numbers,
// the 16-colour palette and the single-precision rules that the forms' arithmetic follows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catena {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};

// True for a plain decimal number: optional sign, digits with at most one decimal separator
// (point or comma), optional exponent, blanks around it, and a finite value.
bool IsNumeric(std::string_view text);

// The value of a text that IsNumeric accepted; 0 for any other text.
double TextToDouble(std::string_view text);

// Both at once, from one reading of the text: its value when IsNumeric accepts it, else empty.
std::optional<double> ReadNumber(std::string_view text);

// Digits with a leading "-" when negative.
std::string IntToText(long long value);

// 15 significant digits, trailing zeros dropped, a comma as decimal separator ("0,51").
std::string DoubleToText(double value);

// The nearest 16-bit integer, a half going to the even neighbour; empty when out of range
// or not finite.
std::optional<std::int16_t> DoubleToInt16(double value);

// The palette colour of an index from 0 to 15, and its name in Italian.
Colour QBColor(int index);
std::string_view QBColorName(int index);

// Degrees-to-radians factor: pi in single precision divided by 180, kept in single precision.
inline constexpr float kP1 = 3.1415927f / 180.0f;

// P1 times a 16-bit integer is formed in single precision.
inline float P1TimesInt16(float p1, std::int16_t n) {
    return p1 * static_cast<float>(n);
}

}  // namespace catena
