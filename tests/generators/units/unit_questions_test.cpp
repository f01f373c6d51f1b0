// Unit-conversion questions read back as amounts: the answer must make the question true.

#include "generators/units/unit_questions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "generators/units/unit_rows.h"

namespace qinghe {
namespace {

// Amounts in thousandths of the small unit, so grade five's decimals read exactly.
constexpr std::int64_t kMilli = 1000;

// Keeps a reference to the pair, so the pair must outlive the reader.
struct Reader {
    const UnitPair& pair;

    // "1元5角", "4.14dm3", "15角": the amount, or nothing when a unit is not the pair's.
    std::optional<std::int64_t> amount(std::string_view text) const {
        // Adds up number-and-unit pieces until the text is used up. With ten 角 to the 元, "1元5角"
        // gives 1×1000×10 + 5×1000×1 = 15000, the same as "15角". Empty text gives 0, and a number
        // without a unit of the pair gives nothing.
        std::int64_t total = 0;
        while (!text.empty()) {
            std::size_t used = 0;
            std::int64_t whole = 0, fraction = 0, scale = 1;
            bool point = false;
            // Unit names are UTF-8, whose bytes can be negative as plain char. std::isdigit is
            // undefined for such values, hence the cast.
            for (; used < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[used])) || text[used] == '.');
                 ++used) {
                if (text[used] == '.') {
                    point = true;
                } else if (point) {
                    // Digits after the point collect in fraction while scale grows tenfold for
                    // each: ".14" ends as 14 with scale 100.
                    fraction = fraction * 10 + (text[used] - '0');
                    scale *= 10;
                } else {
                    whole = whole * 10 + (text[used] - '0');
                }
            }
            // A piece must start with a digit or a point; a stray sign or a unit without a number
            // makes the text unreadable.
            if (used == 0)
                return std::nullopt;
            text.remove_prefix(used);
            // The longer name first: "分米" is no "分".
            const bool large_first = pair.large.size() >= pair.small.size();
            const std::string_view first = large_first ? pair.large : pair.small;
            const std::string_view second = large_first ? pair.small : pair.large;
            std::int64_t unit = 0;
            if (text.starts_with(first)) {
                // first may be either unit, so it is compared with the large one again to choose
                // the factor. The small unit counts as 1.
                unit = first == pair.large ? pair.factor : 1;
                text.remove_prefix(first.size());
            } else if (text.starts_with(second)) {
                unit = second == pair.large ? pair.factor : 1;
                text.remove_prefix(second.size());
            } else {
                return std::nullopt;
            }
            // Multiplying before dividing keeps the decimals: 14 × 1000 / 100 = 140, while 14 /
            // 100 would already be 0. This is exact for up to three decimal places.
            total += (whole * kMilli + fraction * kMilli / scale) * unit;
        }
        return total;
    }

    std::int64_t unit_of(std::string_view name) const {
        return name == pair.large ? pair.factor : 1;
    }
};

// Returns the whole text when the mark is absent. The result is a view into the text passed in and
// is valid only as long as that is.
std::string_view before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}
// The mark must be present, since npos plus its length would wrap round to a small offset. The
// callers look for it first.
std::string_view after(std::string_view text, std::string_view mark) {
    return text.substr(text.find(mark) + mark.size());
}

// A question as the sheet prints it.
struct Printed {
    std::string question;
    std::string answer;
};

// Starts from a fresh record for each question, so nothing of the previous one can remain in the
// texts that are returned.
Printed printed_next(FormDealer& dealer, RandomEngine& random) {
    QuestionRecord record;
    dealer.next(random, record);
    return {record.question, record.answer};
}

// Checks one question of `pair`; returns what went wrong, or nothing.
std::optional<std::string> wrong(const UnitPair& pair, const Printed& q, bool decimals) {
    // Comparisons are recognised by the box and finished first, as they have no blank to fill.
    // Conversions and sums then share one path: fill the blank, add up the left side and compare
    // it with the right.
    const Reader read{pair};
    const std::string_view text = q.question;
    if (text.find(" □ ") != std::string_view::npos) {
        const auto left = read.amount(before(text, " □ "));
        const auto right = read.amount(after(text, " □ "));
        if (!left || !right)
            return "unreadable comparison";
        // Works the sign out from the two amounts, independently of the answer given: "2元 □ 15角"
        // is 20000 against 15000, so ">".
        const char* sign = *left > *right ? ">" : *left < *right ? "<" : "=";
        return q.answer == sign ? std::nullopt : std::optional<std::string>("wrong sign");
    }
    if (text.find("(   )") == std::string_view::npos || text.find('=') == std::string_view::npos)
        return "no blank";
    // The answer goes into the blank; both sides must then be the same amount.
    std::string filled(text);
    // 5 is the length of the blank, two brackets and three spaces. It can stand on either side of
    // "=", as in "(   )cm3=4.14dm3", so the answer goes in before the text is split.
    filled.replace(filled.find("(   )"), 5, q.answer);
    // These views point into filled and are taken only after the replacement, which may move its
    // characters.
    const std::string_view left_side = before(filled, "=");
    const std::string_view right_side = after(filled, "=");
    std::int64_t left = 0;
    for (std::string_view rest = left_side; !rest.empty();) {
        // The search starts at index 1 so that the sign heading the rest is not found again.
        // "4元+1元2角" splits into "4元" and "+1元2角", then adds 40000 + 12000 = 52000.
        const std::size_t sign = rest.find_first_of("+-", 1);
        const std::string_view term = rest.substr(0, sign);
        const bool minus = term.starts_with("-");
        // The sign is cut off because amount() accepts only pieces that begin with a number.
        const auto amount = read.amount(minus || term.starts_with("+") ? term.substr(1) : term);
        if (!amount)
            return "unreadable term " + std::string(term);
        left += minus ? -*amount : *amount;
        rest = sign == std::string_view::npos ? std::string_view{} : rest.substr(sign);
    }
    const auto right = read.amount(right_side);
    if (!right)
        return "unreadable right side";
    if (left != *right)
        return "sides differ";
    if (!decimals && q.answer.find('.') != std::string::npos)
        return "a decimal below grade five";
    // 1.50 and 1.5 are the same amount, so the comparison of the sides cannot notice the extra
    // zero. Whole answers such as 20 are exempt because they have no point.
    if (q.answer.find('.') != std::string::npos && q.answer.back() == '0')
        return "a trailing zero";
    return std::nullopt;
}

// One dealer per form of the row, so each form is tried on its own.
std::vector<FormRow> forms_alone(const UnitRow& row) {
    std::vector<FormRow> alone;
    for (const Form& form : unit_form_row(row).forms)
        alone.push_back(FormRow{.forms = {form}});
    return alone;
}

TEST(UnitQuestions, EveryFormOfEveryRowHoldsTrue) {
    // A fixed seed makes the run deal the same questions each time, so a reported one can be found
    // again.
    RandomEngine random(20261219);
    for (const UnitCatalogRow& catalog : unit_catalog_rows()) {
        const UnitRow& row = catalog.row;
        const bool decimals =
            row.task == UnitTask::convert_decimal || row.task == UnitTask::compute_decimal;
        const int shapes = unit_shape_count(row.task);
        const std::vector<FormRow> alone = forms_alone(row);
        // The forms are expected pair by pair, with the same number of shapes for each pair. The
        // index arithmetic below depends on that order.
        ASSERT_EQ(alone.size(), row.pairs.size() * shapes);
        for (std::size_t form = 0; form < alone.size(); ++form) {
            // Integer division finds the pair: with 6 shapes, forms 0 to 5 belong to the first
            // pair and 6 to 11 to the second.
            const UnitPair& pair = unit_pair(row.pairs[form / shapes]);
            FormDealer dealer(alone[form], false);
            std::set<std::string> seen;
            for (int i = 0; i < 300; ++i) {
                const Printed q = printed_next(dealer, random);
                const auto fault = wrong(pair, q, decimals);
                // *fault is evaluated only when the assertion fails, and then the optional holds a
                // message.
                ASSERT_FALSE(fault)
                    << catalog.tab_title << " row " << catalog.serial << " form " << form + 1
                    << ": " << q.question << " → " << q.answer << ": " << *fault;
                // Whole answers stay within what the stage counts to.
                if (!decimals && q.answer != "<" && q.answer != ">" && q.answer != "=") {
                    // The bound is counted in small units and allows one large unit beyond
                    // most_large: with 5 and a factor of 10 it is 60. Signs are left out because
                    // std::stoll throws on text without a number.
                    EXPECT_LE(std::stoll(q.answer), (row.most_large + 1) * pair.factor)
                        << q.question;
                }
                seen.insert(q.question);
            }
            // A form stuck on a few questions would pass the checks above, so at least four
            // different texts are required in 300 draws.
            EXPECT_GT(seen.size(), 3u)
                << catalog.tab_title << " row " << catalog.serial << " form " << form + 1;
        }
    }
}

TEST(UnitQuestions, ComparisonFormsGiveEachSignOnBothSides) {
    RandomEngine random(5);
    const std::vector<FormRow> alone = forms_alone({UnitTask::compare, {UnitPairId::yuan_jiao}, 5});
    // Indexed by form. The second three mirror the first three: with the sides exchanged, ">"
    // turns into "<" and "=" stays.
    const char* expected[] = {"=", ">", "<", "=", "<", ">"};
    ASSERT_EQ(alone.size(), 6u);
    for (std::size_t form = 0; form < alone.size(); ++form) {
        FormDealer dealer(alone[form], false);
        for (int i = 0; i < 50; ++i) {
            const Printed q = printed_next(dealer, random);
            EXPECT_EQ(q.answer, expected[form]) << q.question;
            // The amount in 元 stands first in forms 1 to 3.
            EXPECT_EQ(before(q.question, " □ ").find("元") != std::string_view::npos, form < 3)
                << q.question;
        }
    }
}

TEST(UnitQuestions, AmountTexts) {
    const UnitPair& money = unit_pair(UnitPairId::yuan_jiao);
    // The amount is given in the small unit, and a part that is zero is left out: 20 becomes "2元",
    // without a "0角".
    EXPECT_EQ(quantity_text(money, 15), "1元5角");
    EXPECT_EQ(quantity_text(money, 20), "2元");
    EXPECT_EQ(quantity_text(money, 7), "7角");
    // The first argument is divided by the second and written without trailing zeros, while zeros
    // right after the point stay: 50 of 1000 is "0.05".
    EXPECT_EQ(scaled_text(4140, 1000), "4.14");
    EXPECT_EQ(scaled_text(2000, 1000), "2");
    EXPECT_EQ(scaled_text(50, 1000), "0.05");
    EXPECT_EQ(scaled_text(1800, 1000), "1.8");
}

TEST(UnitQuestions, TheExamplesOfTheCatalogAreAmongTheShapes) {
    // One question of each shape the catalog shows, found by drawing until it appears.
    RandomEngine random(11);
    // Draws until the exact text turns up, blanks and spaces included, and gives up after 200000
    // questions. The engine is shared by reference, so each call continues where the previous one
    // stopped, and adding an example changes the draws of those after it.
    const auto appears = [&](const UnitRow& row, const std::string& text) {
        const FormRow form_row = unit_form_row(row);
        FormDealer dealer(form_row, false);
        for (int i = 0; i < 200000; ++i)
            if (printed_next(dealer, random).question == text)
                return true;
        return false;
    };
    const auto& rows = unit_catalog_rows();
    // The declared return type keeps this a reference; a plain auto would copy the row.
    const auto row_named = [&](std::string_view tab, int serial) -> const UnitRow& {
        for (const auto& r : rows)
            if (r.tab_title == tab && r.serial == serial)
                return r.row;
        // GoogleTest reports an exception that leaves a test as a failure, so a wrong tab or
        // serial is not passed over.
        throw std::out_of_range("no such row");
    };
    EXPECT_TRUE(appears(row_named("学龄前", 71), "2元 □ 15角"));
    EXPECT_TRUE(appears(row_named("学龄前", 72), "1元5角=(   )角"));
    EXPECT_TRUE(appears(row_named("学龄前", 73), "4元+1元2角=(   )角"));
    EXPECT_TRUE(appears(row_named("二年级", 53), "5900克 □ 5千克"));
    EXPECT_TRUE(appears(row_named("二年级", 54), "3千克+2000克=(   )千克"));
    EXPECT_TRUE(appears(row_named("三年级", 52), "2时30分=(   )分"));
    EXPECT_TRUE(appears(row_named("三年级", 53), "1时-20分=(   )分"));
    EXPECT_TRUE(appears(row_named("三年级", 56), "3米-8分米=(   )分米"));
    EXPECT_TRUE(appears(row_named("三年级", 58), "7000千克=(   )吨"));
    EXPECT_TRUE(appears(row_named("三年级", 60), "800平方厘米=(   )平方分米"));
    EXPECT_TRUE(appears(row_named("三年级", 61), "2年=(   )月"));
    EXPECT_TRUE(appears(row_named("四年级", 50), "1平方千米=(   )公顷"));
    EXPECT_TRUE(appears(row_named("五年级", 31), "(   )cm3=4.14dm3"));
    EXPECT_TRUE(appears(row_named("五年级", 32), "1L-400mL=(   )mL"));
}

}  // namespace
}  // namespace qinghe
