#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "core/utf8.h"

namespace qinghe {

namespace {

// Decimal digits and exponent of a value already rounded to its significant digits:
// value = 0.d1d2d3... x 10^(exponent + 1), i.e. d1 stands at 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // no trailing zeros; "0" for zero
    int exponent = 0;
};

// Renders rounded digits the way the number-to-text rule wants: plain notation for
// plain_min <= X < plain_limit, else mantissa, "e", sign and at least three exponent digits.
std::string render_decimal(const DecimalDigits& d, int plain_limit) {
    std::string out;
    if (d.negative)
        out.push_back('-');
    const int x = d.exponent;
    const int n = static_cast<int>(d.digits.size());
    if (x >= -4 && x < plain_limit) {
        if (x < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-x - 1), '0');
            out += d.digits;
        } else if (n <= x + 1) {
            out += d.digits;
            out.append(static_cast<std::size_t>(x + 1 - n), '0');
        } else {
            out.append(d.digits, 0, static_cast<std::size_t>(x + 1));
            out.push_back('.');
            out.append(d.digits, static_cast<std::size_t>(x + 1));
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (n > 1) {
        out.push_back('.');
        out.append(d.digits, 1);
    }
    out.push_back('e');
    out.push_back(x < 0 ? '-' : '+');
    std::string exponent = std::to_string(x < 0 ? -x : x);
    if (exponent.size() < 3)
        exponent.insert(0, 3 - exponent.size(), '0');
    out += exponent;
    return out;
}

// Splits scientific text "d.ddddde[+-]xx" as std::to_chars writes it.
DecimalDigits split_scientific(std::string_view text) {
    DecimalDigits d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    d.exponent);
    return d;
}

void strip_trailing_zeros(DecimalDigits& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

std::string non_finite_text(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Scientific digits of `value` with `significant` digits, locale-independent.
std::string scientific(double value, int significant) {
    char buffer[160];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    return std::string(buffer, result.ptr);
}

// Digits 7 onwards read 5000… or 4999…: too close to a tie to trust rounded digits.
bool near_sixth_digit_tie(const std::string& digits) {
    if (digits.size() <= 6 || (digits[6] != '5' && digits[6] != '4'))
        return false;
    const char rest = digits[6] == '5' ? '0' : '9';
    for (std::size_t i = 7; i < digits.size(); ++i)
        if (digits[i] != rest)
            return false;
    return true;
}

bool is_ascii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string to_text(std::int32_t value) {
    return std::to_string(value);
}

std::string to_text(double value) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    if (value == 0)
        return "0";
    DecimalDigits d = split_scientific(scientific(value, 13));
    strip_trailing_zeros(d);
    return render_decimal(d, 13);
}

std::string to_text(float value) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    if (value == 0)
        return "0";
    // The shortest digits that read back as this single: when there are at most six, the
    // exact value lies closer to them than half a step of the sixth digit, so rounding it
    // to six digits gives them too (and no tie can arise). The common case, and cheap.
    char shortest[32];
    const auto written =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    DecimalDigits d = split_scientific(std::string_view(shortest, written.ptr));
    // (Subnormal singles hold fewer digits, so the argument needs a normal one.)
    if (d.digits.size() <= 6 && std::fabs(value) >= std::numeric_limits<float>::min()) {
        strip_trailing_zeros(d);
        return render_decimal(d, 6);
    }
    // Rounding the sixth digit half up (not to even) keeps ties such as 1234565 going up.
    // Seventeen digits settle it unless they sit on a tie or just below one; then the exact
    // expansion, which fits in 120 digits, decides.
    d = split_scientific(scientific(static_cast<double>(value), 17));
    if (near_sixth_digit_tie(d.digits))
        d = split_scientific(scientific(static_cast<double>(value), 120));
    const bool round_up = d.digits.size() > 6 && d.digits[6] >= '5';
    d.digits.resize(6);
    if (round_up) {
        int i = 5;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    strip_trailing_zeros(d);
    return render_decimal(d, 6);
}

std::string fold_full_width(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(text, i, code);
        if (length == 3 && code >= 0xFF01 && code <= 0xFF5E) {
            out.push_back(static_cast<char>(code - 0xFEE0));  // includes ～ -> ~
        } else if (length == 3 && code == 0x3000) {
            out.push_back(' ');
        } else if (length == 3 && (code == 0x2605 || code == 0x2606)) {
            out.push_back('*');
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::int32_t to_int(std::string_view text) {
    // Generators read thousands of plain digit texts; only other texts need folding.
    std::string folded_storage;
    if (!is_ascii(text))
        folded_storage = fold_full_width(text);
    const std::string_view folded = folded_storage.empty() ? text : folded_storage;
    std::size_t i = 0;
    while (i < folded.size() && is_space(folded[i]))
        ++i;
    bool negative = false;
    if (i < folded.size() && (folded[i] == '+' || folded[i] == '-')) {
        negative = folded[i] == '-';
        ++i;
    }
    // Digit runs beyond the 32-bit range saturate instead of wrapping around.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t magnitude = 0;
    for (; i < folded.size() && is_digit(folded[i]); ++i) {
        magnitude = magnitude * 10 + (folded[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t to_int(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

float to_single(std::string_view text) {
    std::string folded_storage;
    if (!is_ascii(text))
        folded_storage = fold_full_width(text);
    const std::string_view folded = folded_storage.empty() ? text : folded_storage;
    const char* const end = folded.data() + folded.size();
    const char* p = folded.data();
    while (p < end && is_space(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Find the longest prefix of the form digits [. digits] [e [sign] digits] ourselves, so
    // that neither "inf", "nan" nor hexadecimal forms are taken.
    const char* const start = p;
    const char* q = p;
    while (q < end && is_digit(*q))
        ++q;
    bool any_digit = q > start;
    if (q < end && *q == '.') {
        const char* f = q + 1;
        while (f < end && is_digit(*f))
            ++f;
        any_digit = any_digit || f > q + 1;
        q = f;
    }
    if (!any_digit)
        return 0.0f;
    if (q < end && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e < end && (*e == '+' || *e == '-'))
            ++e;
        const char* digits = e;
        while (e < end && is_digit(*e))
            ++e;
        if (e > digits)
            q = e;
    }
    float value = 0.0f;
    const auto result = std::from_chars(start, q, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large saturates at the largest single; too small is 0.
        const std::string_view number(start, static_cast<std::size_t>(q - start));
        double wide = 0;
        const bool large =
            std::from_chars(start, q, wide, std::chars_format::general).ec == std::errc{}
                ? std::fabs(wide) >= 1.0
                : number.find_first_of("-") == std::string_view::npos;
        value = large ? std::numeric_limits<float>::max() : 0.0f;
    }
    return negative ? -value : value;
}

}  // namespace qinghe
