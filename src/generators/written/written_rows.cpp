#include "generators/written/written_rows.h"

#include "generators/written/column_rules.h"

namespace qinghe {
namespace {

constexpr OperandDraw kTwoDigits{10, 99};

// Draws divisor d, quotient q and remainder r; shows the dividend q·d + r and d.
FormNumbers dividend_and_divisor(const FormNumbers& d) {
    return {d[1] * d[0] + d[2], d[0]};
}

// Draws hundreds h, units u and the multiplier; shows h0u and the multiplier.
FormNumbers zero_inside(const FormNumbers& d) {
    return {100 * d[0] + d[1], d[2]};
}

FormNumbers tens_of_first(const FormNumbers& d) {
    return {10 * d[0], d[1]};
}

FormNumbers tens_of_second(const FormNumbers& d) {
    return {d[0], 10 * d[1]};
}

// The eight rows that preschool and grade one share.
std::vector<IntegerForms> two_digit_rows() {
    return {
        // 两位数加两位数(不进位加)
        {{"{0}+{1}=",
          {kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return carry_count(d[0], d[1]) > 0; }}},
        // 两位数加两位数(进位加): sums within 100 (70+30 carries in the tens)
        {{"{0}+{1}=",
          {kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return carry_count(d[0], d[1]) == 0 || d[0] + d[1] > 100; }}},
        // 两位数减两位数(不退位减)
        {{"{0}-{1}=",
          {kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return d[0] <= d[1] || borrow_count(d[0], d[1]) > 0; }}},
        // 两位数减两位数(退位减)
        {{"{0}-{1}=",
          {kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return d[0] <= d[1] || borrow_count(d[0], d[1]) == 0; }}},
        // 连减
        {{"{0}-{1}-{2}=",
          {{20, 99}, kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return d[0] - d[1] - d[2] < 0; }}},
        // 连加
        {{"{0}+{1}+{2}=",
          {kTwoDigits, kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return d[0] + d[1] + d[2] > 100; }}},
        // 加减混合
        {{"{0}+{1}-{2}=",
          {kTwoDigits, kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return d[0] + d[1] > 100 || d[0] + d[1] - d[2] < 0; }},
         {"{0}-{1}+{2}=",
          {kTwoDigits, kTwoDigits, kTwoDigits},
          [](const FormNumbers& d) { return d[0] <= d[1] || d[0] - d[1] + d[2] > 100; }}},
        // 有余数的除法: divisor 2–9, quotient 1–9, remainder 1 … divisor − 1
        {{"{0}÷{1}=",
          {{2, 9}, {1, 9}, {1, 8}},
          [](const FormNumbers& d) { return d[2] >= d[0]; },
          dividend_and_divisor}},
    };
}

constexpr std::string_view kTwoDigitNames[] = {
    "两位数加两位数(不进位加)",
    "两位数加两位数(进位加)",
    "两位数减两位数(不退位减)",
    "两位数减两位数(退位减)",
    "连减",
    "连加",
    "加减混合",
    "有余数的除法",
};

std::vector<WrittenCatalogRow> make_rows() {
    std::vector<WrittenCatalogRow> rows;
    const std::vector<IntegerForms> shared = two_digit_rows();
    for (std::size_t i = 0; i < shared.size(); ++i) {
        const int offset = static_cast<int>(i);
        rows.push_back({"学龄前", "学龄前", kTwoDigitNames[i], 74 + offset, shared[i]});
        rows.push_back({"一年级", "上册", kTwoDigitNames[i], 50 + offset, shared[i]});
    }
    const IntegerForm two_digit_divisor_exact{
        "{0}÷{1}=", {{11, 99}, {2, 9}}, {}, [](const FormNumbers& d) {
            return FormNumbers{d[1] * d[0], d[0]};
        }};
    rows.push_back(
        {"四年级", "上册", "三位数乘两位数", 45, {{"{0}×{1}=", {{100, 999}, kTwoDigits}}}});
    rows.push_back({"四年级",
                    "上册",
                    "因数中含有0的乘法",
                    46,
                    {{"{0}×{1}=", {{1, 9}, {1, 9}, kTwoDigits}, {}, zero_inside},
                     {"{0}×{1}=", {kTwoDigits, kTwoDigits}, {}, tens_of_first},
                     {"{0}×{1}=", {{100, 999}, {1, 9}}, {}, tens_of_second}}});
    rows.push_back({"四年级", "上册", "商是一位数的除法", 47, {two_digit_divisor_exact}});
    rows.push_back({"四年级",
                    "上册",
                    "商是两位数的除法",
                    48,
                    {{"{0}÷{1}=",
                      {{11, 99}, {10, 99}},
                      [](const FormNumbers& d) { return d[1] * d[0] > 999; },
                      [](const FormNumbers& d) {
                          return FormNumbers{d[1] * d[0], d[0]};
                      }}}});
    rows.push_back({"四年级",
                    "上册",
                    "笔算除法(有余数)",
                    49,
                    {{"{0}÷{1}=",
                      {{11, 99}, {2, 99}, {1, 98}},
                      [](const FormNumbers& d) { return d[2] >= d[0] || d[1] * d[0] + d[2] > 999; },
                      dividend_and_divisor}}});
    return rows;
}

}  // namespace

const std::vector<WrittenCatalogRow>& written_catalog_rows() {
    static const std::vector<WrittenCatalogRow> rows = make_rows();
    return rows;
}

}  // namespace qinghe
