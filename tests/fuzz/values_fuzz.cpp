// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the runtime's numeric test and its conversions between text and numbers. Every text
// that IsNumeric accepts must convert to a finite double that is bit for bit the value that the
// C library's own parser gives the same number, written in the "C" locale; every text that it
// rejects must be one that is not a plain decimal number or that overflows a double.
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "shell/values.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number as strtod reads it: blanks trimmed, no "+", a point as separator. Empty when the
// text does not have the shape of a plain decimal number.
std::optional<std::string> Normalise(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);

    std::string out;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') {
        if (text[i] == '-') {
            out += '-';
        }
        ++i;
    }
    bool any_digit = false;
    bool any_separator = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            any_digit = true;
            out += text[i];
        } else if ((text[i] == '.' || text[i] == ',') && !any_separator) {
            any_separator = true;
            out += '.';
        } else {
            break;
        }
    }
    if (!any_digit) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        const std::size_t exponent_start = i;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
        }
        if (i == exponent_start) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return out;
}

// The reference value: strtod under the "C" locale, whatever the process locale says. A value
// too large for a double comes back infinite and is no number; a value too small comes back as
// the nearest double, a signed 0 at the end, which is how the program reads it too.
std::optional<double> ReferenceValue(std::string_view text) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::optional<std::string> number = Normalise(text);
    if (!number) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = strtod_l(number->c_str(), &end, c_locale);
    if (end != number->c_str() + number->size()) {
        std::abort();  // the normalised text is always one strtod reads whole
    }
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The text shown for a number, read back, gives the number to within its 15 shown digits. The
// largest doubles are the exception: they show as 1,79769313486232E+308, beyond a double.
void CheckShownText(double value) {
    if (std::fabs(value) >= 1.797693134862315e308) {
        return;
    }
    const std::string shown = catena::DoubleToText(value);
    if (!catena::IsNumeric(shown)) {
        std::abort();
    }
    const double back = catena::TextToDouble(shown);
    const double tolerance = std::fabs(value) * 1e-14 + 5e-324;
    if (!(std::fabs(back - value) <= tolerance) || std::signbit(back) != std::signbit(value)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> expected = ReferenceValue(text);
    const bool accepted = catena::IsNumeric(text);
    const double value = catena::TextToDouble(text);

    if (accepted != expected.has_value()) {
        std::abort();
    }
    if (!accepted) {
        // A text that is no number converts to 0, never to anything else.
        if (!SameBits(value, 0.0)) {
            std::abort();
        }
        return 0;
    }
    if (!std::isfinite(value) || !SameBits(value, *expected)) {
        std::abort();
    }
    CheckShownText(value);
    return 0;
}
