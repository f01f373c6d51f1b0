// The one-line renderer given any printed text: it ends, and valid UTF-8 in gives valid
// UTF-8 out, on one line.
#include "core/inline_text.h"
#include "core/utf8.h"
#include "fuzz/fuzz_check.h"

using namespace qinghe;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view printed(reinterpret_cast<const char*>(data), size);
    const std::string line = inline_text(printed);
    if (utf8::is_valid(printed))
        fuzz::check(utf8::is_valid(line), "valid UTF-8 stays valid");
    QuestionRecord record{"", std::string(printed), std::string(printed), ""};
    const std::string question = inline_question_of(record);
    const std::string answer = inline_answer_of(record);
    fuzz::check(question == line, "a record without inline texts reads its question");
    fuzz::check(answer.size() <= 4 * (printed.size() + 8), "the answer stays near its size");
    return 0;
}
