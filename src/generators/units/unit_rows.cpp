#include "generators/units/unit_rows.h"

namespace qinghe {
namespace {

constexpr UnitPair kYuanJiao{"元", "角", 10};
constexpr UnitPair kJiaoFen{"角", "分", 10};
constexpr UnitPair kKilogramGram{"千克", "克", 1000, 100};
constexpr UnitPair kTonneKilogram{"吨", "千克", 1000, 100};
constexpr UnitPair kHourMinute{"时", "分", 60, 5};
constexpr UnitPair kMinuteSecond{"分", "秒", 60, 5};
constexpr UnitPair kCentimetreMillimetre{"厘米", "毫米", 10};
constexpr UnitPair kDecimetreCentimetre{"分米", "厘米", 10};
constexpr UnitPair kMetreDecimetre{"米", "分米", 10};
constexpr UnitPair kMetreCentimetre{"米", "厘米", 100};
constexpr UnitPair kKilometreMetre{"千米", "米", 1000, 100};
constexpr UnitPair kSquareDecimetreCentimetre{"平方分米", "平方厘米", 100};
constexpr UnitPair kSquareMetreDecimetre{"平方米", "平方分米", 100};
constexpr UnitPair kYearMonth{"年", "月", 12};
constexpr UnitPair kDayHour{"日", "时", 24};
constexpr UnitPair kSquareKilometreHectare{"平方千米", "公顷", 100};
constexpr UnitPair kHectareSquareMetre{"公顷", "平方米", 10000, 1000};
// Volume and capacity: 1 L = 1 dm3, 1 mL = 1 cm3; small amounts in steps of 10.
constexpr UnitPair kCubicDecimetreCentimetre{"dm3", "cm3", 1000, 10};
constexpr UnitPair kCubicMetreDecimetre{"m3", "dm3", 1000, 10};
constexpr UnitPair kLitreMillilitre{"L", "mL", 1000, 10};
constexpr UnitPair kLitreCubicCentimetre{"L", "cm3", 1000, 10};
constexpr UnitPair kCubicDecimetreMillilitre{"dm3", "mL", 1000, 10};
constexpr UnitPair kCubicMetreLitre{"m3", "L", 1000, 10};

std::vector<UnitCatalogRow> make_rows() {
    const std::vector<UnitPair> money{kYuanJiao, kJiaoFen};
    const std::vector<UnitPair> kilograms{kKilogramGram};
    const std::vector<UnitPair> time{kHourMinute, kMinuteSecond};
    const std::vector<UnitPair> length{kCentimetreMillimetre, kDecimetreCentimetre, kMetreDecimetre,
                                       kMetreCentimetre, kKilometreMetre};
    const std::vector<UnitPair> mass{kKilogramGram, kTonneKilogram};
    const std::vector<UnitPair> volume{kCubicDecimetreCentimetre, kCubicMetreDecimetre,
                                       kLitreMillilitre,          kLitreCubicCentimetre,
                                       kCubicDecimetreMillilitre, kCubicMetreLitre};
    const std::vector<UnitPair> volume_sums{kLitreMillilitre, kCubicDecimetreCentimetre,
                                            kCubicMetreDecimetre};
    using enum UnitTask;
    return {
        // Preschool money stays within 5 元, grade one within 10 元.
        {"学龄前", "学龄前", "元、角、分(比大小)", 71, {compare, money, 5}},
        {"学龄前", "学龄前", "元、角、分(换算)", 72, {convert, money, 5}},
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
         {convert, {kSquareDecimetreCentimetre, kSquareMetreDecimetre}, 9}},
        {"三年级", "上册", "年、月、日(换算)", 61, {convert, {kYearMonth, kDayHour}, 9}},
        {"四年级",
         "上册",
         "公顷和平方千米(换算)",
         50,
         {convert, {kSquareKilometreHectare, kHectareSquareMetre}, 9}},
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
