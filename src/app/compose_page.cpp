/*
 * Lets the user put together a paper from sections, keep it under a name and preview it.
 * composition_ is the master copy: the actions change it and then call show_composition, which
 * rebuilds the list with one item per section in the same order, so a row number is also a section
 * index. The title is the exception, staying in its box until saving or previewing copies it over.
 * Recipes go through a ProfileFile loaded anew from the settings file for each operation.
 * Everything outside the page is reached through the optional callbacks in services_, which are
 * tested before use.
 */
#include "app/compose_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <filesystem>

#include "catalog/composition.h"
#include "core/random_engine.h"
#include "settings/profile_file.h"
#include "settings/recipe_store.h"
#include "ui/form_controls.h"
#include "ui/selector_box.h"
#include "worksheet/format_now.h"
#include "worksheet/sheet_set.h"

namespace qinghe {
namespace {

using K = ControlKind;

constexpr int kNewSectionCount = 10;

// The list's text names its six columns in the order in which show_composition fills them by
// number. The labels for 题数 and 每题分数 refer to spin boxes that are not in this table; the
// constructor makes them and links the labels itself.
constexpr ControlRow kComposePage[] = {
    {K::kLabel, "标签_组卷标题", "", "标题(&T)：", {8, 32, 64, 24}, kComposeTitleName},
    {K::kLineEdit, kComposeTitleName, "", "", {72, 32, 440, 24}},
    {K::kListView,
     kComposeListName,
     "",
     "部分:48|题型:300|年级:64|题数:48|每题分数:64|说明:320",
     {8, 64, 864, 392},
     {},
     "组卷的各部分"},
    {K::kLabel, "标签_组卷题数", "", "题数(&N)：", {8, 464, 64, 24}, "数值框_题数"},
    {K::kLabel, "标签_组卷分数", "", "每题分数(&P)：", {136, 464, 88, 24}, "数值框_每题分数"},
    {K::kButton, "按钮_组卷上移", "", "上移(&U)", {296, 464, 72, 24}},
    {K::kButton, "按钮_组卷下移", "", "下移(&D)", {376, 464, 72, 24}},
    {K::kButton, "按钮_组卷移除", "", "移除(&R)", {456, 464, 72, 24}},
    {K::kButton, "按钮_加入四则运算", "", "加入四则运算(&A)", {536, 464, 136, 24}},
    {K::kLabel, "标签_组卷合计", "", "", {8, 496, 520, 24}},
    {K::kLabel, "标签_组卷名称", "", "组卷名称(&M)：", {8, 536, 88, 24}, kRecipeNameBoxName},
    {K::kSelector, kRecipeNameBoxName, "", "", {96, 536, 232, 24}, {}, "组卷名称"},
    {K::kButton, "按钮_保存组卷", "", "保存组卷(&S)", {336, 536, 96, 24}},
    {K::kButton, "按钮_载入组卷", "", "载入组卷(&L)", {440, 536, 96, 24}},
    {K::kButton, "按钮_删除组卷", "", "删除(&E)", {544, 536, 72, 24}},
    {K::kButton, "按钮_预览组卷", "", "预览(&V)", {8, 576, 96, 32}},
};

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

template <typename Control>
Control* named(const QWidget* page, const char* name) {
    return page->findChild<Control*>(QString::fromUtf8(name));
}

// `place` is measured from the tab control's corner, like the table above, so the page's origin is
// subtracted. With an origin of (4, 30), a box placed at (72, 464) would sit at (68, 434) on the
// page.
QSpinBox* make_spin_box(QWidget* page, const char* name, int low, int high, QRect place,
                        QPoint origin) {
    auto* box = new QSpinBox(page);
    box->setObjectName(QString::fromUtf8(name));
    box->setRange(low, high);
    box->setGeometry(place.translated(-origin));
    return box;
}

}  // namespace

QString composition_totals_text(const Composition& composition) {
    const CompositionTotals totals = composition_totals(composition);
    QString text = QStringLiteral("共 %1 题").arg(totals.questions);
    // Zero points means the paper is not scored, and the second half is left out. Totals of 20
    // questions and 100 points give "共 20 题，满分 100 分".
    if (totals.points > 0)
        text += QStringLiteral("，满分 %1 分").arg(totals.points);
    return text;
}

ComposePage::ComposePage(const GeneratorRegistry& registry, QString settings_file,
                         ComposePageServices services, QWidget* parent)
    : QWidget(parent),
      registry_(registry),
      settings_file_(std::move(settings_file)),
      services_(std::move(services)) {
    // The parent is expected to be the tab control itself, whose corner the placements are
    // measured from. It is asked here because adding the page to the tabs gives it another parent.
    const QPoint origin = tab_page_origin(qobject_cast<QTabWidget*>(parent));
    build_controls(this, kComposePage, origin);
    list_ = named<QTreeWidget>(this, kComposeListName);
    title_edit_ = named<QLineEdit>(this, kComposeTitleName);
    title_edit_->setPlaceholderText(QStringLiteral("不填：各部分的年级和日期"));
    totals_label_ = named<QLabel>(this, "标签_组卷合计");
    recipe_box_ = named<SelectorBox>(this, kRecipeNameBoxName);
    recipe_box_->setEditable(true);
    // A section has at least one question, while 0 points is allowed and stands for unscored.
    count_box_ =
        make_spin_box(this, "数值框_题数", 1, kMaxSectionQuestions, {72, 464, 56, 24}, origin);
    points_box_ =
        make_spin_box(this, "数值框_每题分数", 0, kMaxSectionPoints, {224, 464, 56, 24}, origin);
    // The boxes follow their labels in the tab order, as a reader goes along the row.
    setTabOrder(list_, count_box_);
    setTabOrder(count_box_, points_box_);
    setTabOrder(points_box_, named<QPushButton>(this, "按钮_组卷上移"));
    named<QLabel>(this, "标签_组卷题数")->setBuddy(count_box_);
    named<QLabel>(this, "标签_组卷分数")->setBuddy(points_box_);
    count_box_->setAccessibleName(QStringLiteral("这一部分的题数"));
    points_box_->setAccessibleName(QStringLiteral("这一部分每题的分数"));

    // Follows the current row: without one both number boxes are disabled, otherwise they take
    // over the section's values.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        const int index = current_section();
        const bool chosen = index >= 0;
        count_box_->setEnabled(chosen);
        points_box_->setEnabled(chosen);
        if (!chosen)
            return;
        const CompositionSection& section = composition_.sections[static_cast<std::size_t>(index)];
        // Without the blockers, setValue would come back through count_changed or points_changed
        // as if the user had typed, and rebuild the list in the middle of its own signal.
        const QSignalBlocker count_blocker(count_box_);
        const QSignalBlocker points_blocker(points_box_);
        count_box_->setValue(section.count);
        points_box_->setValue(section.points);
    });
    // Connected only after the ranges are set: raising the minimum to 1 already changes the value
    // of a new spin box and would otherwise count as an edit.
    connect(count_box_, &QSpinBox::valueChanged, this, &ComposePage::count_changed);
    connect(points_box_, &QSpinBox::valueChanged, this, &ComposePage::points_changed);
    const std::pair<const char*, void (ComposePage::*)()> buttons[] = {
        {"按钮_组卷上移", &ComposePage::move_up},
        {"按钮_组卷下移", &ComposePage::move_down},
        {"按钮_组卷移除", &ComposePage::remove_section},
        {"按钮_加入四则运算", &ComposePage::add_drill_section},
        {"按钮_保存组卷", &ComposePage::save_recipe},
        {"按钮_载入组卷", &ComposePage::load_recipe},
        {"按钮_删除组卷", &ComposePage::delete_recipe},
        {"按钮_预览组卷", &ComposePage::preview},
    };
    // The names must match the button names in kComposePage, since the buttons are looked up by
    // them.
    for (auto [name, slot] : buttons)
        connect(named<QPushButton>(this, name), &QPushButton::clicked, this, slot);
    // Shows the empty state: zero questions in the total and both number boxes disabled.
    show_composition();
}

// Gives -1 when there is no current row, so callers test for that before indexing the sections.
int ComposePage::current_section() const {
    QTreeWidgetItem* item = list_->currentItem();
    return item == nullptr ? -1 : list_->indexOfTopLevelItem(item);
}

// An index outside the list is ignored, so callers may pass -1 or the result of a calculation on
// an empty list.
void ComposePage::choose_section(int index) {
    if (index >= 0 && index < list_->topLevelItemCount())
        list_->setCurrentItem(list_->topLevelItem(index));
}

void ComposePage::show_composition() {
    const int current = current_section();
    // Clearing and refilling would otherwise report changes of the current row while the list is
    // half built. The blocker lasts to the end of the function, so the row chosen again below is
    // not reported either, and the boxes are enabled or disabled by hand.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (std::size_t i = 0; i < composition_.sections.size(); ++i) {
        const CompositionSection& section = composition_.sections[i];
        const SectionRow row = section_row(section.key, registry_);
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, q(chinese_number(static_cast<int>(i) + 1)));
        // A key the registry cannot resolve is shown as it is, so the section can still be
        // recognised and removed.
        item->setText(1, q(row.known ? row.name : section.key));
        item->setToolTip(1, q(section.key));
        item->setText(2, q(row.stage));
        item->setText(3, QString::number(section.count));
        item->setText(4, section.points > 0 ? QString::number(section.points) : QString());
        // A section that cannot be made is marked, never left out.
        const std::string note = section_note(section, registry_);
        item->setText(5, q(note));
        item->setToolTip(5, q(note));
        if (!note.empty())
            item->setForeground(5, QColor(0xC0, 0x00, 0x00));
    }
    totals_label_->setText(composition_totals_text(composition_));
    // Keeps the row number where possible. With the last of three sections removed, current is 2
    // and the last index 1, so row 1 is chosen; with an empty list the result is -1 and nothing
    // happens.
    choose_section(std::min(current, list_->topLevelItemCount() - 1));
    const bool chosen = current_section() >= 0;
    count_box_->setEnabled(chosen);
    points_box_->setEnabled(chosen);
}

// The same key may be added twice and then makes two separate sections. The new one is chosen
// last, because its item exists only after the list has been rebuilt.
void ComposePage::add_section(const std::string& key) {
    CompositionSection section;
    section.key = key;
    section.count = kNewSectionCount;
    // Takes over the points of the section before it: after one with 5 points per question the new
    // one starts with 5 too. The count is not taken over.
    if (!composition_.sections.empty())
        section.points = composition_.sections.back().points;
    composition_.sections.push_back(std::move(section));
    show_composition();
    choose_section(static_cast<int>(composition_.sections.size()) - 1);
}

void ComposePage::add_drill_section() {
    // Without a callback for the current drill settings, a default DrillSettings describes the
    // section.
    add_section(
        drill_section_key(services_.drill_settings ? services_.drill_settings() : DrillSettings{}));
}

// Runs for each change of the value. The rebuild keeps the current row, so further typing goes to
// the same section.
void ComposePage::count_changed(int value) {
    const int index = current_section();
    if (index < 0)
        return;
    composition_.sections[static_cast<std::size_t>(index)].count = value;
    show_composition();
}

void ComposePage::points_changed(int value) {
    const int index = current_section();
    if (index < 0)
        return;
    composition_.sections[static_cast<std::size_t>(index)].points = value;
    show_composition();
}

void ComposePage::move_up() {
    const int index = current_section();
    if (index <= 0)
        return;
    move_section(composition_, static_cast<std::size_t>(index),
                 static_cast<std::size_t>(index - 1));
    // The rebuild restores the old row number, which now belongs to the neighbour. Choosing index
    // - 1 afterwards makes the selection follow the moved section, so repeated clicks carry it
    // further up.
    show_composition();
    choose_section(index - 1);
}

void ComposePage::move_down() {
    const int index = current_section();
    // The last section has nowhere to go: with three sections, index 2 gives 3 >= 3 and returns.
    if (index < 0 || index + 1 >= static_cast<int>(composition_.sections.size()))
        return;
    move_section(composition_, static_cast<std::size_t>(index),
                 static_cast<std::size_t>(index + 1));
    show_composition();
    choose_section(index + 1);
}

void ComposePage::remove_section() {
    const int index = current_section();
    if (index < 0)
        return;
    composition_.sections.erase(composition_.sections.begin() + index);
    // The row number stays, so the section that followed the removed one becomes current.
    show_composition();
}

// Rebuilds the choice of names without losing what is typed. The text is read before the box is
// cleared and put back last, since it may be a name that is not stored and so has no entry to
// select.
void ComposePage::refresh_recipe_names() {
    const QString text = recipe_box_->currentText();
    const ProfileFile file = ProfileFile::load(settings_file_.toStdString());
    const QSignalBlocker blocker(recipe_box_);
    recipe_box_->clear();
    for (const std::string& name : recipe_names(file))
        recipe_box_->addItem(q(name));
    recipe_box_->setCurrentIndex(recipe_box_->findText(text));
    recipe_box_->setEditText(text);
}

void ComposePage::save_recipe() {
    // Saving, loading and deleting all trim the name, so spaces around it never make a different
    // recipe.
    const std::string name = recipe_box_->currentText().trimmed().toStdString();
    // Copied before the check, so that the refusal is decided on the title that would be stored.
    composition_.title = title_edit_->text().toStdString();
    if (const std::optional<RecipeRefusal> refusal = recipe_refusal(name, composition_)) {
        say(q(refusal->chinese));
        return;
    }
    const std::filesystem::path path = settings_file_.toStdString();
    // Loaded just before the change, so that settings written since the page was opened are
    // carried into the save.
    ProfileFile file = ProfileFile::load(path);
    // Saving is tried only when the recipe could be stored in the loaded file; either failure
    // gives the same message and leaves the names in the box alone.
    if (!store_recipe(file, name, composition_) || !file.save(path)) {
        say(QStringLiteral("组卷“%1”没有保存：无法写入设置文件“%2”。")
                .arg(q(name), settings_file_));
        return;
    }
    refresh_recipe_names();
    // The refresh puts back the text as typed; selecting the entry shows the stored, trimmed name.
    recipe_box_->setCurrentIndex(recipe_box_->findText(q(name)));
    if (services_.status)
        services_.status(QStringLiteral("组卷“%1”已保存。").arg(q(name)));
}

void ComposePage::load_recipe() {
    const std::string name = recipe_box_->currentText().trimmed().toStdString();
    const ProfileFile file = ProfileFile::load(settings_file_.toStdString());
    const std::optional<Composition> recipe = stored_recipe(file, name);
    // A failed lookup returns before anything is replaced, so the composition on the page stays as
    // it was. An empty name gets a message of its own.
    if (!recipe) {
        say(name.empty() ? QStringLiteral("请先选一份保存过的组卷。")
                         : QStringLiteral("没有名为“%1”的组卷。").arg(q(name)));
        return;
    }
    composition_ = *recipe;
    title_edit_->setText(q(composition_.title));
    show_composition();
    choose_section(0);
    if (services_.status)
        services_.status(QStringLiteral("组卷“%1”已载入。").arg(q(name)));
}

void ComposePage::delete_recipe() {
    const std::string name = recipe_box_->currentText().trimmed().toStdString();
    const std::filesystem::path path = settings_file_.toStdString();
    ProfileFile file = ProfileFile::load(path);
    // An unknown name ends here, before the settings file is written.
    if (!remove_recipe(file, name)) {
        say(QStringLiteral("没有名为“%1”的组卷。").arg(q(name)));
        return;
    }
    if (!file.save(path)) {
        say(QStringLiteral("组卷“%1”没有删除：无法写入设置文件“%2”。")
                .arg(q(name), settings_file_));
        return;
    }
    // Must come before the refresh, which puts back whatever text it finds and would show the
    // deleted name again.
    recipe_box_->setEditText(QString());
    refresh_recipe_names();
    if (services_.status)
        services_.status(QStringLiteral("组卷“%1”已删除。").arg(q(name)));
}

void ComposePage::preview() {
    composition_.title = title_edit_->text().toStdString();
    if (const std::optional<CompositionProblem> problem =
            composition_problem(composition_, registry_)) {
        say(q(problem->chinese));
        return;
    }
    // The title is worked out once, with the current date, and handed to the maker along with the
    // composition.
    const std::string title =
        paper_title(composition_, format_now("yyyy/M/d", "", system_clock(), {}));
    const Dealing dealing = services_.dealing ? services_.dealing() : Dealing::as_drawn;
    // Kept beyond the first paper: it is passed on together with the batch, so that the receiver
    // can make more papers from other seeds.
    SeededBatchMaker make_paper = paper_maker(composition_, registry_, dealing, title);
    Batch paper;
    try {
        // The remainder keeps the random seed below kSheetSeedLimit.
        paper = make_paper(RandomEngine().next() % kSheetSeedLimit);
    } catch (const BatchRefused& refused) {
        say(q(refused.chinese()));
        return;
    }
    if (services_.show_paper)
        services_.show_paper(std::move(paper), std::move(make_paper));
}

// With a `tell` callback no window opens; otherwise a modal message box holds the caller until it
// is closed.
void ComposePage::say(const QString& text) {
    if (services_.tell)
        services_.tell(text);
    else
        QMessageBox::information(this, QStringLiteral("信息："), text);
}

}  // namespace qinghe
