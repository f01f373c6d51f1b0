/*
 * Turns the embedded tab-separated texts into catalog rows and ties those rows to generators
 * through folded keys. fill_catalog_rows is the centre: the other functions call it to number the
 * lines, then fold a row's columns into a key or look that key up in a registry. Rows are built
 * afresh on each call, except for the key table in find_row_by_key, which is kept.
 * registry_of_rows goes the other way, from serial numbers written beside the generators to keys,
 * and checks each against its row.
 */
#include "catalog/catalog.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "catalog/catalog_texts.h"
#include "core/number_text.h"

namespace qinghe {
namespace {

// The stage pointers handed out by find_catalog_stage and held in CatalogPlace point into this
// static array, so they stay valid while the program runs.
constexpr std::array<CatalogStage, 7> kStages{{
    {"学龄前", "超级列表框_学龄前", "preschool", 81},
    {"一年级", "超级列表框_一年级", "grade_one", 96},
    {"二年级", "超级列表框_二年级", "grade_two", 86},
    {"三年级", "超级列表框_三年级", "grade_three", 101},
    {"四年级", "超级列表框_四年级", "grade_four", 95},
    {"五年级", "超级列表框_五年级", "grade_five", 68},
    {"六年级", "超级列表框_六年级", "grade_six", 66},
}};

// The 六年级 text has no examples; its first three rows show fractions drawn in three
// lines instead, with the bar "━━" between numerator and denominator.
constexpr std::string_view kGradeSixTitle = "六年级";
// Element i is the example of serial i + 1.
constexpr std::array<std::string_view, 3> kDrawnFractions{
    " 3\r\n━━ × 3\r\n 9",
    " 3       3\r\n━━ × ━━\r\n 4       5",
    "        3\r\n2.4 × ━━\r\n        4",
};

// n separators give n + 1 parts, so empty text gives one empty part and "a\t\tb" keeps its empty
// middle. The parts are views into `text`, which must outlive them, and the separator must not be
// empty or the loop would not advance.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + separator.size());
    }
}

}  // namespace

std::span<const CatalogStage> catalog_stages() {
    return kStages;
}

const CatalogStage* find_catalog_stage(std::string_view tab_title) {
    for (const CatalogStage& stage : kStages) {
        if (stage.tab_title == tab_title)
            return &stage;
    }
    return nullptr;
}

std::string_view catalog_text(const CatalogStage& stage) {
    return embedded_catalog_text(stage.file_stem);
}

// The rows are filled with no serials marked, because the remark is what this result will decide;
// catalog_rows fills them a second time with the answer.
std::vector<int> available_serials(const CatalogStage& stage, const GeneratorRegistry& registry) {
    std::vector<int> serials;
    for (const CatalogRow& row : fill_catalog_rows(stage.tab_title, catalog_text(stage), {})) {
        if (registry.find(generator_key(stage.tab_title, row.semester, row.category, row.name,
                                        row.serial)) != nullptr)
            serials.push_back(std::stoi(row.serial));
    }
    return serials;
}

bool is_available(const CatalogStage& stage, int serial, const GeneratorRegistry& registry) {
    const std::optional<std::string> key = row_generator_key(stage.tab_title, serial);
    return key && registry.find(*key) != nullptr;
}

std::vector<CatalogRow> fill_catalog_rows(std::string_view tab_title, std::string_view text,
                                          std::span<const int> available) {
    std::vector<CatalogRow> rows;
    // Without this, split would turn an empty text into one blank row with serial 1.
    if (text.empty())
        return rows;
    const bool draws_fractions = tab_title == kGradeSixTitle;
    // Each part becomes a row, so a CR LF after the last line would add a blank one and a blank
    // line in the middle uses up a serial.
    for (std::string_view line : split(text, "\r\n")) {
        CatalogRow row;
        row.serial = to_text(static_cast<std::int32_t>(rows.size() + 1));
        const std::vector<std::string_view> fields = split(line, "\t");
        // The order of these pointers is the field order of the text; fields past the fourth are
        // dropped.
        std::string* const columns[] = {&row.semester, &row.category, &row.name, &row.example};
        // The drawing goes in before the fields are copied, so a fourth field, even an empty one,
        // would replace it.
        if (draws_fractions && rows.size() < kDrawnFractions.size()) {
            row.example = kDrawnFractions[rows.size()];
        }
        // A line with only three fields keeps the drawing (or the empty example).
        for (std::size_t i = 0; i < fields.size() && i < std::size(columns); ++i) {
            *columns[i] = fields[i];
        }
        // rows.size() has not grown since row.serial was set, so both hold the same number.
        const int serial = static_cast<int>(rows.size() + 1);
        const bool marked =
            std::find(available.begin(), available.end(), serial) != available.end();
        row.remark = marked ? kRemarkAvailable : kRemarkNotWritten;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CatalogRow> catalog_rows(const CatalogStage& stage, const GeneratorRegistry& registry) {
    return fill_catalog_rows(stage.tab_title, catalog_text(stage),
                             available_serials(stage, registry));
}

std::vector<std::string> available_generator_keys(std::string_view tab_title,
                                                  const GeneratorRegistry& registry) {
    std::vector<std::string> keys;
    const CatalogStage* stage = find_catalog_stage(tab_title);
    if (stage == nullptr)
        return keys;
    for (const CatalogRow& row : catalog_rows(*stage, registry)) {
        if (row.remark == kRemarkAvailable) {
            keys.push_back(
                generator_key(stage->tab_title, row.semester, row.category, row.name, row.serial));
        }
    }
    return keys;
}

std::optional<std::string> row_generator_key(std::string_view tab_title, int serial) {
    const CatalogStage* stage = find_catalog_stage(tab_title);
    // Serials count from 1, so 0 and negatives are refused here, before the index serial - 1 is
    // formed.
    if (stage == nullptr || serial < 1)
        return std::nullopt;
    const std::vector<CatalogRow> rows =
        fill_catalog_rows(stage->tab_title, catalog_text(*stage), {});
    if (serial > static_cast<int>(rows.size()))
        return std::nullopt;
    const CatalogRow& row = rows[serial - 1];
    return generator_key(stage->tab_title, row.semester, row.category, row.name, row.serial);
}

// The table is built on the first call, and C++ guarantees that this happens once even if several
// threads arrive together.
std::optional<CatalogPlace> find_row_by_key(std::string_view key) {
    // The built-in catalogs do not change while the program runs: their keys are folded once.
    struct KeyHash {
        using is_transparent = void;
        // Together with std::equal_to<>, is_transparent lets find take a string_view without
        // building a std::string. It works because the standard gives equal hashes to a string and
        // a view of the same characters.
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    static const auto places = [] {
        std::unordered_map<std::string, CatalogPlace, KeyHash, std::equal_to<>> table;
        for (const CatalogStage& stage : kStages) {
            // emplace leaves an existing entry alone, so if two rows folded to one key, the
            // earlier stage or lower serial would keep it.
            for (const CatalogRow& row :
                 fill_catalog_rows(stage.tab_title, catalog_text(stage), {}))
                table.emplace(generator_key(stage.tab_title, row.semester, row.category, row.name,
                                            row.serial),
                              CatalogPlace{&stage, std::stoi(row.serial)});
        }
        return table;
    }();
    const auto found = places.find(key);
    if (found == places.end())
        return std::nullopt;
    return found->second;
}

GeneratorRegistry registry_of_rows(RowEntries entries, const CatalogTextOf& catalog_text_of) {
    // Each stage's text is parsed once here, however many entries refer to it. The keys are views
    // of the literals in kStages.
    std::unordered_map<std::string_view, std::vector<CatalogRow>> rows_of_stage;
    for (const CatalogStage& stage : kStages)
        rows_of_stage[stage.tab_title] =
            fill_catalog_rows(stage.tab_title, catalog_text_of(stage), {});
    GeneratorRegistry registry;
    for (RowEntry& entry : entries) {
        // The description is put together before the checks because each of the three errors
        // begins with it.
        const std::string named = "the generator of " + std::string(entry.stage) + " row " +
                                  std::to_string(entry.serial) + " (" +
                                  std::string(entry.category) + ")";
        const auto stage = rows_of_stage.find(entry.stage);
        if (stage == rows_of_stage.end())
            throw std::logic_error(named + ": the catalog has no such stage");
        const std::vector<CatalogRow>& rows = stage->second;
        if (entry.serial < 1 || entry.serial > static_cast<int>(rows.size()))
            throw std::logic_error(named + ": the catalog has no such row");
        const CatalogRow& row = rows[static_cast<std::size_t>(entry.serial - 1)];
        // A line inserted in a catalog shifts the serials after it; comparing categories stops a
        // generator from being tied to a row of another kind.
        if (row.category != entry.category)
            throw std::logic_error(named + ": the catalog row is " + row.category + " " + row.name);
        // The semester and name come from the catalog row, so rewording them there changes the key
        // without touching the entry.
        registry.add(generator_key(entry.stage, row.semester, row.category, row.name, row.serial),
                     std::move(entry.generator));
    }
    return registry;
}

GeneratorRegistry make_generator_registry() {
    return registry_of_rows(every_row_entry());
}

}  // namespace qinghe
