// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions of std::from_chars and std::to_chars from the C library. Its numeric locale
// must be the "C" one: musl, which emscripten builds use, has no other, and a glibc program keeps
// it unless it asks for another.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/number_chars.h"

namespace catena::c_library {
namespace {

// A number as digits d1 d2 ... dn, worth d1.d2...dn times ten to the exponent.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::string Printed(const char* format, int precision, double value) {
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

// "d.ddde+XX", as printf writes the exponent: a sign and at least two digits.
std::string Scientific(const Digits& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    const int magnitude = std::abs(number.exponent);
    text += number.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) {
        text += '0';
    }
    return text + std::to_string(magnitude);
}

// The value rounded to that many significant digits, as "%.*e" rounds it.
Digits Rounded(float value, int count) {
    const std::string text = Printed("%.*e", count - 1, value);
    Digits number;
    number.negative = text[0] == '-';
    const std::size_t e = text.find('e');
    for (std::size_t i = number.negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') {
            number.digits += text[i];
        }
    }
    number.exponent = std::stoi(text.substr(e + 1));
    return number;
}

// The number with that many digits next to the rounded one on the value's other side: one unit
// more or less in the last digit, carried into the exponent.
Digits Neighbour(Digits number, bool up) {
    std::string& d = number.digits;
    if (up) {
        std::size_t i = d.size();
        while (i > 0 && d[i - 1] == '9') {
            d[--i] = '0';
        }
        if (i == 0) {
            d = "1" + std::string(d.size() - 1, '0');
            ++number.exponent;
        } else {
            ++d[i - 1];
        }
    } else if (d == "1" + std::string(d.size() - 1, '0')) {
        d = std::string(d.size(), '9');
        --number.exponent;
    } else {
        std::size_t i = d.size();
        while (d[i - 1] == '0') {
            d[--i] = '9';
        }
        --d[i - 1];
    }
    return number;
}

bool ReadsBack(const Digits& number, float value) {
    return std::strtof(Scientific(number).c_str(), nullptr) == value;
}

// The fewest significant digits that read back as the value; of two such numbers, the nearer.
// Rounding gives the nearest number with so many digits; where it does not read back, only its
// neighbour on the value's other side can, since the values that read back as the value lie
// around it, closer on one side at a power of two.
Digits Shortest(float value) {
    for (int count = 1;; ++count) {
        const Digits rounded = Rounded(value, count);
        if (ReadsBack(rounded, value)) {
            return rounded;
        }
        const double read = std::strtod(Scientific(rounded).c_str(), nullptr);
        const Digits other = Neighbour(rounded, (read < value) != rounded.negative);
        if (ReadsBack(other, value)) {
            return other;
        }
    }
}

// Fixed notation with those digits; a whole number is written exactly, as the nearest of the
// texts of its length that read back.
std::string Fixed(const Digits& number, float value) {
    const int count = static_cast<int>(number.digits.size());
    if (number.exponent >= count - 1) {
        return Printed("%.*f", 0, value);
    }
    std::string text = number.negative ? "-" : "";
    if (number.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-number.exponent - 1), '0');
        return text + number.digits;
    }
    const auto whole = static_cast<std::size_t>(number.exponent + 1);
    return text + number.digits.substr(0, whole) + "." + number.digits.substr(whole);
}

}  // namespace

std::errc CharsToDouble(std::string_view chars, double& value) {
    const std::string text(chars);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || end != text.c_str() + text.size()) {
        return std::errc::invalid_argument;
    }
    // strtod says ERANGE of a subnormal result too, which std::from_chars gives as it is.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) {
        return std::errc::result_out_of_range;
    }
    value = read;
    return std::errc();
}

std::string DoubleToChars(double value, int precision) {
    return Printed("%.*g", precision, value);
}

std::string FloatToShortestChars(float value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    const Digits shortest = Shortest(value);
    // Fixed notation unless scientific is shorter.
    std::string fixed = Fixed(shortest, value);
    std::string scientific = Scientific(shortest);
    return scientific.size() < fixed.size() ? scientific : fixed;
}

}  // namespace catena::c_library
