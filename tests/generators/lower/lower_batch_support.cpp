#include "lower_batch_support.h"

#include <gtest/gtest.h>

#include <cctype>

#include "core/app_context.h"
#include "core/random_source.h"

namespace qinghe::testing {

const GeneratorRegistry& lower_registry() {
    static const GeneratorRegistry registry = make_generator_registry();
    return registry;
}

CapturedBatch run_generator(const std::string& key, std::uint64_t seed) {
    CapturedBatch batch;
    const Generator* generator = lower_registry().find(key);
    if (generator == nullptr) {
        ADD_FAILURE() << "no generator for " << key;
        return batch;
    }
    AppContext context;
    context.set_print_window_opener([&batch](AppContext& opened) {
        ++batch.windows_opened;
        batch.records = opened.worksheet.records();
        batch.question_count = opened.state.question_count;
        batch.grade_pending = opened.state.grade_pending;
    });
    seed_random(seed);
    (*generator)(context, batch.question_texts);
    return batch;
}

std::vector<QuestionRecord> run_batches(const std::string& key, int batches) {
    std::vector<QuestionRecord> records;
    for (int seed = 1; seed <= batches; ++seed) {
        const CapturedBatch batch = run_generator(key, static_cast<std::uint64_t>(seed));
        records.insert(records.end(), batch.records.begin(), batch.records.end());
    }
    return records;
}

std::vector<int> numbers_in(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = value * 10 + (text[i++] - '0');
        }
        numbers.push_back(value);
    }
    return numbers;
}

std::vector<int> number_order_terms(const QuestionRecord& record) {
    std::vector<int> terms;
    std::string rest = record.question + ",";
    for (auto comma = rest.find(','); comma != std::string::npos; comma = rest.find(',')) {
        const std::string term = rest.substr(0, comma);
        terms.push_back(term == "(    )" ? std::stoi(record.answer) : std::stoi(term));
        rest.erase(0, comma + 1);
    }
    return terms;
}

}  // namespace qinghe::testing
