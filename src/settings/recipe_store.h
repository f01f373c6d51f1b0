#pragma once
// Recipes: compositions (组卷) kept under a name in the settings file, in a section of their
// own beside the windows' controls, so an older file loads as it was.
//
// One key per recipe, named by it; the value is the title and then each section, as the
// selectors are kept: "title<||>key<|>count<|>points<||>…", every double quote written as
// "#引号". A section is kept whatever its key names: a row that has lost its generator comes
// back as it was saved, for the window to mark and refuse.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/paper_composition.h"

namespace qinghe {

class ProfileFile;

inline constexpr std::string_view kRecipeSection = "组卷";

// The value a recipe is kept as, and the composition read from one; a part that is no
// number reads as 0 (the window then says the count is wrong), nothing is left out.
std::string recipe_value(const Composition& composition);
Composition composition_of_recipe(std::string_view value);

// Why a name or a composition cannot be kept (a name the file cannot hold as a key, a text
// holding the separators or a line break); nothing when it can. In Chinese for the window,
// in English for the command line.
struct RecipeRefusal {
    std::string chinese;
    std::string english;
};
std::optional<RecipeRefusal> recipe_refusal(std::string_view name, const Composition& composition);

std::vector<std::string> recipe_names(const ProfileFile& file);
std::optional<Composition> stored_recipe(const ProfileFile& file, std::string_view name);
// False when the file refuses the name or the value (recipe_refusal says why beforehand).
bool store_recipe(ProfileFile& file, std::string_view name, const Composition& composition);
bool remove_recipe(ProfileFile& file, std::string_view name);

}  // namespace qinghe
