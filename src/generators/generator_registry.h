#pragma once
// The table from a catalog row's GeneratorKey to its generator.
//
// Each grade unit registers its generators under the exact folded keys of its catalog
// rows, for instance "一年级_上册_口算练习_5以内的数比大小_1". The dispatch looks a key up
// and calls the generator with a fresh question_texts list.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_context.h"

namespace qinghe {

using QuestionTexts = std::vector<std::string>;
using Generator = std::function<void(AppContext&, QuestionTexts&)>;

class GeneratorRegistry {
  public:
    // A key registered twice is a programming error and throws std::logic_error.
    void add(std::string key, Generator generator);
    const Generator* find(std::string_view key) const;
    std::vector<std::string> keys() const;
    int size() const { return static_cast<int>(generators_.size()); }

  private:
    std::map<std::string, Generator, std::less<>> generators_;
};

// Registration, one function per grade unit.
void register_grade_one(GeneratorRegistry& registry);
void register_grade_two_first(GeneratorRegistry& registry);
void register_grade_two_second(GeneratorRegistry& registry);
void register_grade_three(GeneratorRegistry& registry);
void register_grade_four(GeneratorRegistry& registry);
void register_grade_six(GeneratorRegistry& registry);

// Every generator of every grade.
GeneratorRegistry make_generator_registry();

}  // namespace qinghe
