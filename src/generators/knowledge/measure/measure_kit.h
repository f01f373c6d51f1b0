#pragma once
// What the measure, space and data rows share: amounts kept exactly in thousandths (π as
// 3.14 makes two places, a cone's third or a 千克 of 克 three), and one quantity a question
// asks for, written once and set as a fill-in, a true-or-false or a choice.
//
//     Asked{.stem = Content("一个长方形长8厘米，宽5厘米，它的周长是"), .answer = "26",
//           .slips = {"13", "40"}, .unit = "厘米"}
//       fill-in:   一个长方形长8厘米，宽5厘米，它的周长是(    )厘米。         26
//       judgement: 判断：一个长方形长8厘米，宽5厘米，它的周长是40厘米。(  )  ×
//       choice:    选择：一个长方形长8厘米，宽5厘米，它的周长是(  )          B
//                  A. 13厘米    B. 26厘米    C. 40厘米
//
// A slip is an answer a pupil gets by a known mistake (half the perimeter, the area for the
// perimeter); the false statements and the wrong choices are made of them.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/content.h"
#include "core/random_engine.h"
#include "generators/form_engine.h"
#include "generators/knowledge/knowledge_row.h"

namespace qinghe::measure {

// An exact amount in thousandths: 3.14 is 3140.
struct Amount {
    std::int64_t thousandths = 0;
};
constexpr Amount whole(std::int64_t value) {
    return {value * 1000};
}
// 3.14 as the rows write π.
inline constexpr std::int64_t kPiHundredths = 314;

// "26", "18.84", "0.5", "0.045": no trailing zeros, no point for a whole amount.
std::string amount_text(Amount amount);
std::string whole_text(std::int64_t value);
inline std::string num(std::int64_t value) {
    return whole_text(value);
}
inline std::string num(Amount amount) {
    return amount_text(amount);
}
// An amount of hundredths (π-sized answers): 1884 is "18.84".
inline std::string hundredths(std::int64_t value) {
    return amount_text({value * 10});
}

// The units of one length, with its area and volume; the letter forms carry superscripts.
struct LengthUnit {
    std::string_view length, area, volume;
};
inline constexpr LengthUnit kCentimetre = {"厘米", "平方厘米", "立方厘米"};
inline constexpr LengthUnit kDecimetre = {"分米", "平方分米", "立方分米"};
inline constexpr LengthUnit kMetre = {"米", "平方米", "立方米"};
inline constexpr LengthUnit kChineseUnits[] = {kCentimetre, kDecimetre, kMetre};
inline constexpr LengthUnit kLetterUnits[] = {
    {"cm", "cm²", "cm³"}, {"dm", "dm²", "dm³"}, {"m", "m²", "m³"}};
// 厘米, 分米 or 米; from 五年级 on a third of the time their letters.
LengthUnit draw_unit(RandomEngine& random, bool letters);

// A blank as wide as its answer, with room to write.
Content& gap(Content& content, std::string_view answer);

struct Asked {
    Content stem;                    // what comes before the blank
    std::string answer;              // what the blank takes
    std::vector<std::string> slips;  // wrong answers, none equal to the answer
    std::string unit;                // printed after the blank, and after every choice
    std::string tail = "。";         // after the unit: "。", "。（π取3.14）"
};
// "。（π取3.14）": the tail of the rows that reckon with π.
inline constexpr std::string_view kPiTail = "。（π取3.14）";

// The slips that differ from the answer and from each other, the first `most` of them.
std::vector<std::string> distinct_slips(const Asked& asked, std::size_t most);

Question as_fill_in(const Asked& asked);
// A sentence whose braced words are its blanks: "圆柱有{2}个底面。" -> "圆柱有(    )个底面。".
Question fill_in_marked(std::string_view text);
// One of a table of such sentences, as a 填空 kind.
template <std::size_t N>
Exercise marked_fill_ins(const std::string_view (&sentences)[N], int share = 1) {
    return {"填空", share, [&sentences](RandomEngine& random) {
                return fill_in_marked(sentences[random_index(random, N)]);
            }};
}
// True half the time; false statements put a slip in the answer's place. An Asked without
// slips is always true.
Question as_judgement(RandomEngine& random, const Asked& asked);
// The answer and up to three slips.
Question as_choice(RandomEngine& random, const Asked& asked);

using AskMaker = std::function<Asked(RandomEngine&)>;
// A row's kinds made of one kind of quantity: 填空, 判断 and 选择 in the given shares.
Exercise fill_in_of(AskMaker make, int share = 3);
Exercise judgement_of(AskMaker make, int share = 1);
Exercise choice_of(AskMaker make, int share = 1);

// One of a table's entries.
template <typename T, std::size_t N>
const T& pick(RandomEngine& random, const T (&table)[N]) {
    return table[random_index(random, static_cast<std::uint32_t>(N))];
}
template <typename T>
const T& pick(RandomEngine& random, const std::vector<T>& table) {
    return table[random_index(random, static_cast<std::uint32_t>(table.size()))];
}
inline bool coin(RandomEngine& random) {
    return random_index(random, 2) == 1;
}

}  // namespace qinghe::measure
