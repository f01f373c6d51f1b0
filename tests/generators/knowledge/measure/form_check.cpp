/*
 * Checks a printed question by matching its text against a table of forms and comparing what the
 * form works out with the answer on the record. Each pattern is turned into a regular expression
 * once and cached; matching splits the captured places into given numbers, which feed the form's
 * function, and asked places, which are compared with its results as text. The question is first
 * stripped of its kind, its choices, the π remark and the closing full stop, in an order that
 * matters. Choices are then tried one by one in the blank, while fill-ins and judgements are read
 * once.
 */
#include "form_check.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

namespace qinghe::testing {

namespace {

// Both this and the next expression hold exactly one capturing group, the inner ones being
// non-capturing. An extra group would put the captures out of step with Compiled::asked.
constexpr const char* kNumber = "([0-9]+(?:\\.[0-9]+)?)";
constexpr const char* kAsked = "(\\( *\\)|[0-9]+(?:\\.[0-9]+)?(?:/[0-9]+)?)";

struct Compiled {
    std::regex regex;
    std::vector<bool> asked;  // per group: asked or given
};

// Walks the pattern byte by byte, replacing marks and copying the rest. Marks that capture also
// push one flag, in the same order as their groups; unit marks and {t} do neither, so their text
// is matched but not kept.
Compiled compile(const std::string& pattern) {
    std::string out;
    std::vector<bool> asked;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 3, "{n}") == 0) {
            out += kNumber, asked.push_back(false), i += 3;
        } else if (pattern.compare(i, 3, "{?}") == 0) {
            out += kAsked, asked.push_back(true), i += 3;
        } else if (pattern.compare(i, 3, "{t}") == 0) {
            // Takes as few bytes as will do and stops at a digit or a "，", so loose words can
            // neither swallow a given number nor run into the next clause.
            out += "(?:(?!，)[^0-9])*?", i += 3;
        } else if (pattern.compare(i, 3, "{u}") == 0) {
            out += "(?:厘米|分米|米|cm|dm|m)", i += 3;
        } else if (pattern.compare(i, 3, "{a}") == 0) {
            out += "(?:平方厘米|平方分米|平方米|cm²|dm²|m²)", i += 3;
        } else if (pattern.compare(i, 3, "{v}") == 0) {
            out += "(?:立方厘米|立方分米|立方米|cm³|dm³|m³)", i += 3;
        } else if (pattern.compare(i, 3, "{w:") == 0) {
            const std::size_t end = pattern.find('}', i);
            // The words are pasted in unescaped so that their "|" stays an alternation. The empty
            // brackets are accepted beside them, because the same form reads a fill-in.
            out += "(\\( *\\)|" + pattern.substr(i + 3, end - i - 3) + ")";
            asked.push_back(true);
            i = end + 1;
        } else {
            const char c = pattern[i];
            if (std::string("()[].*+?^$|\\").find(c) != std::string::npos)
                out += '\\';
            out += c;
            ++i;
        }
    }
    return {std::regex(out), asked};
}

bool is_blank(const std::string& text) {
    return !text.empty() && text.front() == '(';
}

// Keeps empty pieces and returns at least one part. The separator must not be empty, or the search
// would stay at the same position for ever.
std::vector<std::string> split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + by.size();
    }
}

struct Reading {
    bool matched = false;
    std::vector<std::string> places, expected;
};

// The first form matching the whole text, its asked places and what they should hold.
Reading read(const std::string& text, const std::vector<Form>& forms) {
    Reading reading;
    for (const Form& form : forms) {
        // Shared by all calls and keyed by the pattern text, since building a regular expression
        // for every form and question would be slow. Map entries do not move when others are
        // added, so the reference taken below stays valid.
        static std::map<std::string, Compiled> cache;
        auto found = cache.find(form.pattern);
        if (found == cache.end())
            found = cache.emplace(form.pattern, compile(form.pattern)).first;
        const Compiled& compiled = found->second;
        std::smatch m;
        if (!std::regex_match(text, m, compiled.regex))
            continue;
        reading.matched = true;
        std::vector<double> given;
        // Group 0 is the whole match, hence the shift by one. For a rectangle of perimeter 20 and
        // length 6 whose area is asked, given becomes 20, 6 and places holds the blank; the form
        // then answers 6 × (10 − 6) = "24".
        for (std::size_t g = 1; g < m.size(); ++g) {
            if (compiled.asked[g - 1])
                reading.places.push_back(m[g].str());
            else
                given.push_back(std::stod(m[g].str()));
        }
        reading.expected = form.answers(given);
        return reading;
    }
    return reading;
}

}  // namespace

// Rounding first removes the tiny errors of floating-point sums, so that texts can be compared.
// 18.84 is written "18.840000" and cut to "18.84". The point stops the cutting of zeros, so 100
// stays "100" and not "1".
std::string amount(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", std::round(value * 1e6) / 1e6);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string kind_of(const QuestionRecord& record) {
    for (const char* kind : {"判断", "选择", "连线"})
        if (record.question.rfind(std::string(kind) + "：", 0) == 0)
            return kind;
    return "填空";
}

Check check_against_forms(const QuestionRecord& record, const std::vector<Form>& forms) {
    Check check;
    check.kind = kind_of(record);
    std::string stem = record.question;
    std::vector<std::string> choices;
    // One length serves every kind, as each prefix is two characters and a colon, nine bytes in
    // UTF-8.
    if (check.kind != "填空")
        stem = stem.substr(std::string("判断：").size());
    if (check.kind == "选择") {
        const std::size_t line = stem.find("\r\n");
        for (const std::string& piece : split(stem.substr(line + 2), "    "))
            choices.push_back(piece);
        stem = stem.substr(0, line);
    }
    // The blank goes before the full stop is looked for, because a judgement ends in "。(  )" and
    // the stop would otherwise not be last.
    if (check.kind == "判断" && stem.size() > 4 && stem.compare(stem.size() - 4, 4, "(  )") == 0)
        stem.erase(stem.size() - 4);
    for (std::size_t at; (at = stem.find("（π取3.14）")) != std::string::npos;)
        stem.erase(at, std::string("（π取3.14）").size());
    if (stem.size() >= 3 && stem.compare(stem.size() - 3, 3, "。") == 0)
        stem.erase(stem.size() - 3);
    if (check.kind == "选择") {
        // Each choice put in the blank is a statement; exactly the marked one holds.
        const std::size_t blank = stem.find("(  )");
        if (blank == std::string::npos) {
            check.verdict = Verdict::wrong;
            check.why = "a choice without its blank";
            return check;
        }
        int holding = 0;
        for (const std::string& choice : choices) {
            std::string statement = stem;
            // Four bytes of blank are replaced by the choice without its letter, point and space:
            // "B. 24" puts "24" into the sentence.
            statement.replace(blank, 4, choice.substr(3));
            const Reading reading = read(statement, forms);
            if (!reading.matched)
                return check;
            check.verdict = Verdict::matched;
            // Compared as text, so a choice written "0.50" does not count as "0.5".
            if (reading.places == reading.expected) {
                ++holding;
                if (choice.substr(0, 1) != record.answer)
                    check.why =
                        "the right choice is " + choice.substr(0, 1) + ", marked " + record.answer;
            }
        }
        // No right choice or several make the question wrong even when the marked one holds.
        if (holding != 1)
            check.why = std::to_string(holding) + " choices are right";
        if (!check.why.empty())
            check.verdict = Verdict::wrong;
        return check;
    }
    const Reading reading = read(stem, forms);
    if (!reading.matched)
        return check;
    check.verdict = Verdict::matched;
    const std::vector<std::string>& places = reading.places;
    const std::vector<std::string>& expected = reading.expected;
    // A statement without places still gets one result, its "√" or "×"; in other cases results and
    // places must pair up one to one.
    if (expected.size() != places.size() && !(places.empty() && expected.size() == 1)) {
        check.verdict = Verdict::wrong;
        check.why = "the form answers " + std::to_string(expected.size()) + " places";
        return check;
    }
    if (check.kind == "填空") {
        for (const std::string& place : places)
            if (!is_blank(place))
                check.why = "a fill-in shows its answer";
        // Two sides of 5 and 8, asked for the longest and shortest whole third side, are expected
        // as "12；4".
        std::string joined;
        for (std::size_t i = 0; i < expected.size(); ++i)
            joined += (i ? "；" : "") + expected[i];
        if (record.answer != joined)
            check.why = "answer " + record.answer + ", worked out " + joined;
    } else if (places.empty()) {
        if (record.answer != expected[0])
            check.why = "marked " + record.answer + ", worked out " + expected[0];
    } else {
        // Every claimed value must agree for the statement to hold. A square of side 5 said to
        // have perimeter 25 is worked out as 20, so the record must be marked "×".
        bool holds = true;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (is_blank(places[i]))
                check.why = "a judgement with a blank";
            holds = holds && places[i] == expected[i];
        }
        if (record.answer != (holds ? "√" : "×"))
            check.why = "marked " + record.answer + ", worked out " + (holds ? "√" : "×");
    }
    if (!check.why.empty())
        check.verdict = Verdict::wrong;
    return check;
}

}  // namespace qinghe::testing
