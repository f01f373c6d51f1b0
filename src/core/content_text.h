#pragma once
// The texts of content: the one renderer every printed question, answer and one-line form
// comes from.
//
// Printed (the worksheet's text): each part as it prints, one after another; a line break
// as CR LF. A line holding a fraction or a mixed number is printed over three lines, each
// fraction as its numerator over a bar of "━" over its denominator, centred in the sheet's
// monospace face (display_columns), everything else on the middle line:
//
//     fraction(3, 4) " " op("+") " " fraction(1, 8) " " text("=")
//       ->  " 3      1\r\n━━ + ━━ =\r\n 4      8"
//
// A blank prints as "(" and its width in spaces and ")", a comparison box as "□", a figure
// as nothing (it is drawn, not written).
//
// One line (the machine-readable form): fractions as a/b, a mixed number as 2又3/4, a blank
// as "( )", a comparison box as "□", the signs ＞ ＜ ＝ as > < =, no spaces and no line
// breaks.

#include <string>
#include <string_view>

#include "core/content.h"

namespace qinghe {

// Into `out` (assigned; its storage is reused).
void printed_into(const Content& content, std::string& out);
std::string printed_text(const Content& content);

void one_line_into(const Content& content, std::string& out);
std::string one_line_text(const Content& content);

// A question directly followed by its answer, as the drill and some rows print them.
std::string solved_line_text(const Content& question, const Content& answer);

// What makes two questions the same question (题目不重复): for content without figures its
// printed text, so rows keep the identities their texts gave them; a figure adds its kind
// and parameters, so the same text over different pictures differs.
std::string content_key(const Content& content);
// The figures' share of the key added to `key` (nothing for content without figures): the
// key of content whose printed text is already at hand.
void append_figure_key(const Content& content, std::string& key);

// Columns of a text in the sheet's monospace face: CJK, box drawing ("━"), geometric shapes
// ("□") and the signs "×" and "÷" take two, anything else one.
int display_columns(std::string_view text);

}  // namespace qinghe
