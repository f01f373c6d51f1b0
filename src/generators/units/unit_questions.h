#pragma once
// Unit conversion (单位换算): quantities in two units of one measure, compared, converted
// and added or subtracted.
//
// A row names the unit pairs of its measure (元/角 ×10, 时/分 ×60, 千克/克 ×1000, …) and
// what it asks:
//   compare  "2元 □ 15角"           answer ">", "<" or "="; a third of the forms are "="
//   convert  "1元5角=(   )角"       whole numbers below grade five
//   compute  "4元+1元2角=(   )角"   "3米-8分米=(   )分米", "2吨+1000千克=(   )吨"
// and, for the rows that use decimals in the larger unit (grade five, factor 1000):
//   convert  "(   )cm3=4.14dm3"      "4140cm3=(   )dm3"
//   compute  "1L-400mL=(   )mL"      "1.5L+300mL=(   )L"
// Every amount is held as a whole count of the smaller unit, so texts and answers are exact.
// A question is made by a form: the form number picks the unit pair and the shape, in the
// order the row's pairs and the kind's shapes are listed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

struct UnitPair {
    std::string_view large;
    std::string_view small;
    std::int64_t factor;    // small units in one large unit
    std::int64_t step = 1;  // small amounts are drawn in whole steps: 100克, not 37克
};

enum class UnitTask { compare, convert, compute, convert_decimal, compute_decimal };

struct UnitRow {
    UnitTask task;
    std::vector<UnitPair> pairs;
    // Largest count of the large unit in a question, and in a sum of two.
    std::int64_t most_large;
};

struct UnitQuestion {
    std::string question;
    std::string answer;
};

// random_between(low, high) of the caller's random source.
using UnitDraw = std::function<std::int32_t(std::int32_t, std::int32_t)>;

// The shapes one pair offers for the task; the row has pairs × shapes forms.
int unit_shape_count(UnitTask task);
int unit_form_count(const UnitRow& row);

// Form k (1-based) of the row, its numbers drawn with `draw`.
UnitQuestion unit_question(const UnitRow& row, int form, const UnitDraw& draw);

// "1元5角", "2时", "15角": a whole count of small units written as large and small parts
// (the large part only when whole, the small part only below one large unit).
std::string quantity_text(const UnitPair& pair, std::int64_t small_units);

// A count of `scale` parts (10, 100, 1000) as a decimal, without trailing zeros:
// (4140, 1000) gives 4.14, (2000, 1000) gives 2.
std::string scaled_text(std::int64_t parts, std::int64_t scale);

}  // namespace qinghe
