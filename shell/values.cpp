// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "shell/number_chars.h"

namespace catena {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A plain decimal number as the text writes it, checked but not yet converted.
struct NumberText {
    std::string_view chars;                      // without the blanks around it and a leading "+"
    std::size_t comma = std::string_view::npos;  // where a comma separates the decimals
    bool negative = false;
    bool all_zero = true;
    long long decimal_exponent = 0;  // of the first significant digit, for overflow checks
};

// Empty when the text is not a plain decimal number. The check is done by hand, never by the C
// library, because its decimal separator follows the user's locale.
std::optional<NumberText> Scan(std::string_view text) {
    text = TrimBlanks(text);
    NumberText out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        // The conversion reads a leading "-" but not a "+".
        if (out.negative) {
            ++i;
        } else {
            text.remove_prefix(1);
        }
    }
    std::size_t mantissa_digits = 0;
    long long integer_digits = 0;  // significant digits before the separator
    long long leading_fraction_zeros = 0;
    bool seen_separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            ++mantissa_digits;
            if (c != '0') {
                out.all_zero = false;
            }
            if (!seen_separator && !(out.all_zero && c == '0')) {
                ++integer_digits;
            } else if (seen_separator && out.all_zero) {
                ++leading_fraction_zeros;
            }
        } else if ((c == '.' || c == ',') && !seen_separator) {
            seen_separator = true;
            if (c == ',') {
                out.comma = i;
            }
        } else {
            break;
        }
    }
    if (mantissa_digits == 0) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        std::size_t exponent_digits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponent_digits) {
            if (exponent < 1'000'000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (exponent_digits == 0) {
            return std::nullopt;
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    out.chars = text;
    out.decimal_exponent =
        exponent + (integer_digits > 0 ? integer_digits - 1 : -leading_fraction_zeros - 1);
    return out;
}

// The conversion reads a point as the decimal separator: a comma is replaced in a copy, on the
// stack unless the text is long.
std::errc Convert(const NumberText& number, double& value) {
    if (number.comma == std::string_view::npos) {
        return CharsToDouble(number.chars, value);
    }
    std::array<char, 128> buffer;
    if (number.chars.size() <= buffer.size()) {
        std::copy(number.chars.begin(), number.chars.end(), buffer.begin());
        buffer[number.comma] = '.';
        return CharsToDouble({buffer.data(), number.chars.size()}, value);
    }
    std::string copy(number.chars);
    copy[number.comma] = '.';
    return CharsToDouble(copy, value);
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
    const std::optional<NumberText> number = Scan(text);
    if (!number) {
        return std::nullopt;
    }
    if (number->all_zero) {
        return number->negative ? -0.0 : 0.0;
    }
    double value = 0;
    const std::errc error = Convert(*number, value);
    // Too large for a double is not a number; too small reads as 0, the double closest to it.
    if (error == std::errc::result_out_of_range) {
        if (number->decimal_exponent > 0) {
            return std::nullopt;
        }
        return number->negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool IsNumeric(std::string_view text) {
    return ReadNumber(text).has_value();
}

double TextToDouble(std::string_view text) {
    return ReadNumber(text).value_or(0.0);
}

std::string IntToText(long long value) {
    return std::to_string(value);
}

std::string DoubleToText(double value) {
    std::string text = DoubleToChars(value, 15);
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        } else if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::optional<std::int16_t> DoubleToInt16(double value) {
    if (!(value > -32769.0 && value < 32768.0)) {
        return std::nullopt;
    }
    // The default rounding mode takes a half to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

namespace {

// Each colour with its Italian name, as a teacher would name it looking at it: a half-intensity
// colour is "scuro", a full one plain, so that every colour has a name of its own.
struct PaletteColour {
    Colour colour;
    std::string_view name;
};

constexpr std::array<PaletteColour, 16> kPalette{{
    {{0, 0, 0}, "nero"},
    {{0, 0, 128}, "blu scuro"},
    {{0, 128, 0}, "verde scuro"},
    {{0, 128, 128}, "ciano scuro"},
    {{128, 0, 0}, "rosso scuro"},
    {{128, 0, 128}, "magenta scuro"},
    {{128, 128, 0}, "giallo scuro"},
    {{192, 192, 192}, "grigio chiaro"},
    {{128, 128, 128}, "grigio"},
    {{0, 0, 255}, "blu"},
    {{0, 255, 0}, "verde"},
    {{0, 255, 255}, "ciano"},
    {{255, 0, 0}, "rosso"},
    {{255, 0, 255}, "magenta"},
    {{255, 255, 0}, "giallo"},
    {{255, 255, 255}, "bianco"},
}};

}  // namespace

Colour QBColor(int index) {
    return kPalette.at(static_cast<std::size_t>(index)).colour;
}

std::string_view QBColorName(int index) {
    return kPalette.at(static_cast<std::size_t>(index)).name;
}

}  // namespace catena
