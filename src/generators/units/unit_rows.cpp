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
    const std::vector<UnitPairId> volume{cubic_decimetre_centimetre, cubic_metre_decimetre,
                                         litre_millilitre,           litre_cubic_centimetre,
                                         cubic_decimetre_millilitre, cubic_metre_litre};
    const std::vector<UnitPairId> volume_sums{litre_millilitre, cubic_decimetre_centimetre,
                                              cubic_metre_decimetre};
    using enum UnitTask;
    return {
        // Preschool money stays within 5 元, grade one within 10 元.
        {"学龄前", "学龄前", "元、角、分(比大小)", 71, {compare, money, 5}},
        // Conversions reach 9 元 (90 角), still within what preschool counts to.
        {"学龄前", "学龄前", "元、角、分(换算)", 72, {convert, money, 9}},
        {"学龄前", "学龄前", "元、角、分(计算)", 73, {compute, money, 5}},
        {"一年级", "上册", "元、角、分(比大小)", 58, {compare, money, 10}},
        {"一年级", "上册", "元、角、分(换算)", 59, {convert, money, 10}},
        {"一年级", "上册", "元、角、分(计算)", 60, {compute, money, 10}},
        {"二年级", "上册", "克和千克(比大小)", 53, {compare, kilograms, 9}},
        {"二年级", "上册", "克和千克(计算)", 54, {compute, kilograms, 9}},
        {"三年级", "上册", "时、分、秒(比大小)", 51, {compare, time, 5}},
        {"三年级", "上册", "时、分、秒(换算)", 52, {convert, time, 9}},
        {"三年级", "上册", "时、分、秒(计算)", 53, {compute, time, 5}},
        {"三年级", "上册", "毫米、厘米、分米、米、千米(比大小)", 54, {compare, length, 9}},
        {"三年级", "上册", "毫米、厘米、分米、米、千米(换算)", 55, {convert, length, 9}},
        {"三年级", "上册", "毫米、厘米、分米、米、千米(计算)", 56, {compute, length, 9}},
        {"三年级", "上册", "克、千克、吨(比大小)", 57, {compare, mass, 9}},
        {"三年级", "上册", "克、千克、吨(换算)", 58, {convert, mass, 9}},
        {"三年级", "上册", "克、千克、吨(计算)", 59, {compute, mass, 9}},
        {"三年级",
         "上册",
         "平方厘米、平方分米、平方米(换算)",
         60,
         {convert, {square_decimetre_centimetre, square_metre_decimetre}, 9}},
        {"三年级", "上册", "年、月、日(换算)", 61, {convert, {year_month, day_hour}, 9}},
        {"四年级",
         "上册",
         "公顷和平方千米(换算)",
         50,
         {convert, {square_kilometre_hectare, hectare_square_metre}, 9}},
        {"五年级",
         "上册",
         "立方厘米、立方分米、立方米、毫升、升(换算)",
         31,
         {convert_decimal, volume, 9}},
        {"五年级",
         "上册",
         "立方厘米、立方分米、立方米、毫升、升(计算)",
         32,
         {compute_decimal, volume_sums, 9}},
    };
}

}  // namespace

const std::vector<UnitCatalogRow>& unit_catalog_rows() {
    static const std::vector<UnitCatalogRow> rows = make_rows();
    return rows;
}

}  // namespace qinghe
