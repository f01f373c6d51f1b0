#pragma once
// The generators of the catalog's rows, and the table from a row's GeneratorKey to its
// generator.
//
// Each grade unit adds one RowEntry per row it makes: the row's stage, its serial and the
// category the row stands in. The key of the row, for instance
// "一年级_上册_口算练习_5以内的数比大小_1", is folded from the catalog's own columns of that
// row when the registry is made (make_generator_registry, catalog/catalog.h), so no unit
// writes a row's name or key. The dispatch looks a key up and calls the generator, which
// returns its batch and opens no window.
//
// A generator draws from the engine it is given and writes every question through its
// family's record: the fields a row does not write keep what the family's previous batch
// left there (grade two's second semester carries the first semester's solved_line). The
// caller keeps one record per family (one per stage list) for as long as the batches of
// that family should follow each other; threads each bring their own engine and records.
//
// The caller also says how the questions are dealt (Dealing, question_model.h); rows that
// always deal distinct do so either way.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/question_model.h"
#include "core/random_engine.h"

namespace qinghe {

// A generator is called as generator(random, family_record) or, with the dealing and the
// question count chosen, generator(random, family_record, dealing, count). It is made from
// any callable taking all four, so a row cannot be registered that ignores the caller's
// dealing or count.
class Generator {
  public:
    using Function = std::function<Batch(RandomEngine& random, QuestionRecord& family_record,
                                         Dealing dealing, int count)>;

    Generator() = default;
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, Generator> &&
             std::is_invocable_r_v<Batch, Callable&, RandomEngine&, QuestionRecord&, Dealing, int>)
        Generator(Callable callable)
        : function_(std::move(callable)) {}  // NOLINT: implicit

    Batch operator()(RandomEngine& random, QuestionRecord& family_record,
                     Dealing dealing = Dealing::as_drawn, int count = kRowsOwnCount) const {
        return function_(random, family_record, dealing, count);
    }
    explicit operator bool() const { return static_cast<bool>(function_); }

  private:
    Function function_;
};

// One generator under its catalog row. A unit lists its rows as {serial, generator} and
// add_rows gives them its stage and category; the catalog row of that stage and serial must
// stand in that category, or the registry is not made.
struct RowEntry {
    int serial = 0;
    Generator generator;
    std::string_view stage = {};     // the tab title, "学龄前" … "六年级"
    std::string_view category = {};  // "口算练习", "竖式计算", "单位换算"
};
using RowEntries = std::vector<RowEntry>;

// Appends `rows`, each given `stage` and `category`.
void add_rows(RowEntries& entries, std::string_view stage, std::string_view category,
              RowEntries rows);

class GeneratorRegistry {
  public:
    // A key registered twice is a programming error and throws std::logic_error.
    void add(std::string key, Generator generator);
    const Generator* find(std::string_view key) const;
    // In the order of the keys' bytes.
    std::vector<std::string> keys() const;
    int size() const { return static_cast<int>(generators_.size()); }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::unordered_map<std::string, Generator, KeyHash, std::equal_to<>> generators_;
};

// The folded GeneratorKey of a catalog row: tab title, semester, category, name and serial
// joined by "_", then "(", ")", "、" and "~" each replaced by "_".
std::string generator_key(std::string_view tab_title, std::string_view semester,
                          std::string_view category, std::string_view name,
                          std::string_view serial);

// The rows of each grade unit, appended to `entries`.
void register_grade_one(RowEntries& entries);
void register_grade_two_first(RowEntries& entries);
void register_grade_two_second(RowEntries& entries);
void register_grade_three(RowEntries& entries);
void register_grade_four(RowEntries& entries);
void register_grade_six(RowEntries& entries);
// 竖式计算 and 单位换算 of every stage.
void register_written_rows(RowEntries& entries);
void register_unit_rows(RowEntries& entries);
// The newer mental-arithmetic rows of 学龄前, 五年级 and 六年级.
void register_oral_rows(RowEntries& entries);
void register_knowledge_word_problems(RowEntries& entries);
// The 知识运用 rows of early number sense, arithmetic concepts, time and the calendar.
void register_knowledge_numbers_early(RowEntries& entries);
// The 知识运用 rows of measure, space, data and the 数学广角 puzzles.
void register_knowledge_measure(RowEntries& entries);
// The 知识运用 rows of number reading, decimals, fractions, ratios, factors and equations.
void register_knowledge_numbers_concepts(RowEntries& entries);
// The rows read off a picture: clock faces, money, charts.
void register_knowledge_pictures(RowEntries& entries);
// The 知识运用 rows drawn as angles and rulers.
void register_knowledge_picture_shapes(RowEntries& entries);

// The rows of every grade unit.
RowEntries every_row_entry();

}  // namespace qinghe
