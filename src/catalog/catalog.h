#pragma once
// The seven built-in grade catalogs and the generator keys of their rows.
//
// Pieces of the catalog unit:
//   catalog.h          the stages, their built-in texts, the filled rows and the row keys;
//   catalog_texts.h    the texts themselves, compiled in from data/<stage>.tsv;
//   row_colour_table.h the per-row colours the list views paint with;
//   grade_dispatch.h   the double click of a row: key, fold, call of its generator.
// The Qt side only shows what these give it:
//   app/catalog_pages.h       pages 2 to 8 of the tab control and their filling;
//   app/catalog_list_view.h   one stage's list, fill_catalog and set_row_colours;
//   app/row_colour_delegate.h the painting of a row from the colour table.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generators/generator_registry.h"  // GeneratorRegistry, generator_key

namespace qinghe {

// Column 5 of a row: whether the row has a generator.
inline constexpr std::string_view kRemarkAvailable = "功能有效";
inline constexpr std::string_view kRemarkNotWritten = "青禾太懒了还没写";

// One filled row of a list view: columns 0 to 5.
struct CatalogRow {
    std::string serial;  // 1-based line number, as text
    std::string semester;
    std::string category;
    std::string name;
    std::string example;
    std::string remark;
};

struct CatalogStage {
    std::string_view tab_title;  // "学龄前" … "六年级"; also the first part of each key
    std::string_view list_name;  // object name of the stage's list view
    std::string_view file_stem;  // data/<file_stem>.tsv
    int row_count;
};

// The seven stages in page order, 学龄前 first.
std::span<const CatalogStage> catalog_stages();
// Nothing for a title that is no stage.
const CatalogStage* find_catalog_stage(std::string_view tab_title);

// The stage's built-in text: lines joined by CR LF, fields by tabs (semester, category,
// name, example; the 六年级 lines lack the example).
std::string_view catalog_text(const CatalogStage& stage);

// The rows that have a generator: those whose key `registry` holds. The caller passes the
// registry it made at start-up, so the marks follow that registry and no other.
std::vector<int> available_serials(const CatalogStage& stage, const GeneratorRegistry& registry);
bool is_available(const CatalogStage& stage, int serial, const GeneratorRegistry& registry);

// The rows a list shows for `text`: serial, the fields, the drawn fraction examples of the
// first three 六年级 rows, and the remark from `available`.
std::vector<CatalogRow> fill_catalog_rows(std::string_view tab_title, std::string_view text,
                                          std::span<const int> available);
// The same for a built-in stage, marked by `registry`.
std::vector<CatalogRow> catalog_rows(const CatalogStage& stage, const GeneratorRegistry& registry);

// The keys of the rows `registry` marks available in the stage whose tab title is given
// ("学龄前" … "六年级"), in serial order; empty for a title that is no stage.
std::vector<std::string> available_generator_keys(std::string_view tab_title,
                                                  const GeneratorRegistry& registry);

// The folded key of row `serial` (1-based) of the stage with that tab title, whether or not
// the row has a generator; nothing for an unknown stage or serial.
std::optional<std::string> row_generator_key(std::string_view tab_title, int serial);

// The stage and serial of the row whose folded key that is; nothing for a key no row has.
struct CatalogPlace {
    const CatalogStage* stage = nullptr;
    int serial = 0;
};
std::optional<CatalogPlace> find_row_by_key(std::string_view key);

// The registry of `entries`, each under the key folded from the columns of its catalog row,
// the row `catalog_text_of` gives for its stage. An entry whose stage has no row of its
// serial, or whose row stands in another category, is a programming error: it throws
// std::logic_error naming the entry, so the program refuses to start without it.
using CatalogTextOf = std::function<std::string_view(const CatalogStage&)>;
GeneratorRegistry registry_of_rows(RowEntries entries,
                                   const CatalogTextOf& catalog_text_of = catalog_text);

// Every generator of every grade, under the built-in catalogs' keys.
GeneratorRegistry make_generator_registry();

}  // namespace qinghe
