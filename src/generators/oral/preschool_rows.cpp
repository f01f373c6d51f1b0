// 学龄前 1–14: whole numbers, every number of a question and every step within the row's
// bound; comparisons as "a □ b", blanks as "(   )".

#include <string>

#include "generators/oral/oral_rows.h"

namespace qinghe {
namespace {

using A = const Attempt&;

// One upper bound is enough: the rows draw both addends from 1 up, so each is smaller than the
// sum.
template <int Bound>
bool sum_at_most(A a) {
    return a[0] + a[1] <= Bound;
}
template <int Low, int High>
bool sum_between(A a) {
    return a[0] + a[1] >= Low && a[0] + a[1] <= High;
}
// Equal numbers pass, so 4-4 with the answer 0 can be dealt.
bool not_negative(A a) {
    return a[0] >= a[1];
}
template <int Low>
bool difference_at_least(A a) {
    return a[0] - a[1] >= Low;
}
// a + b - c and a - b + c with every step within [Low, High].
template <int Low, int High>
bool add_then_subtract(A a) {
    // The step is not tested against Low because the rows start at or above Low and add at least
    // 1. With <10, 20>, 11+2-5 passes the step at 13 but fails on the value 8.
    const std::int64_t step = a[0] + a[1], value = step - a[2];
    return step <= High && value >= Low && value <= High;
}
template <int Low, int High>
bool subtract_then_add(A a) {
    // The step is tested as well as the value: with <0, 10>, 3-5+4 ends at 2 but goes through -2,
    // so it fails. The value needs no lower test, since the rows add at least 1 to a step already
    // at Low or above.
    const std::int64_t step = a[0] - a[1], value = step + a[2];
    return step >= Low && step <= High && value <= High;
}

Content first_drawn(A a) {
    return Content().number(static_cast<std::int64_t>(a[0]));
}
Content second_drawn(A a) {
    return Content().number(static_cast<std::int64_t>(a[1]));
}
// The text's {0} and {1} stand for these two numbers, not for the draws: draws 2 and 3 give 2+(
// )=5, and second_drawn supplies the 3.
Numbers first_and_sum(A a) {
    return {a[0], a[0] + a[1]};
}
Numbers second_and_sum(A a) {
    return {a[1], a[0] + a[1]};
}

// a+b=, a-b=, a+(   )=s and (   )+b=s within Bound.
template <int Bound>
std::vector<Form> sums_and_blanks() {
    // The largest addend leaves room for a 1 beside it: within 5 the draws run from 1 to 4, as 4+1
    // already reaches the bound.
    const Draw addend{1, Bound - 1};
    return {
        {.draws = {addend, addend}, .test = sum_at_most<Bound>, .text = "{0}+{1}="},
        {.draws = {{1, Bound}, {1, Bound}}, .test = not_negative, .text = "{0}-{1}="},
        {.draws = {addend, addend},
         .test = sum_at_most<Bound>,
         .shown = first_and_sum,
         .text = "{0}+(   )={1}",
         .answer = second_drawn},
        {.draws = {addend, addend},
         .test = sum_at_most<Bound>,
         .shown = second_and_sum,
         .text = "(   )+{0}={1}",
         .answer = first_drawn},
    };
}

std::vector<Form> forms_of(int serial) {
    switch (serial) {
        // No test here, so equal pairs such as 3 □ 3 are possible, and so is 0.
        case 1:
            return {{.draws = {{0, 5}, {0, 5}}, .text = "{0} □ {1}"}};
        case 2:
            return {{.draws = {{1, 4}, {1, 4}}, .test = sum_at_most<5>, .text = "{0}+{1}="}};
        case 3:
            return {{.draws = {{1, 5}, {1, 5}}, .test = not_negative, .text = "{0}-{1}="}};
        case 4:
            return sums_and_blanks<5>();
        case 5:
            return {{.draws = {{1, 9}, {1, 9}}, .test = sum_between<6, 10>, .text = "{0}+{1}="}};
        case 6:
            return {{.draws = {{6, 10}, {1, 10}}, .test = not_negative, .text = "{0}-{1}="}};
        case 7:
            return sums_and_blanks<10>();
        // 8 is the largest draw because the other two are at least 1: 8+1+1 = 10. The partial sum
        // is below the total, so one test covers both steps.
        case 8:
            return {{.draws = {{1, 8}, {1, 8}, {1, 8}},
                     .test = [](A a) { return a[0] + a[1] + a[2] <= 10; },
                     .text = "{0}+{1}+{2}="}};
        // A result of at least 0 also keeps the first step above 0, since the last number is at
        // least 1: 10-9-1 = 0 goes through 1.
        case 9:
            return {{.draws = {{2, 10}, {1, 9}, {1, 9}},
                     .test = [](A a) { return a[0] - a[1] - a[2] >= 0; },
                     .text = "{0}-{1}-{2}="}};
        case 10:
            return {{.draws = {{1, 9}, {1, 9}, {1, 9}},
                     .test = add_then_subtract<0, 10>,
                     .text = "{0}+{1}-{2}="},
                    {.draws = {{1, 10}, {1, 9}, {1, 9}},
                     .test = subtract_then_add<0, 10>,
                     .text = "{0}-{1}+{2}="}};
        case 11:
            // ten and a digit, and the subtractions that undo it
            return {{.draws = {{1, 9}}, .text = "10+{0}="},
                    {.draws = {{1, 9}}, .text = "{0}+10="},
                    {.draws = {{1, 9}},
                     .shown =
                         [](A a) {
                             // One draw makes both numbers, so the difference is 10 every time: 7
                             // gives 17-7.
                             return Numbers{10 + a[0], a[0]};
                         },
                     .text = "{0}-{1}="},
                    {.draws = {{11, 19}}, .text = "{0}-10="}};
        case 12:
            // no carry (the sum stays a teen), no borrow (the difference stays ≥ 10)
            return {
                {.draws = {{11, 18}, {1, 8}}, .test = sum_at_most<19>, .text = "{0}+{1}="},
                {.draws = {{11, 18}, {1, 8}}, .test = sum_at_most<19>, .text = "{1}+{0}="},
                {.draws = {{11, 19}, {1, 9}}, .test = difference_at_least<10>, .text = "{0}-{1}="}};
        case 13:
            return {{.draws = {{11, 19}, {1, 9}, {1, 9}},
                     .test = add_then_subtract<10, 20>,
                     .text = "{0}+{1}-{2}="},
                    {.draws = {{11, 19}, {1, 9}, {1, 9}},
                     .test = subtract_then_add<10, 20>,
                     .text = "{0}-{1}+{2}="}};
        // Low is 0 here, so a step may fall below ten: 13-9+2 goes through 4, which the bounds of
        // serial 13 refuse.
        case 14:
            return {{.draws = {{1, 19}, {1, 19}}, .test = sum_at_most<20>, .text = "{0}+{1}="},
                    {.draws = {{11, 20}, {1, 19}}, .test = not_negative, .text = "{0}-{1}="},
                    {.draws = {{10, 19}, {1, 9}, {1, 9}},
                     .test = add_then_subtract<0, 20>,
                     .text = "{0}+{1}-{2}="},
                    {.draws = {{10, 20}, {1, 9}, {1, 9}},
                     .test = subtract_then_add<0, 20>,
                     .text = "{0}-{1}+{2}="}};
        default:
            return {};
    }
}

}  // namespace

FormRow preschool_row(int serial) {
    return {.forms = forms_of(serial), .distinct = true};
}

}  // namespace qinghe
