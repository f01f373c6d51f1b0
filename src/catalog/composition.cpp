/*
 * Checks a paper composed of sections and builds the maker that deals it. A section's key names
 * either a catalog row or a drill with its settings written into the key; drill_section_settings
 * and drill_section_key read and write that second form. paper_maker validates first, gathers the
 * sections into groups, and returns a function that turns a seed into a Batch. When called, it
 * deals each group, cuts the records back into sections and joins them in the composition's order.
 * The remaining functions supply titles, headings, totals and notes from the same data.
 */
#include "catalog/composition.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include "catalog/catalog.h"
#include "core/random_engine.h"
#include "generators/seeded_generator.h"

namespace qinghe {

namespace {

// The columns a drill section spreads over, as a grade sheet's questions do.
constexpr int kDrillSectionBlocks = 4;

// The settings a drill text may name, each once, and how they differ from the form's.
struct DrillField {
    std::string_view name;
    // Exactly one of the two member pointers is set in each entry, and that choice decides whether
    // the setting is written with a value or as a bare name.
    std::int32_t DrillSettings::*number = nullptr;  // a number; else a flag
    bool DrillSettings::*flag = nullptr;
};
// The order here is also the order in which drill_section_key writes the settings. "ops" is
// missing because its value is a string, which both functions handle apart.
constexpr DrillField kDrillFields[] = {
    {"numbers", &DrillSettings::numbers},
    {"min", &DrillSettings::minimum},
    {"max", &DrillSettings::maximum},
    {"bound", &DrillSettings::answer_bound},
    {"reorder", nullptr, &DrillSettings::reorder_subtractions},
    {"bound-steps", nullptr, &DrillSettings::bound_steps},
};

// from_chars stops at the first character it cannot use, so the end pointer is compared too: "12x"
// is refused, as are " 12", "+12" and a number too large for 32 bits. A leading minus is accepted.
bool read_number(std::string_view text, std::int32_t& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

// What is wrong with one section, in words that stand alone.
std::optional<CompositionProblem> problem_of(const CompositionSection& section,
                                             const GeneratorRegistry& registry) {
    // The tests run from the key to the numbers, and the first that fails gives the message. Later
    // ones rely on earlier ones: the texts about a missing generator need the name and stage of a
    // known row.
    const SectionRow row = section_row(section.key, registry);
    if (!row.known) {
        std::string why;
        // The key is parsed again just to learn which setting failed, since section_row reports a
        // drill key it cannot read simply as unknown.
        if (section.key.starts_with(kDrillSectionKey) && !drill_section_settings(section.key, &why))
            return CompositionProblem{"四则运算的设置“" + why + "”看不懂。",
                                      "the drill setting '" + why +
                                          "' is not one of numbers, ops, min, max, bound, "
                                          "reorder, bound-steps"};
        return CompositionProblem{"题型“" + section.key + "”在题库里找不到。",
                                  "no catalog row has the key '" + section.key + "'"};
    }
    if (!row.available)
        return CompositionProblem{"“" + row.name + "”（" + row.stage + "）还不能出题，不能组卷。",
                                  row.stage + " row '" + row.name + "' has no generator"};
    if (section.count < 1 || section.count > kMaxSectionQuestions)
        return CompositionProblem{"题数要在 1 到 " + std::to_string(kMaxSectionQuestions) +
                                      " 之间，现在是 " + std::to_string(section.count) + "。",
                                  "the question count must be 1 to " +
                                      std::to_string(kMaxSectionQuestions) + ", not " +
                                      std::to_string(section.count)};
    if (section.points < 0 || section.points > kMaxSectionPoints)
        return CompositionProblem{"每题分数要在 0 到 " + std::to_string(kMaxSectionPoints) +
                                      " 之间，现在是 " + std::to_string(section.points) + "。",
                                  "the points per question must be 0 to " +
                                      std::to_string(kMaxSectionPoints) + ", not " +
                                      std::to_string(section.points)};
    if (std::optional<DrillSettings> drill = drill_section_settings(section.key)) {
        // The key does not carry a question count, so the section's count has to be put in before
        // the settings are checked as a whole.
        drill->question_count = section.count;
        if (std::optional<DrillRefusal> refused = check_drill_settings(*drill))
            return CompositionProblem{refused->chinese, refused->english};
    }
    return std::nullopt;
}

// A run of sections dealt as one batch: a row's sections with 题目不重复, else each alone.
struct SectionGroup {
    std::string key;
    // Indexes into Composition::sections, in ascending order; paper_maker hands out the batch's
    // records in this order.
    std::vector<std::size_t> sections;
    // The sum of the counts of those sections, which is the size of the batch to deal.
    int count = 0;
};

// Sections A:10, B:5, A:20 with Dealing::distinct give group A with sections 0 and 2 and count 30,
// and group B with section 1 and count 5. One batch for both A sections is what lets the dealing
// avoid repeats between them. With any other dealing there are three groups.
std::vector<SectionGroup> groups_of(const Composition& composition, Dealing dealing) {
    std::vector<SectionGroup> groups;
    for (std::size_t i = 0; i < composition.sections.size(); ++i) {
        const CompositionSection& section = composition.sections[i];
        auto found = std::find_if(groups.begin(), groups.end(), [&](const SectionGroup& group) {
            return group.key == section.key;
        });
        if (dealing != Dealing::distinct || found == groups.end()) {
            groups.push_back({section.key, {}, 0});
            // push_back may move the vector's storage, so the iterator is taken again instead of
            // reused.
            found = groups.end() - 1;
        }
        found->sections.push_back(i);
        found->count += section.count;
    }
    return groups;
}

// The count passed on is the group's, not one section's. paper_maker calls this only after
// composition_problem has found nothing wrong.
SeededBatchMaker group_maker(const SectionGroup& group, const GeneratorRegistry& registry,
                             Dealing dealing) {
    if (std::optional<DrillSettings> drill = drill_section_settings(group.key)) {
        drill->question_count = group.count;
        drill->dealing = dealing;
        return drill_batch_maker(*drill);
    }
    const Generator* generator = registry.find(group.key);
    return generator_batch_maker(generator != nullptr ? *generator : Generator{}, dealing,
                                 group.count);
}

}  // namespace

SectionRow section_row(std::string_view key, const GeneratorRegistry& registry) {
    SectionRow row;
    // Drill keys are tried first because they have no catalog row. Such a row keeps an empty
    // stage, and its name is the bare key without the settings.
    if (drill_section_settings(key)) {
        row.name = std::string(kDrillSectionKey);
        row.known = row.available = true;
        return row;
    }
    const std::optional<CatalogPlace> place = find_row_by_key(key);
    if (!place)
        return row;
    const std::vector<CatalogRow> rows = catalog_rows(*place->stage, registry);
    row.name = rows.at(static_cast<std::size_t>(place->serial - 1)).name;
    row.stage = std::string(place->stage->tab_title);
    row.known = true;
    // A row can be known without being available; problem_of words the two cases differently.
    row.available = registry.find(key) != nullptr;
    return row;
}

// Reads the drill key followed by items that each start with a comma. After the key,
// ",numbers=3,max=50,reorder" sets numbers to 3, maximum to 50 and the reorder flag, and leaves
// the other settings at their defaults. One unreadable item refuses the whole key, and `why`, when
// given, receives that item.
std::optional<DrillSettings> drill_section_settings(std::string_view key, std::string* why) {
    if (!key.starts_with(kDrillSectionKey))
        return std::nullopt;
    std::string_view rest = key.substr(kDrillSectionKey.size());
    DrillSettings settings;
    std::vector<std::string_view> seen;
    while (!rest.empty()) {
        // Only a comma may follow the key, so a longer word that merely begins with it is not
        // taken for a drill.
        if (rest.front() != ',') {
            if (why != nullptr)
                *why = std::string(rest);
            return std::nullopt;
        }
        rest.remove_prefix(1);
        // find gives npos for the last item; the min turns that into the remaining length, because
        // remove_prefix must not go past the end.
        const std::size_t end = std::min(rest.find(','), rest.size());
        const std::string_view item = rest.substr(0, end);
        rest.remove_prefix(end);
        const std::size_t equals = item.find('=');
        const std::string_view name = item.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
        bool read = false;
        // A name seen before leaves `read` false, so "max=5,max=9" is refused at "max=9" instead
        // of letting the later value win.
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) {
            seen.push_back(name);
            if (name == "ops" && equals != std::string_view::npos && drill_operator_signs(value)) {
                settings.operators = std::string(value);
                read = true;
            }
            for (const DrillField& field : kDrillFields) {
                if (field.name != name)
                    continue;
                // A number needs an equals sign and a flag must not have one: both "max" and
                // "reorder=1" are refused.
                if (field.number != nullptr && equals != std::string_view::npos)
                    read = read_number(value, settings.*field.number);
                else if (field.flag != nullptr && equals == std::string_view::npos)
                    read = settings.*field.flag = true;
            }
        }
        if (!read) {
            if (why != nullptr)
                *why = std::string(item);
            return std::nullopt;
        }
    }
    return settings;
}

// Only settings that differ from a default DrillSettings are written, so changing maximum alone to
// 50 gives the key plus ",max=50". The fixed order gives equal settings the same text, which
// matters because groups_of compares keys as text. A change to the defaults would change what the
// shorter keys mean.
std::string drill_section_key(const DrillSettings& settings) {
    const DrillSettings form;
    std::string key(kDrillSectionKey);
    for (const DrillField& field : kDrillFields) {
        if (field.number != nullptr && settings.*field.number != form.*field.number)
            key += "," + std::string(field.name) + "=" + std::to_string(settings.*field.number);
        if (field.flag != nullptr && settings.*field.flag)
            key += "," + std::string(field.name);
        // This sits in the loop only to place ops after numbers; it is written even when numbers
        // has its default and is left out.
        if (field.name == "numbers" && settings.operators != form.operators)
            key += ",ops=" + settings.operators;
    }
    return key;
}

std::optional<CompositionProblem> composition_problem(const Composition& composition,
                                                      const GeneratorRegistry& registry) {
    const int count = static_cast<int>(composition.sections.size());
    if (count == 0)
        return CompositionProblem{"组卷里还没有题：请先加入题型。",
                                  "the paper has no section: give one --section KEY:COUNT or more"};
    if (count > kMaxSections)
        return CompositionProblem{"一份卷子最多 " + std::to_string(kMaxSections) +
                                      " 部分，现在有 " + std::to_string(count) + " 部分。",
                                  "a paper holds at most " + std::to_string(kMaxSections) +
                                      " sections, not " + std::to_string(count)};
    // Stops at the first faulty section and puts its number, counted from 1, before the message.
    for (int i = 0; i < count; ++i)
        if (auto problem = problem_of(composition.sections[static_cast<std::size_t>(i)], registry))
            return CompositionProblem{"第" + chinese_number(i + 1) + "部分：" + problem->chinese,
                                      "section " + std::to_string(i + 1) + ": " + problem->english};
    return std::nullopt;
}

// A title the composition holds is returned as it is, without the date. Otherwise each stage
// appears once, in order of first use: sections of 一年级, 二年级 and 一年级 give "一年级、二年级", then a space
// and the date if there is one. A key with no catalog row counts under the drill's name.
std::string paper_title(const Composition& composition, std::string_view date) {
    if (!composition.title.empty())
        return composition.title;
    std::vector<std::string> stages;
    for (const CompositionSection& section : composition.sections) {
        std::string stage(kDrillSectionKey);
        if (const std::optional<CatalogPlace> place = find_row_by_key(section.key))
            stage = std::string(place->stage->tab_title);
        if (std::find(stages.begin(), stages.end(), stage) == stages.end())
            stages.push_back(stage);
    }
    std::string title;
    for (const std::string& stage : stages)
        title += (title.empty() ? "" : "、") + stage;
    return title + (title.empty() || date.empty() ? "" : " ") + std::string(date);
}

// The digit before 十 is written only from 20 on: 10 is 十, 12 is 十二, 21 is 二十一. The empty entry for
// 0 keeps 20 at 二十. Numbers outside 1 to 99 fall back to Arabic digits.
std::string chinese_number(int number) {
    static constexpr std::string_view kDigits[] = {"",   "一", "二", "三", "四",
                                                   "五", "六", "七", "八", "九"};
    if (number < 1 || number > 99)
        return std::to_string(number);
    const int tens = number / 10;
    const int units = number % 10;
    std::string text;
    if (tens > 1)
        text += kDigits[tens];
    if (tens > 0)
        text += "十";
    return text + std::string(kDigits[units]);
}

std::string section_heading(int number, const std::string& name, int count, int points) {
    std::string heading = chinese_number(number) + "、" + name;
    // Zero points means the section is not scored, and the bracket is left out. With 5 points and
    // 20 questions it reads （每题5分，共100分）.
    if (points > 0)
        heading +=
            "（每题" + std::to_string(points) + "分，共" + std::to_string(points * count) + "分）";
    return heading;
}

// Gives the number of questions in each column when the section spreads over as many columns as
// its shape allows, rounded up. With 4 columns, 10 questions give (10 + 3) / 4 = 3, while 3
// questions use 3 columns of 1.
int section_depth(SheetShape shape, int count) {
    const SheetShapeEntry& form = sheet_shape(shape);
    const int blocks =
        form.per_column > 0 ? form.most_questions / form.per_column : kDrillSectionBlocks;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires,
    // and the lower bound of 1 keeps the division valid for a count of 0.
    const int used = std::clamp(count, 1, std::max(1, blocks));
    return (count + used - 1) / used;
}

std::string section_note(const CompositionSection& section, const GeneratorRegistry& registry) {
    const std::optional<CompositionProblem> problem = problem_of(section, registry);
    return problem ? problem->chinese : std::string();
}

void move_section(Composition& composition, std::size_t from, std::size_t to) {
    auto& sections = composition.sections;
    if (from >= sections.size() || to >= sections.size() || from == to)
        return;
    CompositionSection moved = std::move(sections[from]);
    sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(from));
    // After the erase, `to` counts in the shortened list, so the section ends up at exactly that
    // index: moving 0 to 2 in A B C D gives B C A D.
    sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
}

CompositionTotals composition_totals(const Composition& composition) {
    CompositionTotals totals;
    for (const CompositionSection& section : composition.sections) {
        totals.questions += section.count;
        totals.points += section.count * section.points;
    }
    return totals;
}

// A composition with a problem still yields a maker, one that throws BatchRefused when called, so
// the caller meets the refusal where it deals. The title is used as given; paper_title is not
// consulted here.
SeededBatchMaker paper_maker(const Composition& composition, const GeneratorRegistry& registry,
                             Dealing dealing, std::string title) {
    if (std::optional<CompositionProblem> problem = composition_problem(composition, registry))
        return [problem = *problem](std::uint64_t) -> Batch {
            throw BatchRefused(problem.chinese, problem.english);
        };
    struct Group {
        SeededBatchMaker make;
        std::vector<std::size_t> sections;
    };
    std::vector<Group> groups;
    for (const SectionGroup& group : groups_of(composition, dealing))
        groups.push_back({group_maker(group, registry, dealing), group.sections});
    // The names are looked up now because the returned function captures the composition and these
    // strings, not the registry reference.
    std::vector<std::string> names;
    for (const CompositionSection& section : composition.sections)
        names.push_back(section_row(section.key, registry).name);
    return seeded_batch_maker([composition, groups = std::move(groups), names = std::move(names),
                               title = std::move(title)](RandomEngine& random, QuestionRecord&) {
        const std::size_t count = composition.sections.size();
        std::vector<std::vector<QuestionRecord>> records(count);
        std::vector<Batch> made(groups.size());
        std::vector<std::size_t> made_by(count);
        // The order of the groups fixes which seed each gets, so the same seed and composition
        // repeat the paper, while reordering the loop would change it.
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // Each row's batch from a seed of its own, drawn from the paper's in order.
            made[g] = groups[g].make(random.next());
            std::size_t at = 0;
            for (std::size_t s : groups[g].sections) {
                const auto wanted = static_cast<std::size_t>(composition.sections[s].count);
                const auto& all = made[g].records;
                // `at` moves through the group's batch: counts 10 and 20 take records 0 to 9 and
                // 10 to 29. If only 25 were dealt, the min leaves the second section with 15.
                const std::size_t end = std::min(all.size(), at + wanted);
                records[s].assign(all.begin() + static_cast<std::ptrdiff_t>(at),
                                  all.begin() + static_cast<std::ptrdiff_t>(end));
                at = end;
                made_by[s] = g;
            }
        }
        Batch paper;
        paper.title = title;
        // This is the starting shape; a tall section replaces it below, and the last one decides
        // when there are several.
        paper.shape = SheetShape::grade;
        // Groups may join sections that stand apart, so the paper is put together by section
        // index, not by group.
        for (std::size_t s = 0; s < count; ++s) {
            const CompositionSection& wanted = composition.sections[s];
            const Batch& from = made[made_by[s]];
            BatchSection section;
            section.key = wanted.key;
            // The index of the section's first question in the whole paper, so it must be read
            // before the records are appended.
            section.first = static_cast<int>(paper.records.size());
            // The number actually dealt, which may be below the number asked for; the column depth
            // and the total in the heading follow it.
            section.count = static_cast<int>(records[s].size());
            section.shape = from.shape;
            section.per_column = section_depth(from.shape, section.count);
            section.points = wanted.points;
            section.heading =
                section_heading(static_cast<int>(s) + 1, names[s], section.count, wanted.points);
            paper.records.insert(paper.records.end(), records[s].begin(), records[s].end());
            paper.sections.push_back(std::move(section));
            // A tall section prints the paper as tall sheets print.
            if (sheet_shape(from.shape).tall())
                paper.shape = from.shape;
        }
        paper.question_count = static_cast<std::int32_t>(paper.records.size());
        return paper;
    });
}

}  // namespace qinghe
