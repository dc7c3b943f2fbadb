/*
 * Searches a copy of a HintBoard for the best connected selection that spells a product pattern,
 * trying patterns in fixed phases and stopping at the first phase that beats its threshold. The
 * constructor copies the board into arrays keyed by square index. FindHint writes each pattern
 * into hintPattern and hands it to the recursive MatchPattern, which selects squares with Select
 * and Unselect as it goes and records the best complete selection. Selection state lives in state
 * and selection, so every Select must be undone in reverse order before the next pattern is tried.
 * Result turns the recorded squares back into board positions.
 */
#include "LiteralHintSearch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quizorb::testing {
namespace {

// Mirrors the game's fields that the search touches, by square index.
class LiteralSearch {
public:
    // Board rows run from 10 to 19, so grid stores row r at r - 10. Every copied square starts
    // with state 1, meaning free; Select sets it to 2.
    explicit LiteralSearch(const HintBoard& board)
    {
        for (int p = 0; p < kBoardSquares; ++p) {
            const int col = ColumnOfPosition(p), row = RowOfPosition(p);
            const int index = board.squareIndex[static_cast<std::size_t>(p)];
            grid[col][row - 10] = index;
            squareCol[index] = col;
            squareRow[index] = row;
            value[index] = board.value[static_cast<std::size_t>(p)];
            green[index] = board.green[static_cast<std::size_t>(p)];
            state[index] = 1;
        }
        for (int& s : selection) s = -1;
    }

    HintResult FindHint(LiteralHintStats* stats)
    {
        stats_ = stats;
        // A best score of -10000 means nothing has been found yet. Phase C resets it again, so its
        // threshold compares only its own candidates.
        hintBestScore = -10000;
        hintBestCount = 0;

        // Phase A.
        int zero[2], zeroCount = 0;
        // The scan runs column by column, so the two zeros are the first two in that order, not in
        // row order.
        for (int c = 0; c < 10; ++c)
            for (int r = 10; r < 20; ++r)
                if (zeroCount < 2 && value[At(c, r)] == 0) zero[zeroCount++] = At(c, r);
        if (zeroCount == 2) {
            const int dc = squareCol[zero[1]] - squareCol[zero[0]];
            const int dr = squareRow[zero[1]] - squareRow[zero[0]];
            // This requires more horizontal than vertical distance. For example, dc = 4 and dr = 2
            // give 16 - 4 = 12 > 4, while dc = 2 and dr = 2 give 0 and skip phase A.
            if (dc * dc - dr * dr > 4 && std::abs(dc) < 8 && std::abs(dr) < 8) {
                int c = squareCol[zero[0]], r = squareRow[zero[0]], k = 0;
                // The walk takes one step on each axis that still differs, going diagonally until
                // one coordinate lines up. It selects every square on the way except the second
                // zero, and k counts them so that MatchPattern resumes at pattern index k.
                while (c != squareCol[zero[1]] || r != squareRow[zero[1]]) {
                    Select(At(c, r));
                    if (c != squareCol[zero[1]]) c += c < squareCol[zero[1]] ? 1 : -1;
                    if (r != squareRow[zero[1]]) r += r < squareRow[zero[1]] ? 1 : -1;
                    ++k;
                }
                std::strcpy(hintPattern, "0NNNNNN0");
                MatchPattern(k, squareCol[zero[1]], squareRow[zero[1]]);
                UnselectAll();
            }
        }

        // Phase B.
        for (int c = 0; c < 10; ++c)
            for (int r = 10; r < 20; ++r) TryFactors(At(c, r));
        // Any positive score ends the search here. Three plain squares score 0, so a bare
        // three-digit equation is not enough.
        if (hintBestScore > 0) return Result();

        // Phase C.
        int first = -1;
        // The first green square by index, not by position, centres phase C.
        for (int i = 0; i < 100 && first < 0; ++i)
            if (green[i]) first = i;
        if (first < 0) return Result();
        hintBestScore = -10000;
        // Factors are tried in the 5 by 5 block around that square, clipped to the board.
        for (int c = std::max(squareCol[first] - 2, 0); c <= std::min(squareCol[first] + 2, 9); ++c)
            for (int r = std::max(squareRow[first] - 2, 10); r <= std::min(squareRow[first] + 2, 19); ++r)
                TryFactors(At(c, r));
        if (hintBestScore > 0) return Result();

        // Phase D.
        for (int c = 0; c < 10; ++c) {
            for (int r = 10; r < 20; ++r) {
                const int s = At(c, r);
                if (!green[s] || value[s] == 0) continue;
                // m starts at 10*v + 1, so a green 2 yields patterns such as 2, 21, 42, which
                // gives "22142". The phase returns as soon as a score above 20 appears.
                for (int m = 10 * value[s] + 1; m <= 99; ++m) {
                    std::snprintf(hintPattern, sizeof hintPattern, "%d%d%d", value[s], m, value[s] * m);
                    Select(s);
                    MatchPattern(1, c, r);
                    Unselect(s);
                    if (hintBestScore > 20) return Result();
                }
            }
        }
        return Result();
    }

private:
    int At(int c, int r) const { return grid[c][r - 10]; }

    void TryFactors(int s)
    {
        if (value[s] == 0) return;
        // m starts at v so each pair of factors is tried once. For v = 2 the patterns are "224",
        // "236" and so on up to "2918".
        for (int m = value[s]; m <= 9; ++m) {
            std::snprintf(hintPattern, sizeof hintPattern, "%d%d%d", value[s], m, value[s] * m);
            Select(s);
            MatchPattern(1, squareCol[s], squareRow[s]);
            Unselect(s);
        }
    }

    void MatchPattern(int depth, int startCol, int startRow)
    {
        const int length = static_cast<int>(std::strlen(hintPattern));
        // Once a score above 64 exists, patterns starting with 0 (phase A) are skipped.
        if (hintPattern[0] == '0' && hintBestScore > 64) return;
        // Candidates are limited to a box reaching length - 1 squares from the start in each
        // direction, clipped to columns 0..9 and rows 10..19.
        const int left = std::max(startCol - length + 1, 0), right = std::min(startCol + length - 1, 9);
        const int top = std::max(startRow - length + 1, 10), bottom = std::min(startRow + length - 1, 19);
        // The pattern is dropped early when the box holds fewer of some named digit than the
        // pattern asks for. N positions are not counted, and squares already selected do count.
        int onBoard[10] = {}, named[10] = {};
        for (int c = left; c <= right; ++c)
            for (int r = top; r <= bottom; ++r) ++onBoard[value[At(c, r)]];
        for (int j = 0; j < length; ++j)
            if (hintPattern[j] != 'N') ++named[hintPattern[j] - '0'];
        for (int d = 0; d < 10; ++d)
            if (named[d] > onBoard[d]) return;
        for (int c = left; c <= right; ++c) {
            for (int r = top; r <= bottom; ++r) {
                const int s = At(c, r);
                const char ch = hintPattern[depth];
                bool qualifies;
                // An N square may hold any digit but must touch an already selected square among
                // its eight neighbours.
                if (ch == 'N') {
                    qualifies = false;
                    for (int dc = -1; dc <= 1; ++dc)
                        for (int dr = -1; dr <= 1; ++dr) {
                            const int nc = c + dc, nr = r + dr;
                            if ((dc != 0 || dr != 0) && nc >= 0 && nc <= 9 && nr >= 10 && nr <= 19 &&
                                state[At(nc, nr)] == 2)
                                qualifies = true;
                        }
                } else {
                    qualifies = value[s] == ch - '0';
                }
                // A selected square is never reused within one candidate.
                if (!qualifies || state[s] != 1) continue;
                Select(s);
                if (depth < length - 1) {
                    MatchPattern(depth + 1, startCol, startRow);
                } else {
                    if (stats_ != nullptr) ++stats_->candidates;
                    if (IsConnected()) {
                        int k = 0;
                        for (int i = 0; i < selectionCount; ++i) k += green[selection[i]] ? 1 : 0;
                        const int n = selectionCount;
                        // The score is n² - 9 without greens and (n - k)² + 10k² with k greens.
                        // For example, three plain squares score 0, and three with one green score
                        // 4 + 10 = 14.
                        const int score = k == 0 ? n * n - 9 : (n - k) * (n - k) + 10 * k * k;
                        // The strict comparison keeps the first candidate among equal scores. All
                        // eight slots are copied; the unused ones hold -1, left by Unselect.
                        if (score > hintBestScore) {
                            hintBestScore = score;
                            hintBestCount = n;
                            for (int i = 0; i < 8; ++i) hintBest[i] = selection[i];
                        }
                    }
                }
                Unselect(s);
            }
        }
    }

    // This is a depth-first search from the first selected square over selected eight-neighbours;
    // the selection is connected when the search reaches all of them. Each square is pushed once,
    // so 100 stack slots suffice.
    bool IsConnected() const
    {
        bool reached[100] = {};
        int stack[100], top = 0, count = 1;
        stack[top++] = selection[0];
        reached[selection[0]] = true;
        while (top > 0) {
            const int s = stack[--top];
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const int c = squareCol[s] + dc, r = squareRow[s] + dr;
                    if ((dc == 0 && dr == 0) || c < 0 || c > 9 || r < 10 || r > 19) continue;
                    const int t = At(c, r);
                    if (state[t] == 2 && !reached[t]) {
                        reached[t] = true;
                        ++count;
                        stack[top++] = t;
                    }
                }
        }
        return count == selectionCount;
    }

    void Select(int s)
    {
        state[s] = 2;
        selection[selectionCount++] = s;
    }

    // The search unselects in the reverse order of selecting.
    void Unselect(int s)
    {
        // This clears the last slot whatever s is, which is why unselecting must follow the
        // reverse order of selecting.
        state[s] = 1;
        selection[--selectionCount] = -1;
    }

    void UnselectAll()
    {
        while (selectionCount > 0) Unselect(selection[selectionCount - 1]);
    }

    // Only the first hintBestCount squares are converted. bestScore stays -10000 when the last
    // phase that reset it found nothing.
    HintResult Result() const
    {
        HintResult result;
        result.bestScore = hintBestScore;
        result.bestCount = hintBestCount;
        for (int i = 0; i < hintBestCount; ++i) {
            const int s = hintBest[i];
            result.best[static_cast<std::size_t>(i)] = PositionOf(squareCol[s], squareRow[s]);
        }
        return result;
    }

    int grid[10][10] = {};
    int squareCol[100] = {}, squareRow[100] = {}, value[100] = {}, state[100] = {};
    bool green[100] = {};
    int selection[8] = {};
    int selectionCount = 0;
    char hintPattern[16] = {};
    int hintBestScore = -10000;
    int hintBestCount = 0;
    int hintBest[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    LiteralHintStats* stats_ = nullptr;
};

}  // namespace

HintResult LiteralFindHint(const HintBoard& board, LiteralHintStats* stats)
{
    // A fresh search is built per call, so no selection or best score carries over between boards.
    return LiteralSearch(board).FindHint(stats);
}

}  // namespace quizorb::testing
