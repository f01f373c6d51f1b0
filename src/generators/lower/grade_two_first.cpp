// Grade two, first semester (上册), serials 1–21: two-digit sums and differences with and
// without carry or borrow, chains of three numbers, the multiplication table and its
// multiply-then-add-or-subtract exercises.

#include "generators/generator_registry.h"
#include "generators/lower/template_batch.h"

namespace qinghe {

namespace {

using namespace lower;
using A = const TemplateAttempt&;

constexpr std::string_view kSum = "(\\d)(\\d)\\+(\\d)(\\d)";
constexpr std::string_view kDifference = "(\\d)(\\d)\\-(\\d)(\\d)";
constexpr std::string_view kTwoDifferences = "(\\d)(\\d)\\-(\\d)(\\d)\\-(\\d)(\\d)";
constexpr std::string_view kSumThenDifference = "(\\d)(\\d)\\+(\\d)(\\d)\\-(\\d)(\\d)";
constexpr std::string_view kSumOrDifference = "(\\d)(\\d)\\+(\\d)(\\d)|(\\d)(\\d)\\-(\\d)(\\d)";
constexpr std::string_view kProduct = "(\\d)\\*(\\d)";
constexpr std::string_view kProductPlusMinus =
    "(\\d)\\*(\\d)\\+(\\d)(\\d)|(\\d)\\*(\\d)\\-(\\d)(\\d)|(\\d)\\*(\\d)\\+(\\d)|(\\d)\\*(\\d)\\-("
    "\\d)";
constexpr std::string_view kFourForms = "#*#+##、#*#-##、#*#+#、#*#-#";

// Digits of sums and differences: t1, u1, t2, u2, t3, u3. Tests read the digits before V,
// which costs an evaluation.
int t1(A x) {
    return x.digit(0);
}
int u1(A x) {
    return x.digit(1);
}
int t2(A x) {
    return x.digit(2);
}
int u2(A x) {
    return x.digit(3);
}
int t3(A x) {
    return x.digit(4);
}

// The factors a, b of a product; the table of N: one factor N, the other 1 … N.
template <int N>
bool table_of(A x) {
    const int a = x.digit(0);
    const int b = x.digit(1);
    return (a == N && b >= 1 && b <= N) || (b == N && a >= 1 && a <= N);
}
// Both factors 1 … N.
template <int N>
bool within(A x) {
    const int a = x.digit(0);
    const int b = x.digit(1);
    return a >= 1 && a <= N && b >= 1 && b <= N;
}
// The four forms a*b+##, a*b-##, a*b+#, a*b-#: the factors' test, and the differences
// (forms 2 and 4) at least 1.
template <bool (*Factors)(A)>
bool multiply_then_add_or_subtract(A x) {
    return Factors(x) && (x.form() % 2 == 1 || x.value() >= 1);
}

struct GradeTwoFirstType {
    const char* key;
    TemplateType type;
};

constexpr GradeTwoFirstType kTypes[] = {
    {"二年级_上册_口算练习_两位数加两位数_不进位__1",
     {"##+##", 0, kSum, 1, [](A x) { return t1(x) + t2(x) <= 9 && u1(x) + u2(x) <= 9; }}},
    {"二年级_上册_口算练习_两位数加两位数_进位__2",
     {"##+##", 0, kSum, 1, [](A x) { return t1(x) + t2(x) <= 9 && u1(x) + u2(x) >= 10; }}},
    {"二年级_上册_口算练习_两位数减两位数_不退位__3",
     {"##-##", 0, kDifference, 1, [](A x) { return t1(x) > t2(x) && u1(x) > u2(x); }}},
    {"二年级_上册_口算练习_两位数减两位数_退位__4",
     {"##-##", 0, kDifference, 1, [](A x) { return t1(x) > t2(x) && u1(x) < u2(x); }}},
    {"二年级_上册_口算练习_连加_5", {"##+##+##", 0}},
    {"二年级_上册_口算练习_连减_6",
     {"##-##-##", 0, kTwoDifferences, 1, [](A x) { return t1(x) > t2(x) && x.value() >= 0; }}},
    {"二年级_上册_口算练习_加减混合_7",
     {"##+##-##", 0, kSumThenDifference, 1, [](A x) { return t2(x) > t3(x) && x.value() >= 0; }}},
    {"二年级_上册_口算练习_100以内的加法和减法_二__8",
     {"##+##、##-##", 0, kSumOrDifference, 2, [](A x) { return x.form() == 1 || x.value() >= 0; }}},
    {"二年级_上册_口算练习_5的乘法口诀_9", {"#*#", 0, kProduct, 1, table_of<5>}},
    {"二年级_上册_口算练习_2_3_4的乘法口诀_10", {"#*#", 0, kProduct, 1, within<4>}},
    {"二年级_上册_口算练习_2_5的乘加_乘减_11",
     {kFourForms, 1, kProductPlusMinus, 4, multiply_then_add_or_subtract<within<5>>}},
    {"二年级_上册_口算练习_6的乘法口诀_12", {"#*#", 1, kProduct, 1, table_of<6>}},
    {"二年级_上册_口算练习_6的乘加_乘减_13",
     {kFourForms, 1, kProductPlusMinus, 4, multiply_then_add_or_subtract<table_of<6>>}},
    {"二年级_上册_口算练习_表内乘法_一__14", {"#*#", 1, kProduct, 1, within<6>}},
    {"二年级_上册_口算练习_7的乘法口诀_15", {"#*#", 1, kProduct, 1, table_of<7>}},
    {"二年级_上册_口算练习_7的乘加_乘减_16",
     {kFourForms, 1, kProductPlusMinus, 4, multiply_then_add_or_subtract<table_of<7>>}},
    {"二年级_上册_口算练习_8的乘法口诀_17", {"#*#", 1, kProduct, 1, table_of<8>}},
    {"二年级_上册_口算练习_8的乘加_乘减_18",
     {kFourForms, 1, kProductPlusMinus, 4, multiply_then_add_or_subtract<table_of<8>>}},
    {"二年级_上册_口算练习_9的乘法口诀_19", {"#*#", 1, kProduct, 1, table_of<9>}},
    {"二年级_上册_口算练习_9的乘加_乘减_20",
     {kFourForms, 1, kProductPlusMinus, 4, multiply_then_add_or_subtract<table_of<9>>}},
    {"二年级_上册_口算练习_表内乘法_二__21", {"#*#", 1, kProduct, 1, nullptr}},
};

}  // namespace

void register_grade_two_first(GeneratorRegistry& registry) {
    for (const GradeTwoFirstType& entry : kTypes) {
        registry.add(entry.key, template_generator(entry.type));
    }
}

}  // namespace qinghe
