/*
 * Makes the questions on 元 and 角: counting pictured notes and coins, changing units, comparing
 * amounts, judging a price and giving change. Amounts held in 分 are multiples of 10, so nothing is
 * lost when they are written in 元 and 角. draw_pieces supplies both the figure and its total to the
 * two makers that show money, while the others draw plain numbers. money_row binds the largest
 * note, in 元, to every maker.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "generators/knowledge/exercise_forms.h"
#include "generators/knowledge/pictures/picture_rows.h"

namespace qinghe {

namespace {

struct Piece {
    int fen;
    bool note;
};

// The pieces a first-grader handles, largest first: notes down to 1元 and 1角, coins of 1元,
// 5角 and 1角.
constexpr std::array<Piece, 10> kPieces = {{{5000, true},
                                            {2000, true},
                                            {1000, true},
                                            {500, true},
                                            {100, true},
                                            {100, false},
                                            {50, true},
                                            {50, false},
                                            {10, true},
                                            {10, false}}};

// Leaves out a part that is zero, except that nothing at all reads 0角: 350 gives 3元5角, 300 gives
// 3元 and 50 gives 5角.
std::string yuan_jiao(int fen) {
    const int yuan = fen / 100;
    const int jiao = fen % 100 / 10;
    std::string text;
    if (yuan > 0)
        text += to_text(yuan) + "元";
    if (jiao > 0 || yuan == 0)
        text += to_text(jiao) + "角";
    return text;
}

// Two to five pieces up to `largest` 元, as a figure, and their total in 分.
int draw_pieces(RandomEngine& random, int largest, std::vector<FigureParameter>& pieces) {
    pieces.clear();
    std::vector<Piece> allowed;
    // The limit is in 元 and the pieces in 分, hence the factor of 100. The limit has to be at least
    // 1, or no piece would be left to pick from.
    for (const Piece& piece : kPieces)
        if (piece.fen <= largest * 100)
            allowed.push_back(piece);
    const int count = random_between(random, 2, 5);
    std::vector<Piece> chosen;
    for (int i = 0; i < count; ++i)
        chosen.push_back(allowed[random_index(random, static_cast<std::uint32_t>(allowed.size()))]);
    // Laid out largest first, as a child sorts them to count.
    std::sort(chosen.begin(), chosen.end(), [](const Piece& a, const Piece& b) {
        // At equal value the note goes before the coin, so the same pieces are laid out the same
        // way whatever order they were drawn in.
        return a.fen != b.fen ? a.fen > b.fen : a.note > b.note;
    });
    int total = 0;
    for (const Piece& piece : chosen) {
        pieces.push_back({piece.note ? "note" : "coin", piece.fen});
        total += piece.fen;
    }
    return total;
}

Question count_money(RandomEngine& random, int largest) {
    std::vector<FigureParameter> pieces;
    const int total = draw_pieces(random, largest, pieces);
    return fill_in(Content()
                       .text("一共是")
                       .blank(to_text(total / 100), 3)
                       .text("元")
                       .blank(to_text(total % 100 / 10), 2)
                       .text("角。")
                       .figure("money", pieces));
}

Question enough_money(RandomEngine& random, int largest) {
    std::vector<FigureParameter> pieces;
    const int total = draw_pieces(random, largest, pieces);
    // Stays within 8角 of the total and never under 1角. With 3元2角 laid out the price is drawn from
    // 2元4角 to 4元, and only an exact match makes the statement true.
    const int price = 10 * random_between(random, std::max(1, total / 10 - 8), total / 10 + 8);
    return judgement(Content()
                         .text("用下面的钱正好能买一件" + yuan_jiao(price) + "的东西。")
                         .figure("money", pieces),
                     price == total);
}

// 1元=10角 in both directions and mixed amounts.
Question change_units(RandomEngine& random, int largest) {
    const int yuan = random_between(random, 1, largest);
    const int jiao = random_between(random, 1, 9);
    // With 3元 and 5角 drawn, the first two forms use only the 3元, as 3元=30角 and back; the last two
    // use both, as 3元5角=35角 and back.
    switch (random_between(random, 0, 3)) {
        case 0:
            return fill_in(
                Content().text(to_text(yuan) + "元=").blank(to_text(10 * yuan), 4).text("角"));
        case 1:
            return fill_in(
                Content().text(to_text(10 * yuan) + "角=").blank(to_text(yuan), 3).text("元"));
        case 2:
            return fill_in(Content()
                               .text(to_text(yuan) + "元" + to_text(jiao) + "角=")
                               .blank(to_text(10 * yuan + jiao), 4)
                               .text("角"));
        default:
            return fill_in(Content()
                               .text(to_text(10 * yuan + jiao) + "角=")
                               .blank(to_text(yuan), 3)
                               .text("元")
                               .blank(to_text(jiao), 2)
                               .text("角"));
    }
}

Question compare_amounts(RandomEngine& random, int largest) {
    const int left = 10 * random_between(random, 1, 10 * largest);
    // Near amounts written the other way, so the units must be read.
    const int right = std::max(10, left + 10 * random_between(random, -3, 3));
    const std::string sign = left > right ? ">" : left < right ? "<" : "=";
    Question q;
    q.question.text(yuan_jiao(left) + " ").compare().text(" " + to_text(right / 10) + "角");
    q.answer.op(sign);
    return q;
}

Question give_change(RandomEngine& random, int largest) {
    // The payment is a multiple of 10元 up to 50元, or the limit itself when that is under 10元.
    const int paid =
        largest >= 10 ? 10 * random_between(random, 1, std::min(largest, 50) / 10) : largest;
    // At least 1角 and at least 1角 short of the payment, so there is always change. Paying 20元 for
    // 13元7角 leaves 2000 - 1370 = 630, answered as 6元 and 3角.
    const int price = 10 * random_between(random, 1, 10 * paid - 1);
    const int change = 100 * paid - price;
    return fill_in(Content()
                       .text("一支笔" + yuan_jiao(price) + "，付了" + to_text(paid) + "元，应找回")
                       .blank(to_text(change / 100), 3)
                       .text("元")
                       .blank(to_text(change % 100 / 10), 2)
                       .text("角。"));
}

}  // namespace

KnowledgeRow money_row(int largest_note) {
    // Both lambdas copy what they capture, so the makers stay valid after money_row has returned.
    const auto with = [largest_note](Question (*make)(RandomEngine&, int)) {
        return [make, largest_note](RandomEngine& random) { return make(random, largest_note); };
    };
    return {.exercises = {{"填空", 4, with(count_money)},
                          {"填空", 3, with(change_units)},
                          {"比大小", 2, with(compare_amounts)},
                          {"判断", 1, with(enough_money)},
                          {"填空", 2, with(give_change)}}};
}

}  // namespace qinghe
