#include "shell/values.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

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

// A number's text in the form that std::from_chars reads: no leading "+", a point as decimal
// separator. Empty when the text is not a plain decimal number. The parse is done by hand,
// never by the C library, because its decimal separator follows the user's locale.
struct NumberText {
    std::string chars;
    long long decimal_exponent = 0;  // of the first significant digit, for overflow checks
    bool all_zero = true;
};

std::optional<NumberText> Tokenise(std::string_view text) {
    text = TrimBlanks(text);
    NumberText out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            out.chars += '-';
        }
        ++i;
    }
    std::size_t mantissa_digits = 0;
    long long integer_digits = 0;  // significant digits before the separator
    long long leading_fraction_zeros = 0;
    bool seen_separator = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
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
            out.chars += c;
        } else if ((c == '.' || c == ',') && !seen_separator) {
            seen_separator = true;
            out.chars += '.';
        } else {
            break;
        }
    }
    if (mantissa_digits == 0) {
        return std::nullopt;
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out.chars += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out.chars += text[i];
            ++i;
        }
        std::size_t exponent_digits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++exponent_digits) {
            out.chars += text[i];
            if (exponent < 1'000'000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
        }
        if (exponent_digits == 0) {
            return std::nullopt;
        }
        if (out.chars[out.chars.size() - exponent_digits - 1] == '-') {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    out.decimal_exponent =
        exponent + (integer_digits > 0 ? integer_digits - 1 : -leading_fraction_zeros - 1);
    return out;
}

// The value of a plain decimal number, or empty when it is too large for a double.
// A value too small for a double reads as 0, which is what a double holds closest to it.
std::optional<double> Parse(std::string_view text) {
    std::optional<NumberText> number = Tokenise(text);
    if (!number) {
        return std::nullopt;
    }
    const bool negative = number->chars.front() == '-';
    if (number->all_zero) {
        return negative ? -0.0 : 0.0;
    }
    double value = 0;
    const char* first = number->chars.data();
    const char* last = first + number->chars.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        if (number->decimal_exponent > 0) {
            return std::nullopt;
        }
        return negative ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool IsNumeric(std::string_view text) {
    return Parse(text).has_value();
}

double TextToDouble(std::string_view text) {
    return Parse(text).value_or(0.0);
}

std::string IntToText(long long value) {
    return std::to_string(value);
}

std::string DoubleToText(double value) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), end);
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

Colour QBColor(int index) {
    static constexpr std::array<Colour, 16> kPalette{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    return kPalette.at(static_cast<std::size_t>(index));
}

}  // namespace catena
