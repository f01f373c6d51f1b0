#include "generators/generator_steps.h"

#include <utility>

namespace qinghe {

void BatchBuilder::emit(const std::string& question, const std::string& answer) {
    record_.answer = answer;
    record_.question = question;
    batch_.records.push_back(record_);
}

void BatchBuilder::emit(const std::string& question, const std::string& answer,
                        const std::string& solved_line) {
    record_.solved_line = solved_line;
    emit(question, answer);
}

Batch BatchBuilder::finish(bool tall_rows) {
    batch_.question_count = static_cast<int>(batch_.records.size());
    batch_.layout = BatchLayout::grade;
    batch_.tall_rows = tall_rows && !batch_.records.empty();
    return std::move(batch_);
}

}  // namespace qinghe
