#pragma once
// Unit conversion (单位换算): quantities in two units of one measure, compared, converted
// and added or subtracted.
//
// A row names the unit pairs of its measure (元/角 ×10, 时/分 ×60, 千克/克 ×1000, …) and
// what it asks:
//   compare  "2元 □ 15角"           answer ">", "<" or "="; a third of the forms are "="
//   convert  "1元5角=(   )角"       "20角=(   )元"; whole numbers below grade five
//   compute  "4元+1元2角=(   )角"   "3米-8分米=(   )分米", "2吨+1000千克=(   )吨"
// and, for the rows that use decimals in the larger unit (grade five, factor 1000):
//   convert  "(   )cm3=4.14dm3"      "4140cm3=(   )dm3"
//   compute  "1L-400mL=(   )mL"      "1.5L+300mL=(   )L"
// Every amount is held as a whole count of the smaller unit, so texts and answers are exact.
//
// A row is a row of the question engine with one form per pair and shape: the form's first
// two draws always give the pair and the shape (so a form is known by its numbers alone),
// the others the amounts, redrawn until the shape's test holds.

#include <cstdint>
#include <string>
#include <vector>

#include "generators/form_engine.h"

namespace qinghe {

struct UnitPair {
    std::string_view large;
    std::string_view small;
    std::int64_t factor;    // small units in one large unit
    std::int64_t step = 1;  // small amounts are drawn in whole steps: 100克, not 37克
};

// The pairs of the curriculum, by the number the rows and the forms know them by.
enum class UnitPairId {
    yuan_jiao,
    jiao_fen,
    kilogram_gram,
    tonne_kilogram,
    hour_minute,
    minute_second,
    centimetre_millimetre,
    decimetre_centimetre,
    metre_decimetre,
    metre_centimetre,
    kilometre_metre,
    square_decimetre_centimetre,
    square_metre_decimetre,
    year_month,
    day_hour,
    square_kilometre_hectare,
    hectare_square_metre,
    cubic_decimetre_centimetre,
    cubic_metre_decimetre,
    litre_millilitre,
    litre_cubic_centimetre,
    cubic_decimetre_millilitre,
    cubic_metre_litre,
};

const UnitPair& unit_pair(UnitPairId id);

enum class UnitTask { compare, convert, compute, convert_decimal, compute_decimal };

struct UnitRow {
    UnitTask task;
    std::vector<UnitPairId> pairs;
    // Largest count of the large unit in a question, and in a sum of two.
    std::int64_t most_large;
};

// The shapes one pair offers for the task; the row has pairs × shapes forms.
int unit_shape_count(UnitTask task);

// The row as the question engine deals it: distinct, pairs × shapes forms.
FormRow unit_form_row(const UnitRow& row);

// "1元5角", "2时", "15角": a whole count of small units written as large and small parts
// (the large part only when whole, the small part only below one large unit).
std::string quantity_text(const UnitPair& pair, std::int64_t small_units);

// A count of `scale` parts (10, 100, 1000) as a decimal, without trailing zeros:
// (4140, 1000) gives 4.14, (2000, 1000) gives 2.
std::string scaled_text(std::int64_t parts, std::int64_t scale);

}  // namespace qinghe
