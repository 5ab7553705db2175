// SPDX-FileCopyrightText: 2026 The Catena developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/number_chars.h"

#include <array>
#include <charconv>

namespace catena {

// The standard library announces floating-point from_chars and to_chars with this macro; a build
// can also ask for the C library's conversions, to test them in place.
#if defined(__cpp_lib_to_chars) && !defined(CATENA_NUMBER_CHARS_FROM_C_LIBRARY)

std::errc CharsToDouble(std::string_view chars, double& value) {
    const char* last = chars.data() + chars.size();
    auto [end, error] = std::from_chars(chars.data(), last, value);
    return error == std::errc() && end != last ? std::errc::invalid_argument : error;
}

std::string DoubleToChars(double value, int precision) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, precision);
    return std::string(buffer.data(), end);
}

std::string FloatToShortestChars(float value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

#else

std::errc CharsToDouble(std::string_view chars, double& value) {
    return c_library::CharsToDouble(chars, value);
}

std::string DoubleToChars(double value, int precision) {
    return c_library::DoubleToChars(value, precision);
}

std::string FloatToShortestChars(float value) {
    return c_library::FloatToShortestChars(value);
}

#endif

}  // namespace catena
