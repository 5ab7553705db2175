// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Floating-point numbers read from and written to characters as std::from_chars and
// std::to_chars do, in the "C" locale. A standard library without them for floating point
// (emscripten's libc++) gets the same results from the C library.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace catena {

// The double that all of the characters of a plain decimal number write (digits with at most one
// point, an optional exponent, an optional leading "-"): errc() and the value, or
// invalid_argument when they are not all read, or result_out_of_range, with the value untouched,
// when it is too large for a double or too small to be anything but 0.
std::errc CharsToDouble(std::string_view chars, double& value);

// std::to_chars in the general format with that many significant digits: "0.51", "1e+20".
std::string DoubleToChars(double value, int precision);

// std::to_chars without a format: the fewest characters that read back as the same value, in
// fixed or scientific notation ("397.45535", "1e-04", "123456792").
std::string FloatToShortestChars(float value);

// The same from the C library, in the "C" locale, whatever the standard library has: strtod, and
// snprintf's "%.*g", which is how std::to_chars with a precision is defined; the shortest form
// is the least precision that reads back the same value.
namespace c_library {
std::errc CharsToDouble(std::string_view chars, double& value);
std::string DoubleToChars(double value, int precision);
std::string FloatToShortestChars(float value);
}  // namespace c_library

}  // namespace catena
