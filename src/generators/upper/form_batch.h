#pragma once
// The upper grades' generators.
//
// Pieces:
//   - form_batch:          the shared shape: draw the form, make one question, emit, repeat
//                          until the batch is full, then finish the worksheet;
//   - integer_forms:       whole-number rows as data (draws, redraw rule, shown numbers and a
//                          layout whose value is the answer);
//   - decimal_rules:       random_decimal, random_decimal_text, round_half_even;
//   - fraction_templates:  the stacked-fraction templates, fraction_text, Euclid reduction;
//   - grade_three*, grade_four*, grade_six*: the rows of each grade and their registration.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/question_model.h"
#include "core/random_engine.h"
#include "generators/generator_registry.h"

namespace qinghe {

struct GradeQuestion {
    std::string question;
    std::string answer;
};

// Makes the question of form k (1-based); it redraws its own operands until they fit.
using FormQuestion = std::function<GradeQuestion(RandomEngine& random, int form)>;

// One generation: for each of the 100 questions the form is drawn with
// random_between(random, 1, form_count) (no draw when there is one form), then the question is made
// and written through the family's record.
Batch run_form_batch(RandomEngine& random, QuestionRecord& family_record, int form_count,
                     const FormQuestion& make_question);

// One catalog row of "口算练习" and its generator.
struct GradeRow {
    std::string_view semester;
    std::string_view name;
    int serial;
    Generator generator;
};

// Adds every row under its folded key of the stage with that tab title.
void register_rows(GeneratorRegistry& registry, std::string_view tab_title,
                   std::vector<GradeRow> rows);

// The folded catalog key of a mental-arithmetic row ("口算练习"), for instance
// "三年级_下册_口算练习_简单的小数加_减法_73".
std::string mental_arithmetic_key(std::string_view tab_title, std::string_view semester,
                                  std::string_view name, int serial);

}  // namespace qinghe
