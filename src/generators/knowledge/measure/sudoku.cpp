/*
 * Builds a four-by-four puzzle by shuffling a full square, then emptying its cells in a drawn
 * order and keeping a gap only while a backtracking count still finds one solution. The count
 * works on a copy, so the caller's grid is left as it was. The cell to ask for is drawn last, from
 * the gaps that remain.
 */
#include "generators/knowledge/measure/sudoku.h"

#include <algorithm>
#include <numeric>

namespace qinghe::measure {

namespace {

bool fits(const Grid& grid, std::size_t cell, int value) {
    // Only the row and the column matter; two-by-two blocks have no rule. The cell itself must
    // hold 0, or its own number could rule the value out.
    const std::size_t row = cell / 4, col = cell % 4;
    for (std::size_t i = 0; i < 4; ++i)
        if (grid[row * 4 + i] == value || grid[i * 4 + col] == value)
            return false;
    return true;
}

void count_from(Grid& grid, std::size_t cell, int most, int& found) {
    while (cell < 16 && grid[cell] != 0)
        ++cell;
    if (cell == 16) {
        ++found;
        return;
    }
    // `found` is shared by the whole recursion, so reaching `most` stops every level, yet each
    // level still sets its cell back to 0 for its caller.
    for (int value = 1; value <= 4 && found < most; ++value) {
        if (!fits(grid, cell, value))
            continue;
        grid[cell] = value;
        count_from(grid, cell + 1, most, found);
        grid[cell] = 0;
    }
}

template <typename T, std::size_t N>
void shuffle(RandomEngine& random, std::array<T, N>& items) {
    for (std::size_t i = N; i > 1; --i)
        std::swap(items[i - 1], items[random_index(random, static_cast<std::uint32_t>(i))]);
}

}  // namespace

int count_solutions(const Grid& grid, int most) {
    Grid work = grid;
    int found = 0;
    count_from(work, 0, most, found);
    return found;
}

Sudoku make_sudoku(RandomEngine& random) {
    // A full square: a cyclic or a two-by-two square with its rows, columns and numbers
    // drawn in new orders.
    static constexpr Grid kCyclic = {1, 2, 3, 4, 2, 3, 4, 1, 3, 4, 1, 2, 4, 1, 2, 3};
    static constexpr Grid kBlocks = {1, 2, 3, 4, 2, 1, 4, 3, 3, 4, 1, 2, 4, 3, 2, 1};
    const Grid& base = random_index(random, 2) == 0 ? kCyclic : kBlocks;
    std::array<std::size_t, 4> rows = {0, 1, 2, 3}, cols = {0, 1, 2, 3};
    std::array<int, 4> numbers = {1, 2, 3, 4};
    shuffle(random, rows);
    shuffle(random, cols);
    shuffle(random, numbers);
    Sudoku puzzle;
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            puzzle.solution[r * 4 + c] =
                numbers[static_cast<std::size_t>(base[rows[r] * 4 + cols[c]] - 1)];
    puzzle.givens = puzzle.solution;
    std::array<std::size_t, 16> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    shuffle(random, order);
    const int keep = random_between(random, 6, 9);
    int given = 16;
    // One pass is enough: a number that had to go back would still be needed with fewer givens. If
    // the order runs out first, more than `keep` numbers stay.
    for (std::size_t cell : order) {
        if (given == keep)
            break;
        const int value = puzzle.givens[cell];
        puzzle.givens[cell] = 0;
        if (count_solutions(puzzle.givens) == 1)
            --given;
        else
            puzzle.givens[cell] = value;
    }
    std::array<std::size_t, 16> empty{};
    std::size_t empties = 0;
    for (std::size_t cell = 0; cell < 16; ++cell)
        if (puzzle.givens[cell] == 0)
            empty[empties++] = cell;
    // Taking one number from a full square leaves one solution, so `empties` is at least 1.
    puzzle.asked = empty[random_index(random, static_cast<std::uint32_t>(empties))];
    return puzzle;
}

}  // namespace qinghe::measure
