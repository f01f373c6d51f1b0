/*
 * Runs a generator under consecutive seeds and pools the records, and turns question strings back
 * into integers so that tests can judge a question by its text alone. The functions keep no state
 * between calls.
 */
#include "lower_batch_support.h"

#include <gtest/gtest.h>

#include <cctype>

#include "core/app_context.h"

namespace qinghe::testing {

std::vector<QuestionRecord> run_batches(const std::string& key, int batches) {
    std::vector<QuestionRecord> records;
    for (int seed = 1; seed <= batches; ++seed) {
        const Batch batch = run_generator(key, static_cast<std::uint64_t>(seed));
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
        // Only digit runs count: a sign or decimal point merely separates, so "-3" reads as 3 and
        // "2.5" as 2 and 5.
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
    // The added comma closes the last term, so the loop cuts it off like the others; after
    // "40,30,(    ),10," is used up, rest is empty and the search ends.
    std::string rest = record.question + ",";
    for (auto comma = rest.find(','); comma != std::string::npos; comma = rest.find(',')) {
        const std::string term = rest.substr(0, comma);
        terms.push_back(term == "(    )" ? std::stoi(record.answer) : std::stoi(term));
        rest.erase(0, comma + 1);
    }
    return terms;
}

}  // namespace qinghe::testing
