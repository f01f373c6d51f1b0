#pragma once
// Number and text rules shared by every generator and window.
//
// All texts inside the program are UTF-8; the GBK code page is only met at the settings
// file boundary.

#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe {

// Integers: plain decimal digits, "-" for negatives.
std::string to_text(std::int32_t value);
// Doubles: up to 13 significant digits; exponent form (1e+013) outside 1e-4 <= |x| < 1e13.
std::string to_text(double value);
// Singles: rounded to 6 significant digits; exponent form (1.23457e+006) outside 1e-4..1e6.
std::string to_text(float value);

// Full-width ASCII forms, the ideographic space, ～ and the stars ☆ ★ folded to ASCII.
std::string fold_full_width(std::string_view text);

// Leading white space, an optional sign, then digits; saturates at the 32-bit limits.
std::int32_t to_int(std::string_view text);
// Truncation towards zero, saturating at the 32-bit limits (NaN gives 0).
std::int32_t to_int(double value);
// The longest prefix that reads as a decimal real, rounded to single precision; else 0.
float to_single(std::string_view text);

// Real comparisons with the 1e-7 tolerance on a - b.
inline constexpr double kRealTolerance = 1e-7;
inline bool real_eq(double a, double b) {
    return a - b <= kRealTolerance && b - a <= kRealTolerance;
}
inline bool real_ne(double a, double b) {
    return !real_eq(a, b);
}
inline bool real_gt(double a, double b) {
    return a - b > kRealTolerance;
}
inline bool real_ge(double a, double b) {
    return a - b >= -kRealTolerance;
}
inline bool real_lt(double a, double b) {
    return a - b < -kRealTolerance;
}
inline bool real_le(double a, double b) {
    return a - b <= kRealTolerance;
}

}  // namespace qinghe
