#include "catalog/catalog.h"

#include <algorithm>
#include <array>
#include <string>

#include "catalog/catalog_texts.h"
#include "core/number_text.h"

namespace qinghe {
namespace {

constexpr std::array<CatalogStage, 7> kStages{{
    {"学龄前", "超级列表框_学龄前", "preschool", 81, true},
    {"一年级", "超级列表框_一年级", "grade_one", 96, true},
    {"二年级", "超级列表框_二年级", "grade_two", 86, true},
    {"三年级", "超级列表框_三年级", "grade_three", 101, true},
    {"四年级", "超级列表框_四年级", "grade_four", 95, true},
    {"五年级", "超级列表框_五年级", "grade_five", 68, true},
    {"六年级", "超级列表框_六年级", "grade_six", 66, true},
}};

// The 六年级 text has no examples; its first three rows show fractions drawn in three
// lines instead, with the bar "━━" between numerator and denominator.
constexpr std::string_view kGradeSixTitle = "六年级";
constexpr std::array<std::string_view, 3> kDrawnFractions{
    " 3\r\n━━ × 3\r\n 9",
    " 3       3\r\n━━ × ━━\r\n 4       5",
    "        3\r\n2.4 × ━━\r\n        4",
};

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
    if (text.empty())
        return rows;
    const bool draws_fractions = tab_title == kGradeSixTitle;
    for (std::string_view line : split(text, "\r\n")) {
        CatalogRow row;
        row.serial = to_text(static_cast<std::int32_t>(rows.size() + 1));
        const std::vector<std::string_view> fields = split(line, "\t");
        std::string* const columns[] = {&row.semester, &row.category, &row.name, &row.example};
        if (draws_fractions && rows.size() < kDrawnFractions.size()) {
            row.example = kDrawnFractions[rows.size()];
        }
        // A line with only three fields keeps the drawing (or the empty example).
        for (std::size_t i = 0; i < fields.size() && i < std::size(columns); ++i) {
            *columns[i] = fields[i];
        }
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
    if (stage == nullptr || !stage->dispatches)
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
    if (stage == nullptr || serial < 1)
        return std::nullopt;
    const std::vector<CatalogRow> rows =
        fill_catalog_rows(stage->tab_title, catalog_text(*stage), {});
    if (serial > static_cast<int>(rows.size()))
        return std::nullopt;
    const CatalogRow& row = rows[serial - 1];
    return generator_key(stage->tab_title, row.semester, row.category, row.name, row.serial);
}

}  // namespace qinghe
