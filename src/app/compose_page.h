#pragma once
// The 组卷 page of the main window: the composition being edited (its sections in order,
// their counts and points, the title), its totals, the recipes of the settings file and 预览.
// What the page does with a composition is the plain code of catalog/composition.h and
// settings/recipe_store.h; the page shows it and hands the paper on.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/four_ops_drill.h"
#include "core/paper_composition.h"
#include "core/seeded_batch.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

namespace qinghe {

class GeneratorRegistry;
class SelectorBox;

inline constexpr char kComposeListName[] = "超级列表框_组卷";
inline constexpr char kComposeTitleName[] = "编辑框_组卷标题";
inline constexpr char kRecipeNameBoxName[] = "组合框_组卷名称";

// What the page needs from its window: the drill's settings as page 1 shows them, the
// dealing of 题目不重复, and where a paper goes with the maker of more of it (class sets).
struct ComposePageServices {
    std::function<DrillSettings()> drill_settings;
    std::function<Dealing()> dealing;
    std::function<void(Batch paper, SeededBatchMaker make_paper)> show_paper;
    // Where a refusal goes (a message box captioned "信息："); empty: the page's own box.
    std::function<void(const QString&)> tell;
    // Where the page says what it did (the status bar); empty: nowhere.
    std::function<void(const QString&)> status;
};

class ComposePage : public QWidget {
    Q_OBJECT
  public:
    ComposePage(const GeneratorRegistry& registry, QString settings_file,
                ComposePageServices services, QWidget* parent);

    const Composition& composition() const { return composition_; }
    // Adds a section of the row with `key` at the end (10 questions, the points of the
    // section before) and shows it chosen.
    void add_section(const std::string& key);
    void add_drill_section();
    // The list and the totals anew; the page calls it after every change.
    void show_composition();
    // Reads the recipe names from the settings file into the name box, its text kept.
    void refresh_recipe_names();

    void move_up();
    void move_down();
    void remove_section();
    void save_recipe();
    void load_recipe();
    void delete_recipe();
    void preview();

  private:
    int current_section() const;
    void choose_section(int index);
    void count_changed(int value);
    void points_changed(int value);
    void say(const QString& text);

    const GeneratorRegistry& registry_;
    QString settings_file_;
    ComposePageServices services_;
    Composition composition_;
    QTreeWidget* list_ = nullptr;
    QLineEdit* title_edit_ = nullptr;
    QSpinBox* count_box_ = nullptr;
    QSpinBox* points_box_ = nullptr;
    QLabel* totals_label_ = nullptr;
    SelectorBox* recipe_box_ = nullptr;
};

// "共 37 题，满分 100 分" (without points: "共 37 题").
QString composition_totals_text(const Composition& composition);

}  // namespace qinghe
