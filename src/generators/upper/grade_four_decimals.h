#pragma once
// The grade-four decimal rows (serials 59 to 66). Operands drawn as text keep their
// trailing zeros in the question (45.30) while results follow the single rule (57.7).

#include <string_view>

#include "generators/form_engine.h"

namespace qinghe {

FormRow compare_decimals();
FormRow move_decimal_point();
FormRow add_two_place_decimals_without_carry();
FormRow add_two_place_decimals_with_carry();
FormRow subtract_two_place_decimals_without_borrow();
FormRow subtract_two_place_decimals_with_borrow();
FormRow mix_two_place_decimals();
FormRow decimal_addition_laws();

// 小数比大小 for two drawn values: "=" joins with "□ ", the full-width "＞" and "＜" with " □ ".
Question decimal_comparison(float x, float y);

// 小数点的移动: x × shift (form 1) or x ÷ shift (form 2), the answer the single-precision
// result by the single rule (45.6×100= gives 4560, 0.1÷1000= gives 0.0001).
Question decimal_point_shift(float x, int shift, int form);

// A chain of decimal texts joined by signs ("+" or "-"), the result computed left to right
// in single precision; for instance ("45.30", "+", "12.40") gives 45.30+12.40= and 57.7.
Question decimal_chain(std::string_view first, std::string_view sign, std::string_view second);
Question decimal_chain(std::string_view first, std::string_view sign_one, std::string_view second,
                       std::string_view sign_two, std::string_view third);

}  // namespace qinghe
