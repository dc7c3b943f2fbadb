#include "games/mission/MissionHint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quizorb {
namespace {

// The board as a bit set: bit col * 11 + (row - 10), so that bit order is
// scan order and every column has one spare bit below its bottom row, which
// keeps neighbour shifts from wrapping into the next column.
using Bits = unsigned __int128;
constexpr int kStride = kMissionRows + 1;

constexpr int BitOf(int position)
{
    return ColumnOfPosition(position) * kStride + position % kMissionRows;
}
constexpr int PositionOfBit(int bit)
{
    return bit / kStride * kMissionRows + bit % kStride;
}
constexpr Bits One(int position)
{
    return Bits{1} << BitOf(position);
}

constexpr Bits AllSquares()
{
    Bits all = 0;
    for (int p = 0; p < kBoardSquares; ++p) all |= One(p);
    return all;
}
constexpr Bits kBoardBits = AllSquares();

int PopCount(Bits x)
{
    return __builtin_popcountll(static_cast<std::uint64_t>(x)) +
           __builtin_popcountll(static_cast<std::uint64_t>(x >> 64));
}

int LowestBit(Bits x)
{
    const auto low = static_cast<std::uint64_t>(x);
    return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(x >> 64));
}

// The squares of x and their up to eight neighbours on the board.
Bits Dilate(Bits x)
{
    Bits y = x | ((x << 1) & kBoardBits) | ((x >> 1) & kBoardBits);
    return (y | (y << kStride) | (y >> kStride)) & kBoardBits;
}

// Above this best score, patterns that start with a zero are not pursued.
constexpr int kZeroPatternCutOff = 64;
// Phase D ends once the best score is above this.
constexpr int kPhaseDEnough = 20;
constexpr int kAnyDigit = -1;  // the "N" of a pattern: any digit next to the selection

class Search {
public:
    explicit Search(const HintBoard& board) : board_(board)
    {
        for (int p = 0; p < kBoardSquares; ++p) {
            valueBits_[board.value[p]] |= One(p);
            if (board.green[p]) greenBits_ |= One(p);
        }
    }

    HintResult Run()
    {
        PhaseA();
        PhaseB();
        if (result_.bestScore > 0) return result_;
        if (!PhaseC()) return result_;
        if (result_.bestScore > 0) return result_;
        PhaseD();
        return result_;
    }

private:
    void PhaseA()
    {
        int zeros[2] = {-1, -1};
        int found = 0;
        for (int p = 0; p < kBoardSquares && found < 2; ++p) {
            if (board_.value[p] == 0) zeros[found++] = p;
        }
        if (found < 2) return;
        const int c1 = ColumnOfPosition(zeros[0]), r1 = RowOfPosition(zeros[0]);
        const int c2 = ColumnOfPosition(zeros[1]), r2 = RowOfPosition(zeros[1]);
        const int dc = c2 - c1, dr = r2 - r1;
        if (!(dc * dc - dr * dr > 4 && std::abs(dc) < 8 && std::abs(dr) < 8)) return;
        int c = c1, r = r1, steps = 0;
        while (c != c2 || r != r2) {
            Select(PositionOf(c, r));
            c += (c2 > c) - (c2 < c);
            r += (r2 > r) - (r2 < r);
            ++steps;
        }
        SetPattern({0, kAnyDigit, kAnyDigit, kAnyDigit, kAnyDigit, kAnyDigit, kAnyDigit, 0}, 8);
        StartMatch(steps, c2, r2);
        while (count_ > 0) Unselect();
    }

    void PhaseB()
    {
        for (int p = 0; p < kBoardSquares; ++p) TryOneDigitFactors(p);
    }

    // Returns false when the search ends here (no green square).
    bool PhaseC()
    {
        int green = -1;
        for (int p = 0; p < kBoardSquares; ++p) {
            if (board_.green[p] && (green < 0 || board_.squareIndex[p] < board_.squareIndex[green]))
                green = p;
        }
        if (green < 0) return false;
        result_.bestScore = kNoHintScore;
        const int gc = ColumnOfPosition(green), gr = RowOfPosition(green);
        for (int c = std::max(gc - 2, 0); c <= std::min(gc + 2, kMissionColumns - 1); ++c) {
            for (int r = std::max(gr - 2, kTopRow); r <= std::min(gr + 2, kBottomRow); ++r) {
                TryOneDigitFactors(PositionOf(c, r));
            }
        }
        return true;
    }

    void PhaseD()
    {
        for (int p = 0; p < kBoardSquares; ++p) {
            const int v = board_.value[p];
            if (!board_.green[p] || v == 0) continue;
            for (int m = 10 * v + 1; m <= 99; ++m) {
                TryProduct(p, v, m);
                if (result_.bestScore > kPhaseDEnough) return;
            }
        }
    }

    void TryOneDigitFactors(int p)
    {
        const int v = board_.value[p];
        if (v == 0) return;
        for (int m = v; m <= 9; ++m) TryProduct(p, v, m);
    }

    // The pattern "%d%d%d" of v, m and v * m, matched from square p.
    void TryProduct(int p, int v, int m)
    {
        std::array<int, kMaxSelection> digits{};
        int length = 0;
        auto append = [&](int number) {
            int reversed[3];
            int n = 0;
            do {
                reversed[n++] = number % 10;
                number /= 10;
            } while (number > 0);
            while (n > 0) digits[static_cast<std::size_t>(length++)] = reversed[--n];
        };
        append(v);
        append(m);
        append(v * m);
        SetPattern(digits, length);
        Select(p);
        StartMatch(1, ColumnOfPosition(p), RowOfPosition(p));
        Unselect();
    }

    void SetPattern(const std::array<int, kMaxSelection>& pattern, int length)
    {
        pattern_ = pattern;
        length_ = length;
        patternCount_.fill(0);
        for (int j = 0; j < length; ++j) {
            if (pattern_[static_cast<std::size_t>(j)] != kAnyDigit) ++patternCount_[pattern_[j]];
        }
    }

    void StartMatch(int depth, int startCol, int startRow)
    {
        const int reach = length_ - 1;
        Bits columns = 0, rows = 0;
        for (int c = std::max(startCol - reach, 0); c <= std::min(startCol + reach, kMissionColumns - 1);
             ++c) {
            columns |= ((Bits{1} << kMissionRows) - 1) << (c * kStride);
        }
        for (int r = std::max(startRow - reach, kTopRow); r <= std::min(startRow + reach, kBottomRow); ++r) {
            for (int c = 0; c < kMissionColumns; ++c) rows |= One(PositionOf(c, r));
        }
        rect_ = columns & rows;
        // Every placement lies in the rectangle, so a digit that the pattern
        // names more often than the rectangle holds ends the match at once.
        for (int d = 0; d <= 9; ++d) {
            if (patternCount_[d] > PopCount(rect_ & valueBits_[d])) return;
        }
        // Equal digits of the pattern are interchangeable: of the orders of
        // one set of squares, the enumeration meets the one with ascending
        // positions first, and only it can be a strictly better candidate.
        for (int j = 0; j < length_; ++j) {
            previousSame_[j] = -1;
            if (j < depth || pattern_[j] == kAnyDigit) continue;
            for (int i = j - 1; i >= depth; --i) {
                if (pattern_[i] == pattern_[j]) {
                    previousSame_[j] = i;
                    break;
                }
            }
        }
        Match(depth);
    }

    // The squares of `from` and every selected square connected to them.
    Bits SelectedClosure(Bits from) const
    {
        while (true) {
            const Bits grown = from | (Dilate(from) & selected_);
            if (grown == from) return from;
            from = grown;
        }
    }

    void Match(int depth)
    {
        if (pattern_[0] == 0 && result_.bestScore > kZeroPatternCutOff) return;
        const int remaining = length_ - depth;
        int need[10] = {};
        bool anyDigit = false;
        Bits digitBits = 0;
        for (int j = depth; j < length_; ++j) {
            const int c = pattern_[j];
            if (c == kAnyDigit) {
                anyDigit = true;
            } else {
                ++need[c];
                digitBits |= valueBits_[c];
            }
        }
        const Bits free = rect_ & ~selected_;
        const Bits usableSquares = anyDigit ? free : (free & digitBits);

        // Squares that a connected completion can still use: within
        // `remaining` new squares of the first selected square's group.
        const Bits root = One(order_[0]);
        Bits reach = SelectedClosure(root);
        for (int t = 0; t < remaining; ++t) {
            const Bits grown = SelectedClosure(reach | (Dilate(reach) & usableSquares));
            if (grown == reach) break;
            reach = grown;
        }
        if ((selected_ & ~reach) != 0) return;
        const Bits usable = reach & usableSquares;
        if (PopCount(usable) < remaining) return;
        for (int d = 0; d <= 9; ++d) {
            if (need[d] > 0 && need[d] > PopCount(usable & valueBits_[d])) return;
        }
        const int greenBound = greens_ + std::min(remaining, PopCount(usable & greenBits_));
        if (EquationScore(length_, greenBound) <= result_.bestScore) return;

        const int c = pattern_[depth];
        Bits candidates = c == kAnyDigit ? (usable & Dilate(selected_)) : (usable & valueBits_[c]);
        if (previousSame_[depth] >= 0) {
            const int after = BitOf(order_[previousSame_[depth]]) + 1;
            candidates &= ~((Bits{1} << after) - 1);
        }
        while (candidates != 0) {
            const int bit = LowestBit(candidates);
            candidates &= candidates - 1;
            Select(PositionOfBit(bit));
            if (depth < length_ - 1) {
                Match(depth + 1);
            } else if (SelectedClosure(root) == selected_) {
                const int score = EquationScore(count_, greens_);
                if (score > result_.bestScore) {
                    result_.bestScore = score;
                    result_.bestCount = count_;
                    result_.best = order_;
                    std::fill(result_.best.begin() + count_, result_.best.end(), -1);
                }
            }
            Unselect();
        }
    }

    void Select(int p)
    {
        selected_ |= One(p);
        order_[static_cast<std::size_t>(count_++)] = p;
        if (board_.green[p]) ++greens_;
    }

    void Unselect()
    {
        const int p = order_[static_cast<std::size_t>(--count_)];
        selected_ &= ~One(p);
        if (board_.green[p]) --greens_;
    }

    const HintBoard& board_;
    std::array<Bits, 10> valueBits_{};
    Bits greenBits_ = 0;
    HintResult result_;

    std::array<int, kMaxSelection> pattern_{};
    int length_ = 0;
    std::array<int, 10> patternCount_{};
    Bits rect_ = 0;
    std::array<int, kMaxSelection> previousSame_{};

    Bits selected_ = 0;
    std::array<int, kMaxSelection> order_{};
    int count_ = 0;
    int greens_ = 0;
};

}  // namespace

HintResult FindHint(const HintBoard& board)
{
    return Search(board).Run();
}

}  // namespace quizorb
