/*
 * Works out how much room a figure takes on the sheet, with helpers that look up a parameter and
 * label a money value. The size comes from a table when a kind has one fixed size, and is
 * otherwise computed from the figure's parameters. Counts and lengths are clamped first, so
 * extreme values cannot give a huge or empty picture. Nothing is kept between calls.
 */
#include "core/figure_kinds.h"

#include <algorithm>

namespace qinghe {

namespace {

constexpr int kGridSquare = 18;
constexpr int kCubeEdge = 22;
constexpr int kRulerCentimetre = 30;
constexpr int kNoteWidth = 96;
constexpr int kNoteHeight = 48;
constexpr int kCoinDiameter = 44;
constexpr int kMoneyGap = 8;

struct NaturalSize {
    std::string_view kind;
    FigureSize size;
};

constexpr std::array<NaturalSize, 13> kFixedSizes = {{
    {"clock", {110, 110}},
    {"rectangle", {150, 100}},
    {"square", {110, 110}},
    {"triangle", {150, 110}},
    {"parallelogram", {170, 100}},
    {"trapezoid", {170, 100}},
    {"circle", {120, 120}},
    {"angle", {220, 125}},
    {"lines", {200, 40}},
    {"bar_chart", {240, 150}},
    {"line_chart", {240, 150}},
    {"pie_chart", {150, 150}},
    {"number_line", {280, 50}},
}};

}  // namespace

std::int64_t figure_parameter(const Part& figure, std::string_view name, std::int64_t otherwise) {
    for (const FigureParameter& parameter : figure.parameters)
        if (parameter.name == name)
            return parameter.value;
    return otherwise;
}

std::string money_label(std::int64_t fen) {
    // The largest unit that divides the amount evenly wins, so 元 is tried before 角: 200 gives 2元,
    // 150 gives 15角 and 105 stays 105分.
    if (fen >= 100 && fen % 100 == 0)
        return std::to_string(fen / 100) + "元";
    if (fen >= 10 && fen % 10 == 0)
        return std::to_string(fen / 10) + "角";
    return std::to_string(fen) + "分";
}

FigureSize figure_natural_size(const Part& figure) {
    const std::string_view kind = figure.text;
    for (const NaturalSize& entry : kFixedSizes)
        if (entry.kind == kind)
            return entry.size;
    if (kind == "money") {
        int width = 0;
        int height = 0;
        for (const FigureParameter& piece : figure.parameters) {
            const bool note = piece.name == "note";
            width += (note ? kNoteWidth : kCoinDiameter) + kMoneyGap;
            height = std::max(height, note ? kNoteHeight : kCoinDiameter);
        }
        // Takes off the gap counted after the last piece: a note and a coin give 104 + 52 - 8 =
        // 148 wide and 48 high. With no pieces, one coin's size remains.
        return {std::max(width - kMoneyGap, kCoinDiameter), std::max(height, kCoinDiameter)};
    }
    if (kind == "grid") {
        // Clamped as 64-bit values before the cast, so no parameter can overflow the int
        // arithmetic.
        const auto columns =
            std::clamp<std::int64_t>(figure_parameter(figure, "columns", 8), 1, 30);
        const auto rows = std::clamp<std::int64_t>(figure_parameter(figure, "rows", 6), 1, 30);
        return {static_cast<int>(columns) * kGridSquare + 1,
                static_cast<int>(rows) * kGridSquare + 1};
    }
    if (kind == "cubes") {
        const auto columns = std::clamp<std::int64_t>(figure_parameter(figure, "columns", 3), 1, 8);
        const auto rows = std::clamp<std::int64_t>(figure_parameter(figure, "rows", 1), 1, 8);
        // Starts at 1, so a figure with no heights, or only zeros, still gets room for one layer.
        std::int64_t tallest = 1;
        for (const FigureParameter& parameter : figure.parameters)
            if (parameter.name == "height")
                tallest = std::max(tallest, std::clamp<std::int64_t>(parameter.value, 0, 8));
        // Each row further back shifts half an edge up and to the right.
        const int depth = static_cast<int>(rows) * kCubeEdge / 2;
        // Three columns, one row and no heights give depth 11, so 66 + 11 + 2 = 79 wide and 22 +
        // 11 + 2 = 35 high.
        return {static_cast<int>(columns) * kCubeEdge + depth + 2,
                static_cast<int>(tallest) * kCubeEdge + depth + 2};
    }
    if (kind == "ruler") {
        const auto length = std::clamp<std::int64_t>(figure_parameter(figure, "length", 10), 1, 20);
        return {static_cast<int>(length) * kRulerCentimetre + 24, 64};
    }
    // A kind matched nowhere above still gets a visible size.
    return {120, 90};
}

}  // namespace qinghe
