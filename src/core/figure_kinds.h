#pragma once
// The pictures a question may show, each a figure part (content.h): its kind, the part's
// text, and whole-number parameters. The rows write them, the figure painter draws them and
// the sheet gives each its natural size, in sheet pixels (96 dpi):
//
//   kind           parameters                                             natural size
//   clock          hour 0–23, minute 0–59; hands 0: a face without hands  110 × 110
//                  (the pupil draws them)
//   money          one per note or coin, named "note" or "coin", its      per piece, one row
//                  value in 分 (100 = 1元, 50 = 5角)
//   rectangle      width, height (lengths), unit (kLengthUnits);           150 × 100
//                  label 1: the lengths are written along the sides
//   square         side, unit, label                                      110 × 110
//   triangle       base, height, apex 0–100 (where the top stands over    150 × 110
//                  the base, in hundredths of it), unit, label
//   parallelogram  base, height, slant 0–100 (the top side's shift, in     170 × 100
//                  hundredths of the base), unit, label
//   trapezoid      top, bottom, height, unit, label                        170 × 100
//   circle         radius or diameter, unit, label                         120 × 120
//   angle          degrees 1–359; protractor 1: a protractor laid on it   220 × 125
//   lines          line 1 a segment, 2 a ray, 3 a straight line           200 × 40
//   grid           columns, rows, then one "cell" per shaded square       18 a square
//                  (row × 100 + column, 1-based); axis: a column line
//                  (after that column) drawn dashed as an axis of symmetry
//   cubes          columns, rows, then one "height" per square, row by   by its size
//                  row from the back (0: no cube there), drawn in 3-D
//   bar_chart      one per category, named by its label, its value        240 × 150
//   line_chart     the same, joined by a line                              240 × 150
//   pie_chart      one per part, named by its label, its percent (sum     150 × 150
//                  100)
//   ruler          length (whole centimetres shown), from and to in       by its length
//                  millimetres: an object lying along the ruler
//   number_line    from, to, step; then "mark" values shown and "ask"     280 × 50
//                  values left for the pupil (drawn as a box)
// A parameter a figure lacks counts as its default (0 unless said).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/content.h"

namespace qinghe {

// The unit a figure's lengths are labelled in: 1 毫米, 2 厘米, 3 分米, 4 米, 5 千米.
inline constexpr std::array<std::string_view, 6> kLengthUnits = {"",     "毫米", "厘米",
                                                                 "分米", "米",   "千米"};

// The first parameter of that name, or `otherwise`.
std::int64_t figure_parameter(const Part& figure, std::string_view name,
                              std::int64_t otherwise = 0);

// A money value in 分 as a note or coin shows it: "10元", "5角", "2分".
std::string money_label(std::int64_t fen);

struct FigureSize {
    int width = 0;
    int height = 0;
};

// How large the figure stands on the sheet when nothing makes it smaller.
FigureSize figure_natural_size(const Part& figure);

}  // namespace qinghe
