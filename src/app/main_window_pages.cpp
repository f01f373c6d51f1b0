/*
 * Builds four tab pages from constexpr tables, one ControlRow for each control. Each build
 * function passes its table, the page and an origin to build_controls, so moving or renaming a
 * control means editing a row, not code. Rows refer to one another by object name, as a group box
 * and the controls in it do, so a rename has to reach every row that uses the name. The about page
 * needs one step more: its picture is drawn at run time and put into its label after the controls
 * exist.
 */
#include "app/main_window_pages.h"

#include <QLabel>
#include <QPixmap>

#include "app/about_picture.h"
#include "ui/form_controls.h"

namespace qinghe {
namespace {

using K = ControlKind;

// Page 1: the labels' runs of spaces leave room for the boxes placed over them, so each
// group reads as one sentence in a font with half-width spaces.
constexpr ControlRow kDrillPage[] = {
    {K::kGroupBox, "分组框1", "", "难度设置", {8, 32, 864, 56}},
    {K::kLineEdit, "编辑框_n元运算", "分组框1", "4", {16, 24, 32, 20}, {}, "n元运算"},
    {K::kLabel, "标签1", "分组框1", "元运算", {72, 24, 40, 24}, "编辑框_n元运算"},
    {K::kGroupBox, "分组框2", "", "运算符设置", {8, 96, 864, 56}},
    {K::kCheckBox, "选择框_加", "分组框2", "+", {16, 24, 40, 24}, "真"},
    {K::kCheckBox, "选择框_减", "分组框2", "-", {56, 24, 40, 24}, "真"},
    {K::kCheckBox, "选择框_乘", "分组框2", "×", {96, 24, 40, 24}},
    {K::kCheckBox, "选择框_除", "分组框2", "÷", {136, 24, 40, 24}},
    {K::kGroupBox, "分组框3", "", "数字范围设置", {8, 160, 864, 56}},
    {K::kLabel,
     "标签2",
     "分组框3",
     "数字范围         到             答案范围         以内",
     {16, 24, 328, 24}},
    {K::kLineEdit, "编辑框_最小值", "分组框3", "2", {72, 24, 40, 20}, {}, "数字范围从"},
    {K::kLineEdit, "编辑框_最大值", "分组框3", "99", {136, 24, 40, 20}, {}, "数字范围到"},
    {K::kLineEdit, "编辑框_答案范围", "分组框3", "1000", {264, 24, 40, 20}, {}, "答案范围以内"},
    {K::kGroupBox, "分组框4", "", "输出设置", {8, 224, 864, 56}},
    {K::kLabel, "标签3", "分组框4", "出题数量         题", {16, 24, 120, 24}, "组合框_出题数量"},
    {K::kSelector,
     "组合框_出题数量",
     "分组框4",
     "10|20|30|40|50|60|70|80|90|100",
     {68, 27, 48, 20},
     "100",
     "出题数量"},
    {K::kLabel,
     "标签5",
     "分组框4",
     "每列显示         题",
     {152, 24, 120, 24},
     "组合框_每列显示题目数量"},
    {K::kSelector,
     "组合框_每列显示题目数量",
     "分组框4",
     "10|15|20|25|30|35|40|50",
     {200, 27, 48, 20},
     "25",
     "每列显示题目数量"},
    {K::kGroupBox, "分组框5", "", "附加设置", {8, 288, 864, 192}},
    {K::kCheckBox,
     "选择框_排除小数减大数",
     "分组框5",
     "排除小数减大数(只适用于加减运算)",
     {16, 24, 216, 24}},
    {K::kCheckBox, kDistinctBoxName, "分组框5", "题目不重复", {16, 48, 216, 24}},
    // Every step within the answer bound, not only the answer; unchecked, as before.
    {K::kCheckBox, "选择框_每步不超过范围", "分组框5", "每步不超过范围", {16, 72, 216, 24}},
    {K::kButton, kDrillButtonName, "", "出题(&C)", {8, 488, 80, 32}},
};

// The cells are not part of the table: the row gives the list its columns and an accessible name,
// and no rows.
constexpr ControlRow kQuestionBankPage[] = {
    {K::kListView,
     "超级列表框1",
     "",
     "序号:50|年级:50|题型:150",
     {8, 32, 864, 664},
     {},
     "题库列表"},
};

// "按钮1" has no handler: custom templates are not generated yet.
constexpr ControlRow kCustomTemplatePage[] = {
    {K::kGroupBox, "分组框6", "", "自定义题型", {8, 32, 864, 176}},
    {K::kTextEdit,
     "编辑框_自定义题型",
     "分组框6",
     "1+1*3=\n6+(  )=\n5×23+39-10=",
     {8, 24, 848, 144},
     {},
     "自定义题型模板"},
    {K::kButton, "按钮1", "", "自定义出题", {8, 216, 80, 32}},
    {K::kListView,
     "超级列表框2",
     "",
     "序号:50|数字1:50|数字2:50|数字3:50",
     {8, 256, 848, 152},
     {},
     "自定义题型列表"},
};

// The picture row carries no image of its own; build_about_page finds it by the name "图片框1" and
// fills it.
constexpr ControlRow kAboutPage[] = {
    {K::kLabel,
     "标签4",
     "",
     "欢迎大家在论坛回帖或PM短消息积极反馈要添加的功能以及bug\n"
     "能力范围尽量添加各种不同功能\n"
     "让小学生有个愉快的假期\n"
     "本软件根据反馈，长期更新\n"
     "努力打造论坛最强的出题工具\n"
     "陪伴我们的孩子一起成长\n"
     "如果觉得好用就过来论坛点个赞！",
     {24, 32, 544, 144}},
    {K::kHyperlink,
     kHyperlinkName,
     "",
     "论坛地址：",
     {24, 176, 336, 24},
     kForumAddress,
     "论坛地址"},
    {K::kLabel, "标签6", "", kRunAsAdministratorText, {24, 224, 400, 24}},
    {K::kPicture, "图片框1", "", "", {24, 256, 600, 256}, {}, "以管理员身份运行的右键菜单截图"},
};

}  // namespace

// A row naming a group box in its third field is placed relative to that box: "选择框_加" at (16, 24)
// in "分组框2" at (8, 96) stands at (24, 120) on the table's grid. Moving a box therefore takes its
// controls along.
void build_drill_page(QWidget* page, QPoint origin) {
    build_controls(page, kDrillPage, origin);
}

void build_question_bank_page(QWidget* page, QPoint origin) {
    build_controls(page, kQuestionBankPage, origin);
}

void build_custom_template_page(QWidget* page, QPoint origin) {
    build_controls(page, kCustomTemplatePage, origin);
}

void build_about_page(QWidget* page, QPoint origin) {
    build_controls(page, kAboutPage, origin);
    // This has to follow build_controls, which creates the label. findChild matches both type and
    // object name and gives null when nothing fits, so the string must stay equal to the name in
    // kAboutPage.
    auto* picture = page->findChild<QLabel*>(QStringLiteral("图片框1"));
    picture->setPixmap(QPixmap::fromImage(draw_about_picture()));
    // Each axis scales on its own; 600/603 and 256/257 both shrink by less than half a percent, so
    // the proportions hold.
    picture->setScaledContents(true);  // the 603 × 257 picture in its 600 × 256 frame
}

}  // namespace qinghe
