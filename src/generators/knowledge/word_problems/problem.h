#pragma once
// A word problem as a pupil reads it and as a teacher marks it: the story, the question
// asked at its end, the 列式 with its result and unit, and the 答 sentence.
//
//     Problem{.story = "树上有25只小鸟，又飞来17只，",
//             .asks = {{"现在一共有", "几", "只", "42"}},
//             .working = "25+17=42（只）"}
//   question: 树上有25只小鸟，又飞来17只，现在一共有几只？
//   answer:   25+17=42（只）
//             答：现在一共有42只。
//
// The numbers of the texts are written as their digits ("25", "2.5", "3/8") and become
// number parts of the content, so a one-line form reads back as the story does.

#include <string>
#include <string_view>
#include <vector>

#include "core/rational.h"
#include "generators/form_engine.h"

namespace qinghe::word_problems {

// One question at a story's end: `before` + `word` ("几", "多少", "几分之几") + `after` + "？";
// its 答 reads `before` + `result` + `after` + "。".
struct Ask {
    std::string before;
    std::string_view word;
    std::string after;
    std::string result;
};

struct Problem {
    std::string story;
    std::vector<Ask> asks;
    std::string working;    // the 列式 with its result and unit: "25+17=42（只）"
    std::string note = {};  // after the asks: "（列方程解）"
};

Question written(const Problem& problem);

// The word a question asks by: 几 for the small numbers of grade one, 多少 past 20.
std::string_view asking_word(std::int64_t largest);

// Text with its numbers as number parts: runs of digits, with a decimal point or a
// fraction's "/" inside them.
Content with_numbers(std::string_view text);

// How a quantity is written in a story or a 列式: a whole number "42", a decimal without
// trailing zeros "2.5", a fraction in lowest terms "3/8" (a whole one as its whole number).
std::string quantity_text(Fraction value);
// A fraction that has an exact decimal of at most six places, written as that decimal;
// anything else as quantity_text.
std::string decimal_quantity_text(Fraction value);
// A percentage: 0.25 as "25%", 0.0225 as "2.25%".
std::string percent_text(Fraction value);
// An amount of money in 元 as a pupil of the lower grades writes it, in 元 and 角: 1.3 as
// "1元3角", 0.8 as "8角", 5 as "5元".
std::string yuan_jiao_text(Fraction value);

}  // namespace qinghe::word_problems
