#pragma once
// Reads a knowledge row's questions back and works their answers out by the test's own
// means: a table of forms, each a pattern of the question's words with its given numbers
// and its asked places, and a function of the given numbers giving what each asked place
// holds. The same form serves a fill-in (the places are blanks), a true-or-false (the places
// hold the claimed values) and a choice (the place is a blank, the lettered choices below).
//
// Pattern marks: {n} a given number; {?} an asked number (a blank or a number, 1/4 too);
// {t} a few words without digits; {w:a|b|c} an asked word among those given; {u}, {a}, {v} a unit
// of length, area or volume; anything else is matched as written. A question's closing "。" and the
// remark "（π取3.14）" are left out before matching.

#include <functional>
#include <string>
#include <vector>

#include "core/question_model.h"

namespace qinghe::testing {

struct Form {
    std::string pattern;
    // From the given numbers, what the asked places hold, in order ("26", "18.84", "钝"); for
    // a statement without places, "√" or "×".
    std::function<std::vector<std::string>(const std::vector<double>&)> answers;
};

// "26", "18.84", "0.5": the test's own writing of an exact amount (rounded to millionths).
std::string amount(double value);

enum class Verdict { matched, no_form, wrong };

struct Check {
    Verdict verdict = Verdict::no_form;
    std::string why;   // what was wrong
    std::string kind;  // "填空", "判断", "选择"
};

// Checks one record against the forms: the first whose pattern matches the whole question
// (without its 判断：/选择： and without the choices) decides.
Check check_against_forms(const QuestionRecord& record, const std::vector<Form>& forms);

// The kind a record is dealt as, by its printed start.
std::string kind_of(const QuestionRecord& record);

}  // namespace qinghe::testing
