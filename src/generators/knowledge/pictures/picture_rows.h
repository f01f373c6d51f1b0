#pragma once
// The 知识运用 rows whose questions are read off a picture: clock faces, money, and the
// statistics charts. Each row is a KnowledgeRow (knowledge_row.h) of the kinds of exercise
// its unit sets on that picture; a question's figure is content (core/figure_kinds.h).

#include "generators/knowledge/knowledge_row.h"

namespace qinghe {

// 认识时间 (整时, as 学龄前 and 一年级上 teach it) and 认识时间 of 二年级 (几时几分).
KnowledgeRow whole_hour_clock_row();
KnowledgeRow minute_clock_row();
// 认识人民币: notes and coins up to `largest_note` 元.
KnowledgeRow money_row(int largest_note);
// 条形统计图, 折线统计图, 扇形统计图.
KnowledgeRow bar_chart_row();
KnowledgeRow line_chart_row();
KnowledgeRow pie_chart_row();

}  // namespace qinghe
