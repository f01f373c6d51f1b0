/*
 * Builds the table of written-calculation rows, each a tab, a serial and one or more question
 * forms. A form gives the ranges its numbers are drawn from and, where needed, a test the draws
 * must pass and a function that turns them into the numbers shown. Division forms draw the divisor
 * and quotient and multiply back to the dividend, so the result is known before the question is.
 * The table is built on first use and then shared by reference.
 */
#include "generators/written/written_rows.h"

#include "generators/written/column_rules.h"

namespace qinghe {
namespace {

constexpr Draw kTwoDigits{10, 99};

// Draws divisor d, quotient q and remainder r; shows the dividend q·d + r and d.
Numbers dividend_and_divisor(const Attempt& a) {
    // Draws 4, 3, 1 give 3·4 + 1 = 13, shown as 13÷4. The forms' tests keep the remainder below
    // the divisor; otherwise the drawn quotient would not be the answer.
    return {a[1] * a[0] + a[2], a[0]};
}

// Draws divisor d and quotient q; shows q·d and d.
Numbers exact_dividend(const Attempt& a) {
    return {a[1] * a[0], a[0]};
}

// Draws hundreds h, units u and the multiplier; shows h0u and the multiplier.
Numbers zero_inside(const Attempt& a) {
    // 3 and 7 give 307: the units draw stays at 9 or less, so the tens digit is 0.
    return {100 * a[0] + a[1], a[2]};
}

Numbers tens_of_first(const Attempt& a) {
    // 23 becomes 230, so the first factor ends in zero.
    return {10 * a[0], a[1]};
}

Numbers tens_of_second(const Attempt& a) {
    return {a[0], 10 * a[1]};
}

FormRow row_of(std::vector<Form> forms) {
    return {.forms = std::move(forms), .distinct = true};
}

// The eight rows that preschool and grade one share.
std::vector<FormRow> two_digit_rows() {
    // The order matters: make_rows() adds a row's index to each tab's first serial, so inserting
    // or moving a row renumbers the ones after it.
    return {
        // 两位数加两位数(不进位加)
        row_of({{.draws = {kTwoDigits, kTwoDigits},
                 .test = [](const Attempt& a) { return carry_count(a[0], a[1]) == 0; },
                 .text = "{0}+{1}="}}),
        // 两位数加两位数(进位加): sums within 100 (70+30 carries in the tens)
        row_of({{.draws = {kTwoDigits, kTwoDigits},
                 .test =
                     [](const Attempt& a) {
                         // 58+27=85 carries in the units and passes; 58+47=105 carries too but is
                         // over the limit.
                         return carry_count(a[0], a[1]) > 0 && a[0] + a[1] <= 100;
                     },
                 .text = "{0}+{1}="}}),
        // 两位数减两位数(不退位减)
        row_of(
            {{.draws = {kTwoDigits, kTwoDigits},
              .test = [](const Attempt& a) { return a[0] > a[1] && borrow_count(a[0], a[1]) == 0; },
              .text = "{0}-{1}="}}),
        // 两位数减两位数(退位减)
        row_of(
            {{.draws = {kTwoDigits, kTwoDigits},
              .test = [](const Attempt& a) { return a[0] > a[1] && borrow_count(a[0], a[1]) > 0; },
              .text = "{0}-{1}="}}),
        // 连减
        row_of({{.draws = {{20, 99}, kTwoDigits, kTwoDigits},
                 .test = [](const Attempt& a) { return a[0] - a[1] - a[2] >= 0; },
                 .text = "{0}-{1}-{2}="}}),
        // 连加
        row_of({{.draws = {kTwoDigits, kTwoDigits, kTwoDigits},
                 .test = [](const Attempt& a) { return a[0] + a[1] + a[2] <= 100; },
                 .text = "{0}+{1}+{2}="}}),
        // 加减混合
        row_of({{.draws = {kTwoDigits, kTwoDigits, kTwoDigits},
                 .test =
                     [](const Attempt& a) { return a[0] + a[1] <= 100 && a[0] + a[1] - a[2] >= 0; },
                 .text = "{0}+{1}-{2}="},
                {.draws = {kTwoDigits, kTwoDigits, kTwoDigits},
                 .test = [](const Attempt& a) { return a[0] > a[1] && a[0] - a[1] + a[2] <= 100; },
                 .text = "{0}-{1}+{2}="}}),
        // 有余数的除法: divisor 2–9, quotient 1–9, remainder 1 … divisor − 1
        row_of({{.draws = {{2, 9}, {1, 9}, {1, 8}},
                 .test = [](const Attempt& a) { return a[2] < a[0]; },
                 .shown = dividend_and_divisor,
                 .text = "{0}÷{1}="}}),
    };
}

std::vector<WrittenCatalogRow> make_rows() {
    std::vector<WrittenCatalogRow> rows;
    const std::vector<FormRow> shared = two_digit_rows();
    for (std::size_t i = 0; i < shared.size(); ++i) {
        // Index 0 to 7 gives serials 74 to 81 on the first tab and 50 to 57 on the second.
        const int offset = static_cast<int>(i);
        rows.push_back({"学龄前", 74 + offset, shared[i]});
        rows.push_back({"一年级", 50 + offset, shared[i]});
    }
    rows.push_back(
        {"四年级", 45, row_of({{.draws = {{100, 999}, kTwoDigits}, .text = "{0}×{1}="}})});
    // Three forms for zeros in a factor: inside the first, at its end, or at the end of the
    // second.
    rows.push_back(
        {"四年级", 46,
         row_of({{.draws = {{1, 9}, {1, 9}, kTwoDigits}, .shown = zero_inside, .text = "{0}×{1}="},
                 {.draws = {kTwoDigits, kTwoDigits}, .shown = tens_of_first, .text = "{0}×{1}="},
                 {.draws = {{100, 999}, {1, 9}}, .shown = tens_of_second, .text = "{0}×{1}="}})});
    rows.push_back(
        {"四年级", 47,
         row_of({{.draws = {{11, 99}, {2, 9}}, .shown = exact_dividend, .text = "{0}÷{1}="}})});
    // The limit keeps the dividend at three digits: 11·90 = 990 passes, 11·91 = 1001 does not, and
    // the smallest is 11·10 = 110.
    rows.push_back({"四年级", 48,
                    row_of({{.draws = {{11, 99}, {10, 99}},
                             .test = [](const Attempt& a) { return a[1] * a[0] <= 999; },
                             .shown = exact_dividend,
                             .text = "{0}÷{1}="}})});
    // The remainder starts at 1, so no division comes out even. 25, 39 and 24 give 975 + 24 = 999,
    // the largest dividend allowed.
    rows.push_back(
        {"四年级", 49,
         row_of({{.draws = {{11, 99}, {2, 99}, {1, 98}},
                  .test = [](const Attempt& a) { return a[2] < a[0] && a[1] * a[0] + a[2] <= 999; },
                  .shown = dividend_and_divisor,
                  .text = "{0}÷{1}="}})});
    return rows;
}

}  // namespace

const std::vector<WrittenCatalogRow>& written_catalog_rows() {
    // register_written_rows() keeps references to these rows in its lambdas, so the vector must
    // stay alive and unchanged after it is built.
    static const std::vector<WrittenCatalogRow> rows = make_rows();
    return rows;
}

}  // namespace qinghe
