/*
 * Supplies the row names that the tests feed to the sheet generator, and one check on how decimals
 * are written in an answer. Each family of names is a function-local static, built on the first
 * call and handed out by const reference, so a caller may hold the reference for the whole run.
 * The check keeps no state: it takes one printed answer and returns either an empty string or the
 * reason the answer fails, which a test can compare with "" and print as it stands.
 */
#include "measure_rows_check.h"

#include <regex>

namespace qinghe::testing {

const std::vector<std::string>& geometry_keys() {
    static const std::vector<std::string> keys = {
        "三年级_上册_知识运用_周长_43",
        "三年级_上册_知识运用_长方形和正方形的周长_44",
        "三年级_上册_知识运用_长方形和正方形_45",
        "三年级_下册_知识运用_长方形_正方形面积的计算_93",
        "三年级_下册_知识运用_面积_95",
        "四年级_上册_知识运用_角的分类_24",
        "四年级_下册_知识运用_三角形的特性_85",
        "四年级_下册_知识运用_三角形的分类_86",
        "四年级_下册_知识运用_三角形的内角和_87",
        "四年级_下册_知识运用_三角形_88",
        "五年级_上册_知识运用_平行四边形的面积_26",
        "五年级_上册_知识运用_三角形的面积_27",
        "五年级_上册_知识运用_梯形的面积_28",
        "五年级_上册_知识运用_多边形的面积_30",
        "五年级_下册_知识运用_长方体_44",
        "五年级_下册_知识运用_正方体_45",
        "五年级_下册_知识运用_长方体和正方体的表面积_46",
        "五年级_下册_知识运用_体积和体积单位_47",
        "五年级_下册_知识运用_长方体和正方体_50",
        "六年级_上册_知识运用_圆的认识_29",
        "六年级_上册_知识运用_圆的周长_30",
        "六年级_上册_知识运用_圆的面积_31",
        "六年级_上册_知识运用_扇形_32",
        "六年级_上册_知识运用_圆_33",
        "六年级_下册_知识运用_圆柱的认识_48",
        "六年级_下册_知识运用_圆柱的表面积_49",
        "六年级_下册_知识运用_圆柱的体积_50",
        "六年级_下册_知识运用_圆锥的认识_51",
        "六年级_下册_知识运用_圆锥的体积_52",
        "六年级_下册_知识运用_圆柱与圆锥_53",
    };
    return keys;
}

const std::vector<std::string>& unit_sense_keys() {
    static const std::vector<std::string> keys = {
        "二年级_上册_知识运用_认识米和用米量_23",
        "二年级_上册_知识运用_长度单位_25",
        "二年级_下册_知识运用_克和千克_85",
        "三年级_上册_知识运用_毫米_分米的认识_28",
        "三年级_上册_知识运用_千米的认识_29",
        "三年级_上册_知识运用_吨的认识_30",
        "三年级_上册_知识运用_测量_31",
        "三年级_下册_知识运用_面积和面积单位_92",
        "三年级_下册_知识运用_面积单位间的进率_94",
        "四年级_上册_知识运用_公顷的认识_19",
        "四年级_上册_知识运用_平方千米的认识_20",
        "四年级_上册_知识运用_公顷和平方千米_21",
        "四年级_下册_知识运用_小数与单位换算_81",
        "五年级_下册_知识运用_体积单位间的进率_48",
        "五年级_下册_知识运用_容积和容积单位_49",
    };
    return keys;
}

const std::vector<std::string>& position_keys() {
    // The tests read these names as well as pass them on: PreschoolCountsLess picks its rows by
    // the grade at the start of the key and tells column rows by "_上_下_前_后_" inside it.
    static const std::vector<std::string> keys = {
        "学龄前_学龄前_知识运用_上_下_前_后_18",
        "学龄前_学龄前_知识运用_左_右_19",
        "学龄前_学龄前_知识运用_位置_20",
        "一年级_上册_知识运用_上_下_前_后_22",
        "一年级_上册_知识运用_左_右_23",
        "一年级_上册_知识运用_位置_24",
        "三年级_下册_知识运用_认识东_南_西_北_74",
        "三年级_下册_知识运用_认识东北_东南_西北_西南_75",
        "三年级_下册_知识运用_位置与方向的应用_76",
        "三年级_下册_知识运用_位置与方向_一__77",
        "五年级_上册_知识运用_位置与坐标_13",
        "六年级_上册_知识运用_位置与方向_二__18",
    };
    return keys;
}

const std::vector<std::string>& statistics_keys() {
    static const std::vector<std::string> keys = {
        "学龄前_学龄前_知识运用_分类与整理_57",       "一年级_下册_知识运用_分类与整理_83",
        "二年级_下册_知识运用_数据收集整理_67",       "三年级_下册_知识运用_复式统计表_85",
        "四年级_下册_知识运用_平均数与条形统计图_94", "五年级_上册_知识运用_可能性_19",
    };
    return keys;
}

const std::vector<std::string>& puzzle_keys() {
    static const std::vector<std::string> keys = {
        "二年级_上册_知识运用_数学广角一简单的排列组合_52",
        "二年级_下册_知识运用_数学广角一推理_86",
        "三年级_上册_知识运用_数学广角一一集合_50",
        "三年级_下册_知识运用_数学广角搭配_101",
        "四年级_上册_知识运用_数学广角一沏茶_烙饼_赛马问题_44",
        "四年级_下册_知识运用_数学广角一鸡兔同笼_95",
        "五年级_下册_知识运用_数学广角一找次品_68",
        "六年级_上册_知识运用_数学广角一数与形_40",
        "六年级_下册_知识运用_数学广角鸽巢问题_61",
    };
    return keys;
}

std::vector<std::string> measure_keys() {
    std::vector<std::string> keys;
    for (const auto* family : {&geometry_keys()})
        keys.insert(keys.end(), family->begin(), family->end());
    return keys;
}

std::string check_answer_is_exact(const std::string& answer, int places) {
    // Only a part that is wholly digits, a point and digits is judged. Whole numbers, words, pairs
    // and numbers with a unit attached do not match and pass.
    static const std::regex decimal("^[0-9]+\\.([0-9]+)$");
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = answer.find("；", start);
        // The last part has no separator after it, so npos is passed on as the count and substr
        // runs to the end.
        const std::string part = answer.substr(start, end == std::string::npos ? end : end - start);
        std::smatch m;
        if (std::regex_match(part, m, decimal)) {
            // The zero is looked for before the length, so with 3 places "1.2500" is reported for
            // its zero, while "1.2345" is reported for its four places.
            if (m[1].str().back() == '0')
                return "a trailing zero in " + part;
            if (static_cast<int>(m[1].length()) > places)
                return "more than " + std::to_string(places) + " places in " + part;
        }
        if (end == std::string::npos)
            return "";
        // The separator is several bytes long in UTF-8, so the step is its size and not 1.
        start = end + std::string("；").size();
    }
}

}  // namespace qinghe::testing
