#pragma once
// 4×4 数独 of the 推理 unit: 1 to 4 once in every row and every column. A puzzle is made from
// a drawn full square by taking out numbers, in a drawn order, while the square stays the
// only way to fill the gaps.

#include <array>
#include <cstddef>

#include "core/random_engine.h"

namespace qinghe::measure {

using Grid = std::array<int, 16>;  // row by row; 0 an empty cell

struct Sudoku {
    Grid givens{};
    Grid solution{};
    std::size_t asked = 0;  // an empty cell the question asks for
};

// How many ways the empty cells of `grid` can be filled, counting no further than `most`.
int count_solutions(const Grid& grid, int most = 2);

// A puzzle of 6 to 9 given numbers with exactly one solution.
Sudoku make_sudoku(RandomEngine& random);

}  // namespace qinghe::measure
