// 六年级 下册 41 (comparing negative numbers) and the registration of the mental-arithmetic
// rows of 学龄前, 五年级 and 六年级 under their folded catalog keys.

#include "generators/oral/oral_rows.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/generator_registry.h"

namespace qinghe {
namespace {

using A = const Attempt&;

bool differ(A a) {
    return !(a[0].exact() == a[1].exact());
}

// 负数比大小: two negative whole numbers; a negative one against one from 0 to 20, on
// either side; a negative one-place decimal against another or a negative whole number.
// Never two equal numbers.
FormRow negative_comparisons() {
    return {.forms = {{.draws = {{-20, -1}, {-20, -1}}, .test = differ, .text = "{0} □ {1}"},
                      {.draws = {{-20, -1}, {0, 20}}, .text = "{0} □ {1}"},
                      {.draws = {{0, 20}, {-20, -1}}, .text = "{0} □ {1}"},
                      {.draws = {{-99, -1, 1, 1}, {1, 2}, {-99, -1, 1, 1}, {-9, -1}},
                       .test =
                           [](A a) {
                               return a[0].decimal().units % 10 != 0 &&
                                      a[2].decimal().units % 10 != 0 &&
                                      !(a[0].exact() == (a[1] == 1 ? a[2] : a[3]).exact());
                           },
                       .shown =
                           [](A a) {
                               return Numbers{a[0], a[1] == 1 ? a[2] : a[3]};
                           },
                       .text = "{0} □ {1}"}},
            .distinct = true};
}

struct NamedRow {
    std::string_view semester;
    std::string_view name;
    int serial;
};

// Stacked fractions are laid out on the fraction sheet (tall rows).
void register_stage(GeneratorRegistry& registry, std::string_view tab_title,
                    const std::vector<NamedRow>& rows, FormRow (*row_of)(int), bool tall) {
    for (const NamedRow& row : rows) {
        FormRow form_row = row_of(row.serial);
        if (tall)
            form_row.shape = SheetShape::fraction;
        registry.add(generator_key(tab_title, row.semester, "口算练习", row.name,
                                   std::to_string(row.serial)),
                     form_generator(std::move(form_row)));
    }
}

}  // namespace

std::vector<Form> forms_of_serial(const std::vector<SerialForms>& table, int serial) {
    std::vector<Form> forms;
    for (const SerialForms& row : table) {
        if (row.serial != serial)
            continue;
        for (const FormGroup group : row.groups) {
            std::vector<Form> part = group();
            forms.insert(forms.end(), part.begin(), part.end());
        }
    }
    return forms;
}

void register_oral_rows(GeneratorRegistry& registry) {
    register_stage(registry, "学龄前",
                   {{"学龄前", "5以内的数比大小", 1},
                    {"学龄前", "5以内的加法", 2},
                    {"学龄前", "5以内的减法", 3},
                    {"学龄前", "5以内的加减法", 4},
                    {"学龄前", "6~10的加法", 5},
                    {"学龄前", "6~10的减法", 6},
                    {"学龄前", "10以内的加减法", 7},
                    {"学龄前", "连加", 8},
                    {"学龄前", "连减", 9},
                    {"学龄前", "加减混合", 10},
                    {"学龄前", "十加几与相应的减法", 11},
                    {"学龄前", "十几加几与相应的减法", 12},
                    {"学龄前", "11~20的简单加减混合", 13},
                    {"学龄前", "20以内的加减法", 14}},
                   preschool_row, false);
    register_stage(registry, "五年级",
                   {{"上册", "小数乘整数", 1},
                    {"上册", "小数乘小数", 2},
                    {"上册", "小数的乘法运算定律", 3},
                    {"上册", "小数乘法", 4},
                    {"上册", "除数是整数的小数除法", 5},
                    {"上册", "一个数除以小数", 6},
                    {"上册", "小数除法", 7}},
                   grade_five_decimal_row, false);
    register_stage(
        registry, "五年级",
        {{"下册", "同分母分数加、减法", 33},
         {"下册", "异分母分数加、减法", 34},
         {"下册", "分数加减混合运算(一)", 35},
         {"下册", "分数加减混合运算(二)", 36},
         {"下册", "分数的加法和减法单元复习", 37}},
        [](int serial) { return fraction_row("五年级", serial); }, true);
    register_stage(
        registry, "六年级",
        {{"上册", "分数的连乘", 4},
         {"上册", "分数的乘法结合律", 5},
         {"上册", "分数的乘法分配律", 6},
         {"上册", "分数乘法", 7},
         {"上册", "分数与整数的除法", 8},
         {"上册", "分数除以分数", 9},
         {"上册", "分数的乘除混合运算", 10},
         {"上册", "分数除法", 11}},
        [](int serial) { return fraction_row("六年级", serial); }, true);
    registry.add(generator_key("六年级", "下册", "口算练习", "负数比大小", "41"),
                 form_generator(negative_comparisons()));
}

}  // namespace qinghe
