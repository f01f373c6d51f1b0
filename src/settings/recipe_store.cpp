/*
 * Turns a composition into one line of text and back, and keeps such lines as entries of one
 * section of a profile file, keyed by recipe name. Storing first runs the refusal checks, which
 * end with a trial write and read in an empty profile, so a recipe that would come back altered is
 * turned away. Storing and removing change only the profile in memory; the caller has to save it.
 */
#include "settings/recipe_store.h"

#include <charconv>

#include "settings/profile_file.h"
#include "settings/stored_values.h"

namespace qinghe {

namespace {

constexpr std::string_view kSeparatorStart = "<|";

// Gives one part more than there are separators, empty ones included, so even empty text yields
// one part and front() has an element. The parts are views into the text passed in.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + separator.size());
    }
}

int number_of(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops early and gives 0. Empty text and a number too
    // large for int also give 0, as from_chars then leaves the value alone.
    return result.ptr == text.data() + text.size() ? value : 0;
}

bool breaks_a_line(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

std::string recipe_value(const Composition& composition) {
    std::string value = composition.title;
    for (const CompositionSection& section : composition.sections)
        value += std::string(kEntrySeparator) + section.key + std::string(kFieldSeparator) +
                 std::to_string(section.count) + std::string(kFieldSeparator) +
                 std::to_string(section.points);
    // The profile strips a pair of double quotes around a value, so a title such as "A" in quotes
    // would lose them if they were stored bare.
    return replace_all(value, "\"", kQuoteToken);
}

Composition composition_of_recipe(std::string_view value) {
    // Held in a named string because the parts and fields below are views into it.
    const std::string text = replace_all(value, kQuoteToken, "\"");
    const std::vector<std::string_view> parts = split(text, kEntrySeparator);
    Composition composition;
    composition.title = std::string(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::vector<std::string_view> fields = split(parts[i], kFieldSeparator);
        CompositionSection section;
        section.key = std::string(fields[0]);
        // Fields that are missing count as 0, and those past the third are ignored.
        section.count = fields.size() > 1 ? number_of(fields[1]) : 0;
        section.points = fields.size() > 2 ? number_of(fields[2]) : 0;
        composition.sections.push_back(std::move(section));
    }
    return composition;
}

std::optional<RecipeRefusal> recipe_refusal(std::string_view name, const Composition& composition) {
    const auto trimmed_empty = name.find_first_not_of(" \t") == std::string_view::npos;
    if (trimmed_empty)
        return RecipeRefusal{"请给这份组卷起个名字。", "a recipe needs a name"};
    // front() needs a name that is not empty, which the blank check above ensures.
    if (breaks_a_line(name) || name.find('=') != std::string_view::npos ||
        name.find('"') != std::string_view::npos || name.front() == '[')
        return RecipeRefusal{"组卷的名字里不能有换行、等号、引号，也不能以“[”开头。",
                             "a recipe name cannot hold a line break, '=' or '\"', nor begin "
                             "with '['"};
    bool separators = composition.title.find(kSeparatorStart) != std::string::npos ||
                      breaks_a_line(composition.title);
    for (const CompositionSection& section : composition.sections)
        separators = separators || section.key.find(kSeparatorStart) != std::string::npos ||
                     breaks_a_line(section.key);
    if (separators)
        return RecipeRefusal{"标题或题型里不能有换行或“<|”。",
                             "the title and the keys cannot hold a line break or '<|'"};
    ProfileFile probe;
    // set_value succeeds even when it cuts a long value, so the text is also read back and
    // compared. That catches characters lost in GBK and outer spaces too: a title " A" would
    // return as "A".
    if (!probe.set_value(kRecipeSection, name, recipe_value(composition)) ||
        probe.value(kRecipeSection, name) != recipe_value(composition))
        return RecipeRefusal{"设置文件存不下这个名字或这份组卷（太长，或有 GBK 以外的字）。",
                             "the settings file cannot hold that name or recipe (too long, or "
                             "characters GBK lacks)"};
    return std::nullopt;
}

std::vector<std::string> recipe_names(const ProfileFile& file) {
    return file.keys(kRecipeSection);
}

std::optional<Composition> stored_recipe(const ProfileFile& file, std::string_view name) {
    const std::optional<std::string> value = file.value(kRecipeSection, name);
    if (!value)
        return std::nullopt;
    return composition_of_recipe(*value);
}

bool store_recipe(ProfileFile& file, std::string_view name, const Composition& composition) {
    // A refusal that holds a value means no; nullopt lets the recipe through. A recipe already
    // stored under the name, ASCII case aside, is replaced.
    if (recipe_refusal(name, composition))
        return false;
    return file.set_value(kRecipeSection, name, recipe_value(composition));
}

bool remove_recipe(ProfileFile& file, std::string_view name) {
    return file.remove_value(kRecipeSection, name);
}

}  // namespace qinghe
