/*
 * Builds a form that draws two numbers from one range and answers with the sign that makes the
 * statement true.
 */
#include "generators/lower/comparison.h"

#include "core/number_text.h"

namespace qinghe::lower {

namespace {

QuestionText comparison_texts(const Values& v) {
    const char* sign = v[0] > v[1] ? ">" : v[0] < v[1] ? "<" : "=";
    return {to_text(v[0]) + " □ " + to_text(v[1]), sign};
}

bool differ(const Values& v, int) {
    return v[0] != v[1];
}

}  // namespace

Form comparison_form(int low, int high, bool allow_equal) {
    Form form;
    form.draws = {{low, high}, {low, high}};
    // Without a test equal draws stay, so 3 □ 3 can appear, answered "=".
    form.test = allow_equal ? nullptr : differ;
    form.render = comparison_texts;
    return form;
}

}  // namespace qinghe::lower
