/*
 * Joins the five texts that identify a catalog row into the flat key under which its generator is
 * looked up.
 */
#include "app/catalog/catalog.h"

#include "core/multi_replace.h"

namespace qinghe {

std::string generator_key(std::string_view tab_title, std::string_view semester,
                          std::string_view category, std::string_view name,
                          std::string_view serial) {
    std::string key;
    for (std::string_view part : {tab_title, semester, category, name}) {
        key.append(part);
        key.push_back('_');
    }
    key.append(serial);
    // For example 一年级, 上, 计算, 加法(10以内), 3 becomes 一年级_上_计算_加法_10以内__3; texts differing only in
    // folded characters share a key.
    return multi_replace(key, {{"(", "_"}, {")", "_"}, {"、", "_"}, {"~", "_"}});
}

// Not written yet: the catalog texts arrive with the catalog unit.
std::vector<std::string> available_generator_keys(std::string_view) { return {}; }
std::optional<std::string> row_generator_key(std::string_view, int) { return std::nullopt; }

}  // namespace qinghe
