// Recipes (组卷) in the settings file: their own section in GBK, the other sections left as
// they were, every section kept whatever its key names.
#include "settings/recipe_store.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/gbk_text.h"
#include "settings/profile_file.h"

namespace qinghe {
namespace {

// The title has quotes, which are stored as tokens, and the second key has '=' and commas. The
// value may hold '=' because the recipe's name may not, so the first '=' of a line ends the name.
const Composition kUnitTest{"第三单元 \"测验\"",
                            {{"一年级_上册_口算练习_5以内的加法_2", 20, 2},
                             {"四则运算,numbers=3,ops=+-,max=20", 10, 0},
                             {"五年级_上册_没有生成器的行_7", 3, 5}}};

TEST(RecipeStore, ARecipeComesBackFromTheFileBytesAndLeavesTheOtherSectionsAlone) {
    const GbkCodec codec;
    // An older file: the windows' sections only, CR LF lines, one line no reader understands.
    const std::string old_file = codec.from_utf8(
        "[选择框]\r\n选择框_加=真\r\n不是设置的一行\r\n[编辑框]\r\n编辑框_最小值=2\r\n");
    ProfileFile file = ProfileFile::from_bytes(old_file);
    EXPECT_TRUE(recipe_names(file).empty());
    ASSERT_TRUE(store_recipe(file, "期中", kUnitTest));
    // An empty title is allowed; only the name must not be empty.
    ASSERT_TRUE(store_recipe(file, "周练", Composition{"", {{"k", 1, 0}}}));
    const std::string bytes = file.to_bytes();
    EXPECT_TRUE(bytes.starts_with(old_file)) << "the older sections stay byte for byte";
    // The search text begins with the section header, so it shows that the first recipe follows it
    // directly, with its quotes turned into tokens and "<||>" after the title.
    EXPECT_NE(bytes.find(codec.from_utf8("[组卷]\r\n期中=第三单元 #引号测验#引号<||>")),
              std::string::npos);

    const ProfileFile read = ProfileFile::from_bytes(bytes);
    EXPECT_EQ(recipe_names(read), (std::vector<std::string>{"期中", "周练"}));
    EXPECT_EQ(stored_recipe(read, "期中"), kUnitTest);  // the row without a generator too
    EXPECT_EQ(read.value("选择框", "选择框_加"), "真");
    // An unknown name gives an empty optional, not an empty composition.
    EXPECT_FALSE(stored_recipe(read, "没有"));

    ProfileFile changed = read;
    ASSERT_TRUE(store_recipe(changed, "期中", Composition{"改过", {{"k", 5, 1}}}));
    EXPECT_EQ(recipe_names(changed).size(), 2u) << "saved again in place";
    EXPECT_EQ(stored_recipe(changed, "期中")->title, "改过");
    EXPECT_TRUE(remove_recipe(changed, "期中"));
    // The second removal reports false because there is nothing left to remove.
    EXPECT_FALSE(remove_recipe(changed, "期中"));
    EXPECT_EQ(recipe_names(changed), (std::vector<std::string>{"周练"}));
    EXPECT_TRUE(changed.to_bytes().starts_with(old_file));
}

TEST(RecipeStore, DamagedValuesLoseNoSection) {
    // Counts that are no numbers read as 0, for the window to name; a bare key has count 0.
    const Composition read = composition_of_recipe("标题<||>k1<|>x<|>2<||>k2<||><|>3<|>");
    ASSERT_EQ(read.sections.size(), 3u);
    EXPECT_EQ(read.title, "标题");
    EXPECT_EQ(read.sections[0], (CompositionSection{"k1", 0, 2}));
    EXPECT_EQ(read.sections[1], (CompositionSection{"k2", 0, 0}));
    EXPECT_EQ(read.sections[2], (CompositionSection{"", 3, 0}));
    EXPECT_TRUE(composition_of_recipe("").sections.empty());
}

TEST(RecipeStore, NamesAndTextsTheFileCannotHoldAreRefused) {
    // The two token cases matter because "<|" in a title or key would be read back as a separator.
    // The last title is longer than the 10 239 bytes a value may keep, and cutting it would lose
    // the sections after it.
    const struct {
        std::string name;
        Composition composition;
        const char* english;
    } cases[] = {
        {"", kUnitTest, "needs a name"},
        {"  ", kUnitTest, "needs a name"},
        {"a=b", kUnitTest, "cannot hold a line break, '='"},
        {"[x", kUnitTest, "nor begin with '['"},
        {"两行\n", kUnitTest, "line break"},
        {"好", Composition{"a<|>b", {}}, "cannot hold a line break or '<|'"},
        {"好", Composition{"", {{"k<||>", 1, 0}}}, "'<|'"},
        {"\xF0\x9F\x98\x80", kUnitTest, "characters GBK lacks"},
        {"好", Composition{std::string(11000, 'x'), {}}, "too long"},
    };
    for (const auto& c : cases) {
        const std::optional<RecipeRefusal> refusal = recipe_refusal(c.name, c.composition);
        ASSERT_TRUE(refusal) << c.english;
        EXPECT_NE(refusal->english.find(c.english), std::string::npos) << refusal->english;
        EXPECT_FALSE(refusal->chinese.empty());
        // A new profile for every case, so that an entry wrongly stored by one cannot affect the
        // next.
        ProfileFile file;
        EXPECT_FALSE(store_recipe(file, c.name, c.composition));
        EXPECT_TRUE(recipe_names(file).empty());
    }
    // A space between characters is allowed in a name, unlike a name made of spaces alone.
    EXPECT_FALSE(recipe_refusal("单元测验 1", kUnitTest));
}

}  // namespace
}  // namespace qinghe
