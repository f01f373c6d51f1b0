// 六年级 下册 41 (comparing negative numbers) and the registration of the mental-arithmetic
// rows of 学龄前, 五年级 and 六年级 under their catalog rows.

#include "generators/oral/oral_rows.h"

#include <initializer_list>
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
// Never two equal numbers. Two forms of three compare numbers of the same sign, which the
// sign alone does not decide.
FormRow negative_comparisons() {
    return {.forms = {{.draws = {{-20, -1}, {-20, -1}}, .test = differ, .text = "{0} □ {1}"},
                      {.draws = {{-20, -1}, {0, 20}, {1, 2}},
                       .shown =
                           [](A a) {
                               return a[2] == 1 ? Numbers{a[0], a[1]} : Numbers{a[1], a[0]};
                           },
                       .text = "{0} □ {1}"},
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

// Stacked fractions are laid out on the fraction sheet (tall rows).
RowEntries stage_rows(std::initializer_list<int> serials, FormRow (*row_of)(int), bool tall) {
    RowEntries rows;
    for (const int serial : serials) {
        FormRow form_row = row_of(serial);
        if (tall)
            form_row.shape = SheetShape::fraction;
        rows.push_back(form_entry(serial, std::move(form_row)));
    }
    return rows;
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

void register_oral_rows(RowEntries& entries) {
    add_rows(entries, "学龄前", "口算练习",
             stage_rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, preschool_row, false));
    add_rows(entries, "五年级", "口算练习",
             stage_rows({1, 2, 3, 4, 5, 6, 7}, grade_five_decimal_row, false));
    add_rows(
        entries, "五年级", "口算练习",
        stage_rows(
            {33, 34, 35, 36, 37}, [](int serial) { return fraction_row("五年级", serial); }, true));
    add_rows(entries, "六年级", "口算练习",
             stage_rows(
                 {4, 5, 6, 7, 8, 9, 10, 11},
                 [](int serial) { return fraction_row("六年级", serial); }, true));
    add_rows(entries, "六年级", "口算练习", {form_entry(41, negative_comparisons())});
}

}  // namespace qinghe
