/*
 * Encodes the parts of a content into one byte string and decodes them again. The building methods
 * append a kind byte through start() and length-prefixed fields through field(), some adding raw
 * single bytes for a width, a count or a placement. Content::iterator::read() walks the same
 * layout, so the order of writes in a building method and of reads in its case must change
 * together. What it returns are views into the stored bytes, not copies, so they must not be used
 * after the content changes.
 */
#include "core/content.h"

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace qinghe {

namespace {

// A kind byte with this bit: a fraction placed by hand, its placement in three bytes after
// its fields.
constexpr unsigned char kPlaced = 0x80;

// A field's length: seven bits a byte, low bits first, the high bit saying more follow.
template <typename Bytes>
void put_length(Bytes& out, std::size_t length) {
    // Length 300 is written as 0xAC 0x02: its low seven bits, 0x2C, with the high bit set, then
    // 300 >> 7 = 2.
    while (length >= 0x80) {
        out.push_back(static_cast<char>(0x80 | (length & 0x7F)));
        length >>= 7;
    }
    out.push_back(static_cast<char>(length));
}

// Moves the caller's view past the length and the field, so successive calls read successive
// fields.
std::string_view take_field(std::string_view& rest) {
    std::size_t length = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    if (length >= 0x80) {  // a length beyond one byte: seven bits a byte, low bits first
        // For 0xAC 0x02 this keeps 44, and the loop adds 2 << 7 = 256 to make 300.
        length &= 0x7F;
        for (int shift = 7;; shift += 7) {
            const auto byte = static_cast<unsigned char>(rest.front());
            rest.remove_prefix(1);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
    }
    const std::string_view field(rest.data(), length);
    rest.remove_prefix(length);
    return field;
}

// from_chars leaves value alone when it fails, so a field that does not start with a number, or
// overflows, reads as 0.
std::int64_t whole_of(std::string_view digits) {
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::string_view part_kind_name(PartKind kind) {
    switch (kind) {
        case PartKind::text:
            return "text";
        case PartKind::number:
            return "number";
        case PartKind::fraction:
            return "fraction";
        case PartKind::mixed:
            return "mixed";
        case PartKind::op:
            return "operator";
        case PartKind::blank:
            return "blank";
        case PartKind::compare:
            return "compare";
        case PartKind::line_break:
            return "line_break";
        case PartKind::symbols:
            return "symbols";
        case PartKind::figure:
            return "figure";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "text";
}

// With none left, current_ keeps the last parameter; equality compares left_ alone, so this state
// already equals end().
void FigureParameters::iterator::read() {
    if (left_ == 0)
        return;
    current_.name = take_field(rest_);
    current_.value = whole_of(take_field(rest_));
}

// Decodes the part at the front of rest_ without moving rest_. The copy `at` runs ahead, and the
// distance it covers becomes size_, which operator++ then skips.
void Content::iterator::read() {
    size_ = 0;
    if (rest_.empty())
        return;
    std::string_view at = rest_;
    // Only what a kind's readers read is set; the rest is cleared.
    current_.text = {};
    current_.whole = {};
    current_.numerator = {};
    current_.denominator = {};
    current_.answer = {};
    current_.width = 0;
    // placement itself is not reset, so it means something only while placed is true.
    current_.placed = false;
    current_.parameters = {};
    const auto kind_byte = static_cast<unsigned char>(at.front());
    // The flag must be masked off before the switch: a placed fraction is stored as 0x82 and has
    // to read as kind 2.
    current_.kind = static_cast<PartKind>(kind_byte & ~kPlaced);
    at.remove_prefix(1);
    switch (current_.kind) {
        case PartKind::text:
        case PartKind::number:
        case PartKind::op:
        case PartKind::symbols:
            current_.text = take_field(at);
            break;
        case PartKind::mixed:
            current_.whole = take_field(at);
            // A mixed number is its whole part followed by the same two fields as a fraction.
            [[fallthrough]];
        case PartKind::fraction:
            current_.numerator = take_field(at);
            current_.denominator = take_field(at);
            if ((kind_byte & kPlaced) != 0) {
                current_.placed = true;
                // The bar count is read unsigned and the offsets signed, matching the ranges
                // fraction() accepts: byte 0xFF is 255 bars but an offset of -1.
                current_.placement = {static_cast<unsigned char>(at[0]),
                                      static_cast<signed char>(at[1]),
                                      static_cast<signed char>(at[2])};
                at.remove_prefix(3);
            }
            break;
        case PartKind::blank:
            current_.answer = take_field(at);
            current_.width = static_cast<unsigned char>(at.front());
            at.remove_prefix(1);
            break;
        case PartKind::compare:
        case PartKind::line_break:
            break;
        case PartKind::figure: {
            current_.text = take_field(at);
            const std::size_t count = static_cast<unsigned char>(at.front());
            at.remove_prefix(1);
            const std::string_view parameters = at;
            // The fields are skipped only to find where the parameters end; FigureParameters
            // decodes them later from the saved start. Three parameters make six fields, a name
            // and a value each.
            for (std::size_t i = 0; i < 2 * count; ++i)
                take_field(at);
            current_.parameters =
                FigureParameters(parameters.substr(0, parameters.size() - at.size()), count);
            break;
        }
    }
    size_ = rest_.size() - at.size();
}

void Content::field(std::string_view bytes) {
    if (bytes.size() < 0x80) {  // the common case: one length byte, then the bytes
        char* const at = bytes_.extend(1 + bytes.size());
        *at = static_cast<char>(bytes.size());
        // An empty view may hold a null pointer, which memcpy may not be handed.
        if (!bytes.empty())
            std::memcpy(at + 1, bytes.data(), bytes.size());
        return;
    }
    // From 128 bytes on the length needs more than one byte: 128 itself becomes 0x80 0x01.
    put_length(bytes_, bytes.size());
    bytes_.append(bytes);
}

void Content::field(std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    field(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

Content& Content::text(std::string_view text) {
    // Empty text adds no part, so the content stays empty(); the other building methods add a part
    // even for an empty field.
    if (text.empty())
        return *this;
    start(PartKind::text);
    field(text);
    return *this;
}

Content& Content::number(std::string_view digits) {
    start(PartKind::number);
    field(digits);
    return *this;
}

Content& Content::number(std::int64_t value) {
    start(PartKind::number);
    field(value);
    return *this;
}

Content& Content::fraction(std::string_view numerator, std::string_view denominator) {
    start(PartKind::fraction);
    field(numerator);
    field(denominator);
    return *this;
}

Content& Content::fraction(std::int64_t numerator, std::int64_t denominator) {
    start(PartKind::fraction);
    field(numerator);
    field(denominator);
    return *this;
}

Content& Content::fraction(std::int64_t numerator, std::int64_t denominator,
                           FractionPlacement placement) {
    const auto fits = [](int value, int low, int high) { return value >= low && value <= high; };
    // Each value gets a single byte. Checking before start() means a refused placement leaves the
    // content as it was.
    if (!fits(placement.bars, 1, 255) || !fits(placement.numerator_at, -128, 127) ||
        !fits(placement.denominator_at, -128, 127))
        throw std::length_error("a fraction placed beyond what its part holds");
    start(PartKind::fraction);
    // start() has just pushed the kind byte, so back() is that byte only until the first field is
    // added. kinds_ records a plain fraction, without the flag.
    bytes_.back() = static_cast<char>(static_cast<unsigned char>(bytes_.back()) | kPlaced);
    field(numerator);
    field(denominator);
    bytes_.push_back(static_cast<char>(placement.bars));
    bytes_.push_back(static_cast<char>(placement.numerator_at));
    bytes_.push_back(static_cast<char>(placement.denominator_at));
    return *this;
}

Content& Content::mixed(std::int64_t whole, std::int64_t numerator, std::int64_t denominator) {
    start(PartKind::mixed);
    field(whole);
    field(numerator);
    field(denominator);
    return *this;
}

Content& Content::op(std::string_view sign) {
    start(PartKind::op);
    field(sign);
    return *this;
}

Content& Content::blank(std::string_view answer, int width) {
    // The width is stored in one byte, and a throw here comes before anything is appended.
    if (width < 0 || width > 255)
        throw std::length_error("a blank is 0 to 255 columns wide");
    start(PartKind::blank);
    field(answer);
    bytes_.push_back(static_cast<char>(width));
    return *this;
}

Content& Content::compare() {
    start(PartKind::compare);
    return *this;
}

Content& Content::line_break() {
    start(PartKind::line_break);
    return *this;
}

Content& Content::symbols(std::string_view row) {
    start(PartKind::symbols);
    field(row);
    return *this;
}

Content& Content::figure(std::string_view kind, std::span<const FigureParameter> parameters) {
    // The count is stored in one byte, which read() needs to know how many fields to skip.
    if (parameters.size() > 255)
        throw std::length_error("a figure has at most 255 parameters");
    start(PartKind::figure);
    field(kind);
    bytes_.push_back(static_cast<char>(parameters.size()));
    for (const FigureParameter& parameter : parameters) {
        // Name before value, the order FigureParameters::iterator::read() takes them in; the value
        // is stored as decimal digits.
        field(parameter.name);
        field(parameter.value);
    }
    return *this;
}

// Rebuilds kinds_ by decoding every part, because has() and has_stacked() answer from it without
// looking at the bytes. The overload that is given the kinds skips this pass, so they must match
// the bytes.
void Content::assign_bytes(std::string_view bytes) {
    bytes_.assign(bytes);
    kinds_ = 0;
    for (const Part& part : *this)
        kinds_ |= bit(part.kind);
}

// Parts hold their own lengths and no offsets into the content, so joining two byte strings gives
// a valid sequence and the kinds are simply united.
Content& Content::append(const Content& other) {
    bytes_.append(other.bytes_.view());
    kinds_ |= other.kinds_;
    return *this;
}

}  // namespace qinghe
