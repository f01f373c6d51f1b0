/*
 * Places the clock, money and chart rows under their grades, each with its entry number. 学龄前 and
 * 一年级 share the whole-hour clock, while their money rows stop at 10元 and 50元.
 */
#include "generators/generator_registry.h"
#include "generators/knowledge/pictures/picture_rows.h"

namespace qinghe {

void register_knowledge_pictures(RowEntries& entries) {
    add_rows(entries, "学龄前", "知识运用",
             {knowledge_entry(41, whole_hour_clock_row()), knowledge_entry(62, money_row(10))});
    add_rows(entries, "一年级", "知识运用",
             {knowledge_entry(45, whole_hour_clock_row()), knowledge_entry(88, money_row(50))});
    add_rows(entries, "二年级", "知识运用", {knowledge_entry(51, minute_clock_row())});
    add_rows(entries, "四年级", "知识运用", {knowledge_entry(43, bar_chart_row())});
    add_rows(entries, "五年级", "知识运用", {knowledge_entry(67, line_chart_row())});
    add_rows(entries, "六年级", "知识运用", {knowledge_entry(39, pie_chart_row())});
}

}  // namespace qinghe
