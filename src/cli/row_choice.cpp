/*
 * Resolves what was typed on the command line to one catalog row. A single argument is looked up
 * as a generator key; with two, the first picks the stage and the second is a serial if it is all
 * digits, else a name. Each route folds full-width input to ASCII before comparing but quotes the
 * original text in its errors. The chosen row is filled only on success, through one shared
 * builder, so its key is formed the same way each time.
 */
#include "cli/row_choice.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "cli/typed_input.h"

namespace qinghe::cli {
namespace {

constexpr std::string_view kNumberedGrades[] = {"一年级", "二年级", "三年级",
                                                "四年级", "五年级", "六年级"};

// Keeps a pointer to the stage, so the stage must outlive the chosen row.
ChosenRow row_of(const CatalogStage& stage, const CatalogRow& row) {
    return {&stage,
            {row.serial, row.semester, row.category, row.name},
            generator_key(stage.tab_title, row.semester, row.category, row.name, row.serial)};
}

// An empty text does not count as digits, so choose_row treats it as a name.
bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> choose_by_serial(const CatalogStage& stage, const std::string& typed,
                                            const std::vector<CatalogRow>& rows,
                                            ChosenRow& chosen) {
    const std::string serial = ascii_width(typed);
    int number = 0;
    const auto result = std::from_chars(serial.data(), serial.data() + serial.size(), number);
    // A number too large for int sets ec and is refused like any unknown serial. The lower bound
    // matters as much as the upper one: 0 would become index -1 below.
    if (result.ec != std::errc{} || result.ptr != serial.data() + serial.size() || number < 1 ||
        number > static_cast<int>(rows.size())) {
        return "no row '" + typed + "' in " + std::string(stage.tab_title) +
               " (its serials are 1 to " + std::to_string(rows.size()) + ")";
    }
    chosen = row_of(stage, rows.at(static_cast<std::size_t>(number - 1)));
    return std::nullopt;
}

std::optional<std::string> choose_by_name(const CatalogStage& stage, const std::string& typed,
                                          const std::vector<CatalogRow>& rows, ChosenRow& chosen) {
    const std::string name = ascii_width(typed);
    std::vector<const CatalogRow*> named;
    for (const CatalogRow& row : rows)
        if (row.name == name)
            named.push_back(&row);
    if (named.empty()) {
        std::vector<std::string> names;
        for (const CatalogRow& row : rows)
            names.push_back(row.name);
        return "no row of " + std::string(stage.tab_title) + " is named '" + typed + "'" +
               did_you_mean(name, names) + " (qinghe-cli list --grade " +
               std::string(stage.tab_title) + " shows them)";
    }
    // Among rows sharing a name, the available ones decide: with three such rows and one
    // available, that one is chosen. A name found only once is chosen whatever its remark.
    std::vector<const CatalogRow*> available;
    for (const CatalogRow* row : named)
        if (row->remark == kRemarkAvailable)
            available.push_back(row);
    if (named.size() == 1 || available.size() == 1) {
        chosen = row_of(stage, named.size() == 1 ? *named.front() : *available.front());
        return std::nullopt;
    }
    std::string serials;
    // If none is available, all rows of that name are listed; otherwise only the available ones,
    // since the choice between those is what is still open.
    for (const CatalogRow* row : available.empty() ? named : available) {
        serials += serials.empty() ? "" : ", ";
        serials += row->serial + " (" + row->semester + " " + row->category + ")";
    }
    return "several rows of " + std::string(stage.tab_title) + " are named '" + typed +
           "': " + serials + "; give the serial instead of the name";
}

std::optional<std::string> choose_by_key(const std::string& typed,
                                         const GeneratorRegistry& registry, ChosenRow& chosen) {
    const std::string key = ascii_width(typed);
    if (const std::optional<CatalogPlace> place = find_row_by_key(key)) {
        const CatalogStage& stage = *place->stage;
        chosen = row_of(
            stage, catalog_rows(stage, registry).at(static_cast<std::size_t>(place->serial - 1)));
        return std::nullopt;
    }
    // Only the failure path walks the whole catalog, to collect the keys for the suggestion.
    std::vector<std::string> keys;
    for (const CatalogStage& stage : catalog_stages()) {
        for (const CatalogRow& row : catalog_rows(stage, registry))
            keys.push_back(row_of(stage, row).key);
    }
    return "no catalog row has the key '" + typed + "'" + did_you_mean(key, keys) +
           " (qinghe-cli list shows the keys)";
}

}  // namespace

const CatalogStage* stage_named(std::string_view grade) {
    const std::string typed = ascii_width(grade);
    // A single digit indexes the titles: 3 gives index 2, which is 三年级. Anything else, 7 or 12
    // included, is looked up as a title.
    if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '6')
        return find_catalog_stage(kNumberedGrades[typed[0] - '1']);
    return find_catalog_stage(typed);
}

std::string unknown_stage_message(std::string_view grade) {
    std::vector<std::string> titles;
    for (const CatalogStage& stage : catalog_stages())
        titles.emplace_back(stage.tab_title);
    return "no stage '" + std::string(grade) + "'" + did_you_mean(grade, titles) +
           " (use 学龄前, 一年级 … 六年级, or 1 … 6)";
}

std::optional<std::string> choose_row(const std::vector<std::string>& positionals,
                                      const GeneratorRegistry& registry, ChosenRow& chosen) {
    // The caller must pass at least one argument. With more than one, the first two are read and
    // further ones are ignored.
    if (positionals.size() == 1)
        return choose_by_key(positionals[0], registry, chosen);
    const CatalogStage* stage = stage_named(positionals[0]);
    if (stage == nullptr)
        return unknown_stage_message(positionals[0]);
    const std::vector<CatalogRow> rows = catalog_rows(*stage, registry);
    return all_digits(ascii_width(positionals[1]))
               ? choose_by_serial(*stage, positionals[1], rows, chosen)
               : choose_by_name(*stage, positionals[1], rows, chosen);
}

}  // namespace qinghe::cli
