#pragma once
// Everyday things and their usual amounts, for 填合适的单位: each line says what the thing is
// as a sentence wants it ("一支铅笔长约"), its amount as a child reads it and the one unit
// that makes the amount right, and the range the thing really has in the smallest unit of
// its kind, so that a test can see that no other unit of that kind fits.

#include <span>
#include <string_view>

namespace qinghe::measure {

enum class MeasureKind { length, weight, area, capacity };

struct EverydayMeasure {
    MeasureKind kind;
    std::string_view thing;   // "一支铅笔长约"
    std::string_view amount;  // "18"
    std::string_view unit;    // "厘米"
    // What the thing really measures, in 毫米, 克, 平方厘米 or 毫升.
    double least, most;
};

std::span<const EverydayMeasure> everyday_measures();

}  // namespace qinghe::measure
