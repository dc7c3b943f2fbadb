/*
 * Keeps each times fact's last few answers as a short text and judges how fluent the fact is from
 * them. Stored text is parsed into answers and judged. It is written back with a new answer added
 * and only the newest kept. A profile's stored facts are loaded the same way into a grid, and that
 * grid is then ordered so that the least fluent facts come first for practice.
 */
#include "history/FactFluency.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace quizorb::history {

Fluency FluencyOf(const std::vector<FactAnswer>& recent)
{
    if (recent.empty()) return Fluency::NotMet;
    // Only the last kRecentAnswers count: with five answers, first is 2, so answers 2 to 4 are
    // judged.
    const std::size_t first = recent.size() > kRecentAnswers ? recent.size() - kRecentAnswers : 0;
    int right = 0;
    int wrong = 0;
    int fast = 0;
    int shown = 0;
    for (std::size_t i = first; i < recent.size(); ++i) {
        const FactAnswer& answer = recent[i];
        if (answer.shown) {
            ++shown;
        } else if (!answer.right) {
            ++wrong;
        } else {
            ++right;
            if (answer.seconds && *answer.seconds <= kFluentSeconds) ++fast;
        }
    }
    // Fluent needs two fast right answers and no shown one: "r1.5 r2.0 w" is fluent, while "r1.5
    // r2.0 s" is not and falls through to RightButSlow, since wrong 0 is not more than right 2.
    if (fast >= 2 && shown == 0) return Fluency::Fluent;
    // Shown answers count as neither right nor wrong: "s s w" is MostlyWrong (1 > 0), while a tie
    // such as "r w" and untimed "r r r" stay RightButSlow.
    if (wrong > right) return Fluency::MostlyWrong;
    return Fluency::RightButSlow;
}

namespace {

// Seconds to the millisecond, without the zeros that add nothing but one
// decimal: "2.0", "2.4", "3.001".
std::string SecondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    std::string written = text;
    // Trailing zeros are cut, but one digit stays after the point: "2.000" becomes "2.0", "2.400"
    // becomes "2.4", and "3.001" stays as it is.
    while (written.size() > 2 && written.back() == '0' && written[written.size() - 2] != '.')
        written.pop_back();
    return written;
}

}  // namespace

std::vector<FactAnswer> ParseRecentAnswers(std::u16string_view stored)
{
    std::vector<FactAnswer> answers;
    std::size_t at = 0;
    while (at < stored.size()) {
        std::size_t end = stored.find(u' ', at);
        if (end == std::u16string_view::npos) end = stored.size();
        const std::u16string_view entry = stored.substr(at, end - at);
        at = end + 1;
        // Empty entries from doubled or trailing spaces, and entries with an unknown letter, are
        // skipped and do not end the parse.
        if (entry.empty() || (entry[0] != u'r' && entry[0] != u'w' && entry[0] != u's')) continue;
        FactAnswer answer{entry[0] == u'r', std::nullopt, entry[0] == u's'};
        if (entry.size() > 1) {
            const std::string digits(entry.begin() + 1, entry.end());
            char* last = nullptr;
            const double seconds = std::strtod(digits.c_str(), &last);
            // An unreadable or negative time leaves the answer untimed but keeps it, so "rx" reads
            // as a right answer without a time.
            if (last != digits.c_str() && seconds >= 0) answer.seconds = seconds;
        }
        answers.push_back(answer);
    }
    return answers;
}

std::u16string WithRecentAnswer(std::u16string_view stored, const FactAnswer& answer)
{
    std::vector<FactAnswer> answers = ParseRecentAnswers(stored);
    // A right answer in a game or inside a longer question has no time: it
    // cannot tell a fluent fact from a slow one, so it leaves a fluent fact
    // as it is.
    if (answer.right && !answer.shown && !answer.seconds && FluencyOf(answers) == Fluency::Fluent)
        return std::u16string(stored);
    answers.push_back(answer);
    // Keeps the newest kRecentAnswers after appending: stored "r w s" plus a new "r1.2" becomes "w
    // s r1.2".
    if (answers.size() > kRecentAnswers)
        answers.erase(answers.begin(), answers.end() - static_cast<std::ptrdiff_t>(kRecentAnswers));
    std::string text;
    for (const FactAnswer& a : answers) {
        if (!text.empty()) text += ' ';
        text += a.shown ? 's' : a.right ? 'r' : 'w';
        // A shown answer's time is never written, so it always reads back untimed.
        if (a.seconds && !a.shown) text += SecondsText(*a.seconds);
    }
    return std::u16string(text.begin(), text.end());
}

int LoadFluencyGrid(SqliteDb& db, ProfileId profile, FluencyGrid& grid)
{
    for (auto& row : grid) row.fill(Fluency::NotMet);
    Statement query(db, "SELECT factor1, factor2, recent FROM times_facts WHERE profile_id = ?");
    query.Bind(1, profile);
    int rc = query.Step();
    for (; rc == SQLITE_ROW; rc = query.Step()) {
        const std::int64_t a = query.Int(0);
        const std::int64_t b = query.Int(1);
        // Rows whose factors fall outside 1..kTimesTableSize are passed over, so they never index
        // past the grid.
        if (a < 1 || a > kTimesTableSize || b < 1 || b > kTimesTableSize) continue;
        grid[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] =
            FluencyOf(ParseRecentAnswers(query.TextView(2)));
    }
    // Any step result other than a row or done is returned as the error; the rows read before it
    // stay in the grid, and the other cells stay NotMet.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::vector<TimesFact> LeastFluentFacts(const FluencyGrid& grid, std::size_t limit)
{
    std::vector<TimesFact> facts;
    // The outer loop sets the order of states; within a state, facts come by first factor and then
    // by second. The limit is checked before each cell, so a limit of 0 returns nothing.
    for (Fluency wanted : {Fluency::MostlyWrong, Fluency::NotMet, Fluency::RightButSlow, Fluency::Fluent}) {
        for (int a = 1; a <= kTimesTableSize; ++a) {
            for (int b = 1; b <= kTimesTableSize; ++b) {
                if (facts.size() >= limit) return facts;
                if (grid[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] == wanted)
                    facts.push_back(TimesFact{a, b});
            }
        }
    }
    return facts;
}

}  // namespace quizorb::history
