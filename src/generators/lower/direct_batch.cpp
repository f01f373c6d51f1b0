/*
 * Turns a list of parts into a generator whose run emits their questions in list order as one
 * batch. All makers are started before the first question is drawn, then each is called as often
 * as its part's count says.
 */
#include "generators/lower/direct_batch.h"

namespace qinghe::lower {

Generator direct_generator(DirectBatch batch) {
    return [batch = std::move(batch)](RandomEngine& random, QuestionRecord& family_record) {
        BatchBuilder builder(family_record);
        std::vector<QuestionMaker> makers;
        makers.reserve(batch.parts.size());
        for (const BatchPart& part : batch.parts)
            makers.push_back(part.start());
        for (std::size_t p = 0; p < batch.parts.size(); ++p) {
            for (int made = 0; made < batch.parts[p].count; ++made) {
                const QuestionText text = makers[p](random);
                builder.emit(text.question, text.answer);
            }
        }
        return builder.finish();
    };
}

BatchPart form_part(FormType type, int count) {
    check_form_type(type);
    // Copying a std::function copies what it captures; behind a shared pointer, copies of the part
    // share one type.
    auto kept = std::make_shared<const FormType>(std::move(type));
    return {[kept] {
                // The maker refers into *kept; holding kept as well keeps it alive.
                return QuestionMaker([kept, make = form_questions(*kept)](RandomEngine& random) {
                    return make(random);
                });
            },
            count};
}

}  // namespace qinghe::lower
