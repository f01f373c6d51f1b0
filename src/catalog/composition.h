#pragma once
// A composed paper (组卷): ordered sections, each a catalog row or the four-operations drill
// with its settings and a question count, optionally points per question, under one title.
//
// A paper is one batch made from one seed (core/seeded_batch.h): each row's questions from a
// seed drawn from the paper's in turn, the records of the sections one after the other and
// the sections (core/batch_section.h) saying where each begins and how it is laid out. So a
// class set of papers is a set of such batches, and the seed a paper carries makes it again.
//
// With 题目不重复 the sections of one row are dealt as one batch and shared out in their
// order: no question stands twice on a paper.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/four_ops_drill.h"
#include "core/paper_composition.h"
#include "core/question_model.h"
#include "core/seeded_batch.h"
#include "generators/generator_registry.h"

namespace qinghe {

// Why a composition or one of its sections gives no paper: in Chinese for the window, in
// English for the command line.
struct CompositionProblem {
    std::string chinese;
    std::string english;
};

// What a section's key names.
struct SectionRow {
    std::string name;        // the row's name; "四则运算" for the drill
    std::string stage;       // its stage's tab title; empty for the drill
    bool known = false;      // a catalog row or a drill text
    bool available = false;  // it has a generator (the drill always has)
};
SectionRow section_row(std::string_view key, const GeneratorRegistry& registry);

// The drill's settings a section text gives, or nothing when the text is no drill text or
// holds a setting that is not one ("why" then says which, when given).
std::optional<DrillSettings> drill_section_settings(std::string_view key,
                                                    std::string* why = nullptr);
// The section text of drill settings: the key and each setting that differs from the form's
// default.
std::string drill_section_key(const DrillSettings& settings);

// The first problem of the composition, its section numbered as printed ("第2题" / "section 2").
std::optional<CompositionProblem> composition_problem(const Composition& composition,
                                                      const GeneratorRegistry& registry);

// Why the 组卷 page cannot make this section, as it notes beside the section; empty when it
// can.
std::string section_note(const CompositionSection& section, const GeneratorRegistry& registry);

// Moves section `from` to the place `to` (0-based), the others keeping their order.
void move_section(Composition& composition, std::size_t from, std::size_t to);

// The title printed: the composition's own, or its rows' stages joined by "、" and `date`.
std::string paper_title(const Composition& composition, std::string_view date);

// "三、20以内的进位加法（每题2分，共40分）": section `number` (1-based) headed.
std::string section_heading(int number, const std::string& name, int count, int points);
// 1 … 99 as Chinese numerals: 一, 十, 十一, 二十三.
std::string chinese_number(int number);

// How deep a section's columns are: its questions spread over as many columns as a sheet of
// its shape has (four of a grade sheet's, two of a sentence sheet's), fewer when it has fewer
// questions, so a short section reads across the paper.
int section_depth(SheetShape shape, int count);

// The questions and points of a composition, as the window shows them.
struct CompositionTotals {
    int questions = 0;
    int points = 0;
};
CompositionTotals composition_totals(const Composition& composition);

// The maker of papers of the composition, titled `title`, the rows dealt as `dealing` says.
// A composition with a problem makes none: its maker throws BatchRefused saying why.
SeededBatchMaker paper_maker(const Composition& composition, const GeneratorRegistry& registry,
                             Dealing dealing, std::string title);

}  // namespace qinghe
