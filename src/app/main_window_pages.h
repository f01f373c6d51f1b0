#pragma once
// The main window's own tab pages: 四则运算 (page 1), 题库, 自定义题型 and the about page
// (pages 9 to 11). The catalog pages 2 to 8 come from app/catalog_pages.h.

#include <QPoint>
#include <QString>

class QWidget;

namespace qinghe {

// The forum thread the about page links to.
inline constexpr char kForumAddress[] = "https://bbs.example.org/qinghe-suanpan";

inline constexpr char kDrillButtonName[] = "按钮_出题";
inline constexpr char kHyperlinkName[] = "超级链接框1";
// 题目不重复: the drill and the catalog rows deal no question twice in a sheet.
inline constexpr char kDistinctBoxName[] = "选择框_题目不重复";

void build_drill_page(QWidget* page, QPoint origin);
void build_question_bank_page(QWidget* page, QPoint origin);
void build_custom_template_page(QWidget* page, QPoint origin);
void build_about_page(QWidget* page, QPoint origin);

}  // namespace qinghe
