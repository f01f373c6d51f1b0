#pragma once
// The mental-arithmetic rows of 学龄前, 五年级 and the rest of 六年级, as rows of the form
// engine (form_engine.h). Every row deals its questions distinct.
//
//   preschool_rows.cpp  学龄前 1–14: whole numbers within the row's bound;
//   decimal_rows.cpp    五年级 上册 1–7: decimal products and quotients;
//   fraction_rows.cpp   五年级 下册 33–37 and 六年级 上册 4–11: fractions, stacked;
//   oral_rows.cpp       六年级 下册 41 (negative numbers) and the registration of them all.

#include <vector>

#include "generators/form_engine.h"

namespace qinghe {

// A row's forms as groups of forms made by functions, one after another (a review row joins
// the groups of the rows it reviews).
using FormGroup = std::vector<Form> (*)();
struct SerialForms {
    int serial;
    std::vector<FormGroup> groups;
};
// The forms of `serial` in `table`; none for a serial the table does not hold.
std::vector<Form> forms_of_serial(const std::vector<SerialForms>& table, int serial);

// The row of that serial; a serial the stage has no such row for gives a row without forms.
FormRow preschool_row(int serial);
FormRow grade_five_decimal_row(int serial);
FormRow fraction_row(std::string_view tab_title, int serial);

}  // namespace qinghe
