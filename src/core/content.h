#pragma once
// A question or an answer as content: a sequence of parts, each of one kind.
//
//     Content().number(12).op("+").number(34).text("=")
//     Content().fraction(3, 4).text(" ").op("+").text(" ").fraction(1, 8)
//     Content().blank("5", 3).op("+").number(2).text("=").number(7)
//
// Parts are kept one after another in one byte string (a kind byte, then each field as its
// length and bytes) held inside the object up to kInlineBytes, so a question costs no
// allocation, a copy is one copy of its bytes and a content cleared for the next question
// keeps its storage. Parts are read in order:
//
//     for (const Part& part : content) ...
//
// Each part keeps what it prints: a text as given (spaces included), a number as its digits
// ("12", "-3", "2.5"), an operator as its sign ("+", "×", "＞"). How content is printed, in
// one line or with stacked fractions, is content_text.h's; what makes two questions the same
// is content_key() (content_text.h).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "core/inline_bytes.h"

namespace qinghe {

enum class PartKind : std::uint8_t {
    text,        // words, spaces, "=": printed as they are
    number,      // a whole, decimal or negative number, as its digits
    fraction,    // numerator over denominator, stacked when printed
    mixed,       // a whole number and a fraction
    op,          // an operator or comparison sign: + - × ÷ > < = ＞ ＜ ＝ ( )
    blank,       // a gap for the pupil: the answer it takes and the columns inside "( )"
    compare,     // the comparison box "□" between two sides
    line_break,  // what follows starts a new line
    symbols,     // a row of symbols (○△☆□)
    figure,      // a picture: its kind and named whole-number parameters
};

// The JSON name of a kind: "text", "number", "fraction", "mixed", "operator", "blank",
// "compare", "line_break", "symbols", "figure".
std::string_view part_kind_name(PartKind kind);

// One named parameter of a figure.
struct FigureParameter {
    std::string_view name;
    std::int64_t value = 0;
};

// The parameters of a figure part, read in order.
class FigureParameters {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FigureParameter;
        using difference_type = std::ptrdiff_t;
        using pointer = const FigureParameter*;
        using reference = const FigureParameter&;
        iterator() = default;
        iterator(std::string_view rest, std::size_t left) : rest_(rest), left_(left) { read(); }
        const FigureParameter& operator*() const { return current_; }
        const FigureParameter* operator->() const { return &current_; }
        iterator& operator++() {
            --left_;
            read();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return left_ == other.left_; }

      private:
        void read();
        std::string_view rest_;
        std::size_t left_ = 0;
        FigureParameter current_;
    };

    FigureParameters() = default;
    FigureParameters(std::string_view bytes, std::size_t count) : bytes_(bytes), count_(count) {}
    iterator begin() const { return {bytes_, count_}; }
    iterator end() const { return {{}, 0}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

  private:
    std::string_view bytes_;
    std::size_t count_ = 0;
};

// Where a fraction's parts stand over its bar, for sheets laid out by hand: the bar's count
// of "━" and the columns from the bar's start to the numerator and to the denominator
// (negative: that far before it). Without one, a fraction's bar is one column wider than
// its longer part on each side and both parts are centred over it.
struct FractionPlacement {
    int bars = 2;
    int numerator_at = 1;
    int denominator_at = 1;
};

// One part as read from a content; its views point into the content.
struct Part {
    PartKind kind = PartKind::text;
    // text, number, op, symbols: what is printed; figure: its kind ("clock", …).
    std::string_view text;
    // mixed: the whole number.
    std::string_view whole;
    // fraction and mixed.
    std::string_view numerator;
    std::string_view denominator;
    // fraction: placed by hand (otherwise centred).
    bool placed = false;
    FractionPlacement placement;
    // blank: the answer it takes and the spaces between its brackets.
    std::string_view answer;
    int width = 0;
    // figure.
    FigureParameters parameters;
};

class Content {
  public:
    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Part;
        using difference_type = std::ptrdiff_t;
        using pointer = const Part*;
        using reference = const Part&;
        iterator() = default;
        explicit iterator(std::string_view rest) : rest_(rest) { read(); }
        const Part& operator*() const { return current_; }
        const Part* operator->() const { return &current_; }
        iterator& operator++() {
            rest_.remove_prefix(size_);
            read();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const {
            return rest_.data() == other.rest_.data() || (rest_.empty() && other.rest_.empty());
        }

      private:
        void read();
        std::string_view rest_;
        std::size_t size_ = 0;  // bytes of the current part
        Part current_;
    };

    Content() = default;
    // A content of one text part (nothing for an empty text).
    explicit Content(std::string_view text) { this->text(text); }

    Content& text(std::string_view text);
    Content& number(std::string_view digits);
    Content& number(std::int64_t value);
    Content& fraction(std::string_view numerator, std::string_view denominator);
    Content& fraction(std::int64_t numerator, std::int64_t denominator);
    Content& fraction(std::int64_t numerator, std::int64_t denominator,
                      FractionPlacement placement);
    Content& mixed(std::int64_t whole, std::int64_t numerator, std::int64_t denominator);
    Content& op(std::string_view sign);
    Content& blank(std::string_view answer, int width);
    Content& compare();
    Content& line_break();
    Content& symbols(std::string_view row);
    Content& figure(std::string_view kind, std::initializer_list<FigureParameter> parameters) {
        return figure(kind,
                      std::span<const FigureParameter>(parameters.begin(), parameters.size()));
    }
    // A figure of as many parameters as it needs (a chart's categories, a grid's squares);
    // a parameter's name is copied, so it may be a label made for this figure.
    Content& figure(std::string_view kind, std::span<const FigureParameter> parameters);
    // All parts of `other` after these.
    Content& append(const Content& other);

    // Storage is kept for the next parts.
    void clear() {
        bytes_.clear();
        kinds_ = 0;
    }
    bool empty() const { return bytes_.empty(); }
    bool has(PartKind kind) const { return (kinds_ & bit(kind)) != 0; }
    // Whether some part is printed stacked over three lines (a fraction or a mixed number).
    bool has_stacked() const {
        return (kinds_ & (bit(PartKind::fraction) | bit(PartKind::mixed))) != 0;
    }

    iterator begin() const { return iterator(bytes_.view()); }
    iterator end() const { return iterator(std::string_view(bytes_.data() + bytes_.size(), 0)); }
    std::size_t part_count() const {
        std::size_t count = 0;
        for (auto it = begin(); it != end(); ++it)
            ++count;
        return count;
    }

    bool operator==(const Content& other) const { return bytes_.view() == other.bytes_.view(); }

    // The parts as stored and the kinds among them, for keeping many contents side by side
    // in one buffer; assign_bytes() takes such bytes back (with their kinds, when known).
    std::string_view bytes() const { return bytes_.view(); }
    std::uint16_t kinds() const { return kinds_; }
    void assign_bytes(std::string_view bytes);
    void assign_bytes(std::string_view bytes, std::uint16_t kinds) {
        bytes_.assign(bytes);
        kinds_ = kinds;
    }

  private:
    static constexpr std::uint16_t bit(PartKind kind) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(kind));
    }
    void start(PartKind kind) {
        bytes_.push_back(static_cast<char>(kind));
        kinds_ |= bit(kind);
    }
    void field(std::string_view bytes);
    void field(std::int64_t value);

    // The bytes of all but the longest questions (whose parts a sheet of them holds: at most
    // 63 in every row).
    static constexpr std::size_t kInlineBytes = 64;
    InlineBytes<kInlineBytes> bytes_;
    std::uint16_t kinds_ = 0;
};

}  // namespace qinghe
