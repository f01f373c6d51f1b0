#pragma once
// The kinds of exercise a 练习册 sets, written once for every knowledge row: a row gives the
// mathematics (the statement, the right choice and the wrong ones, the pairs to match) and
// these give the question its printed form and its answer in the form a teacher marks.
//
//     fill_in(Content().text("3.05读作").blank("三点零五", 8).text("。"))
//         -> "3.05读作(        )。"                          answer "三点零五"
//     judgement(Content().text("0.5和0.50的大小相等。"), true)
//         -> "判断：0.5和0.50的大小相等。(  )"                answer "√"
//     choice(random, Content().text("最大的数是"), {right, wrong1, wrong2})
//         -> "选择：最大的数是(  )。\r\nA. …  B. …  C. …"    answer the right one's letter
//     matching(random, {{a1, b1}, {a2, b2}, {a3, b3}})
//         -> "连线：\r\n①a1    A. b3\r\n②a2    B. b1 …"      answer "①—B；②—C；③—A"

#include <utility>
#include <vector>

#include "core/content.h"
#include "core/random_engine.h"
#include "generators/form_engine.h"

namespace qinghe {

// The answers of a content's blanks, in order, joined by "；" (nothing for no blank).
Content answers_of_blanks(const Content& question);

// A question with blanks, answered by them. A question without a blank is a programming
// error (std::logic_error): its answer would be nothing.
Question fill_in(Content question);

// A statement the pupil marks true (√) or false (×).
Question judgement(const Content& statement, bool holds);

// A stem and its choices, the right one first as given; the choices are lettered A, B, C …
// in a drawn order on a line below the stem, and the answer is the right one's letter.
// Fewer than two choices, more than four, or two that print the same is a programming error.
Question choice(RandomEngine& random, const Content& stem, const std::vector<Content>& choices);

// Pairs to match (连线): the left sides numbered ①, ② … in the order given, the right sides
// lettered A, B … in a drawn order that leaves no pair on its own line; the answer is each
// number with its letter, "①—B；②—C；③—A". Two to six pairs, no two right sides alike.
Question matching(RandomEngine& random, const std::vector<std::pair<Content, Content>>& pairs);

}  // namespace qinghe
