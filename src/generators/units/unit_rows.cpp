/*
 * Holds the unit-conversion rows as fixed data, pairing a stage title and serial with a task, its
 * unit pairs and the largest count of the large unit. The rows are built on first use and shared
 * by reference afterwards. Serials repeat between stages (58 occurs twice), so a row is identified
 * by title and serial together.
 */
#include "generators/units/unit_rows.h"

namespace qinghe {
namespace {

std::vector<UnitCatalogRow> make_rows() {
    using enum UnitPairId;
    const std::vector<UnitPairId> money{yuan_jiao, jiao_fen};
    const std::vector<UnitPairId> kilograms{kilogram_gram};
    const std::vector<UnitPairId> time{hour_minute, minute_second};
    const std::vector<UnitPairId> length{centimetre_millimetre, decimetre_centimetre,
                                         metre_decimetre, metre_centimetre, kilometre_metre};
    const std::vector<UnitPairId> mass{kilogram_gram, tonne_kilogram};
    // The decimal tasks need a factor divisible by 100, since convert_decimal_render multiplies
    // hundredths by factor / 100: at 1000, 414 hundredths become 4140 small units, shown as 4.14.
    // A factor of 60 would make every amount 0.
    const std::vector<UnitPairId> volume{cubic_decimetre_centimetre, cubic_metre_decimetre,
                                         litre_millilitre,           litre_cubic_centimetre,
                                         cubic_decimetre_millilitre, cubic_metre_litre};
    const std::vector<UnitPairId> volume_sums{litre_millilitre, cubic_decimetre_centimetre,
                                              cubic_metre_decimetre};
    using enum UnitTask;
    // For compute the last number must be at least 2, because counts are drawn from 1 to one less:
    // 5 draws 1 to 4 and redraws sums above 5.
    return {
        // Preschool money stays within 5 元, grade one within 10 元.
        {"学龄前", 71, {compare, money, 5}},
        // Conversions reach 9 元 (90 角), still within what preschool counts to.
        {"学龄前", 72, {convert, money, 9}},
        {"学龄前", 73, {compute, money, 5}},
        {"一年级", 58, {compare, money, 10}},
        {"一年级", 59, {convert, money, 10}},
        {"一年级", 60, {compute, money, 10}},
        {"二年级", 53, {compare, kilograms, 9}},
        {"二年级", 54, {compute, kilograms, 9}},
        {"三年级", 51, {compare, time, 5}},
        {"三年级", 52, {convert, time, 9}},
        {"三年级", 53, {compute, time, 5}},
        {"三年级", 54, {compare, length, 9}},
        {"三年级", 55, {convert, length, 9}},
        {"三年级", 56, {compute, length, 9}},
        {"三年级", 57, {compare, mass, 9}},
        {"三年级", 58, {convert, mass, 9}},
        {"三年级", 59, {compute, mass, 9}},
        {"三年级", 60, {convert, {square_decimetre_centimetre, square_metre_decimetre}, 9}},
        {"三年级", 61, {convert, {year_month, day_hour}, 9}},
        {"四年级", 50, {convert, {square_kilometre_hectare, hectare_square_metre}, 9}},
        {"五年级", 31, {convert_decimal, volume, 9}},
        {"五年级", 32, {compute_decimal, volume_sums, 9}},
    };
}

}  // namespace

const std::vector<UnitCatalogRow>& unit_catalog_rows() {
    static const std::vector<UnitCatalogRow> rows = make_rows();
    return rows;
}

}  // namespace qinghe
