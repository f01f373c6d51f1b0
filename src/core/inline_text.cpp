/*
 * Turns a worksheet text laid out for the page into one line of plain text. inline_text splits the
 * text into lines; three lines with a fraction bar in the middle one are first folded into a/b
 * form by unstacked, and other texts have their lines joined. Both paths end in plain_line, which
 * drops spaces and unifies blanks and comparison signs. The two record functions take this path
 * only when the record's own inline text is empty. Apart from line splitting, text is walked by
 * UTF-8 code point, because the bar, the wide space and the full-width signs take several bytes.
 */
#include "core/inline_text.h"

#include <vector>

#include "core/utf8.h"

namespace qinghe {
namespace {

constexpr char32_t kFractionBar = U'━';

bool is_space(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

// The results are views into `text`, which must outlive them. "\r\n" counts as one break, and the
// part after the last break is kept even when empty: "a\r\nb" gives two lines, "" gives one.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> result;
    std::string word;
    for (std::size_t i = 0; i < line.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(line, i, code);
        if (is_space(code)) {
            if (!word.empty())
                result.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is cleared before the next word
            // is collected.
            word.clear();
        } else {
            word.append(line.substr(i, length));
        }
        i += length;
    }
    if (!word.empty())
        result.push_back(std::move(word));
    return result;
}

bool has_fraction_bar(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        char32_t code = 0;
        i += utf8::decode(line, i, code);
        if (code == kFractionBar)
            return true;
    }
    return false;
}

// The middle line with each run of bars replaced by its fraction; empty when the numbers
// above and below do not pair up with the bars.
std::string unstacked(std::string_view top, std::string_view middle, std::string_view bottom) {
    const std::vector<std::string> numerators = words(top);
    const std::vector<std::string> denominators = words(bottom);
    std::string out;
    std::size_t fraction = 0;
    bool in_bar = false;
    for (std::size_t i = 0; i < middle.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(middle, i, code);
        if (code == kFractionBar) {
            // Only the first bar of a run takes a pair of numbers: "━━ + ━" with "1 2" above and
            // "3 5" below gives "1/3 + 2/5".
            if (!in_bar) {
                if (fraction >= numerators.size() || fraction >= denominators.size())
                    return {};
                out += numerators[fraction] + "/" + denominators[fraction];
                ++fraction;
            }
            in_bar = true;
        } else {
            in_bar = false;
            out.append(middle.substr(i, length));
        }
        i += length;
    }
    // Leftover numbers mean the three lines do not pair up; the empty result sends inline_text
    // back to plain joining.
    if (fraction != numerators.size() || fraction != denominators.size())
        return {};
    return out;
}

// One line: blanks become "( )", other spaces go, full-width comparison signs become ASCII.
std::string plain_line(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        char32_t code = 0;
        const std::size_t length = utf8::decode(line, i, code);
        if (code == U'(') {
            // Looks ahead over spaces, so "()" and "(   )" both become "( )". Brackets with
            // content fall through and lose just their spaces: "(3 + 4)" becomes "(3+4)".
            std::size_t j = i + 1;
            while (j < line.size() && line[j] == ' ')
                ++j;
            if (j < line.size() && line[j] == ')') {
                out += "( )";
                i = j + 1;
                continue;
            }
        }
        i += length;
        if (is_space(code))
            continue;
        switch (code) {
            case U'＞':
                out += '>';
                break;
            case U'＜':
                out += '<';
                break;
            case U'＝':
                out += '=';
                break;
            default:
                utf8::append(out, code);
        }
    }
    return out;
}

}  // namespace

std::string inline_text(std::string_view printed) {
    const std::vector<std::string_view> lines = split_lines(printed);
    if (lines.size() == 3 && has_fraction_bar(lines[1])) {
        const std::string one_line = unstacked(lines[0], lines[1], lines[2]);
        if (!one_line.empty())
            return plain_line(one_line);
    }
    std::string joined;
    for (std::string_view line : lines) {
        if (!joined.empty())
            joined.push_back(' ');
        joined.append(line);
    }
    return plain_line(joined);
}

std::string inline_question_of(const QuestionRecord& record) {
    return record.inline_question.empty() ? inline_text(record.question) : record.inline_question;
}

std::string inline_answer_of(const QuestionRecord& record) {
    return record.inline_answer.empty() ? inline_text(record.answer) : record.inline_answer;
}

}  // namespace qinghe
