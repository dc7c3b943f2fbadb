/*
 * Turns times into local calendar day numbers, parses and prints those days as YYYY-MM-DD, and
 * moves questions between Leitner boxes by day count. Day numbers come from std::chrono's civil
 * calendar, so day 0 is 1970-01-01 and DayText of DayOfDate(y, m, d) gives the date back. MissedOn
 * and AfterReviewAnswer both take the wait for each box from DaysInBox.
 */
#include "history/ReviewSchedule.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>

namespace quizorb::history {

namespace {

// Indexed by box minus 1, from box 1 at index 0 to box 4.
constexpr std::array<int, kLastBox> kDaysInBox = {1, 2, 5, 12};

}  // namespace

Day LocalDay(UnixSeconds time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    // The local zone decides the day, so one instant can fall on different days on machines in
    // different zones.
    localtime_r(&t, &local);
    // A date that cannot be converted gives day 0.
    return DayOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(0);
}

std::optional<Day> DayOfDate(int year, int month, int day)
{
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects dates such as 2023-02-30, which then give nullopt.
    if (!date.ok()) return std::nullopt;
    return sys_days(date).time_since_epoch().count();
}

std::optional<Day> DayFromText(std::u16string_view text)
{
    // Exactly ten characters with dashes at positions 4 and 7; "2024-03-07" gives the parts 2024,
    // 3 and 7, and a sign or space fails the digit check.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < lengths[p]; ++i) {
            const char16_t c = text[static_cast<std::size_t>(starts[p] + i)];
            if (c < u'0' || c > u'9') return std::nullopt;
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    return DayOfDate(parts[0], parts[1], parts[2]);
}

std::u16string DayText(Day day)
{
    using namespace std::chrono;
    const year_month_day date{sys_days(days(day))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

int DaysInBox(int box)
{
    // The learned box and any value outside 1..4 wait 0 days.
    if (box < kFirstBox || box > kLastBox) return 0;
    return kDaysInBox[static_cast<std::size_t>(box - 1)];
}

ReviewPlace MissedOn(Day day)
{
    return ReviewPlace{kFirstBox, day + DaysInBox(kFirstBox)};
}

ReviewPlace AfterReviewAnswer(const ReviewPlace& place, bool right, Day day)
{
    if (!right) return MissedOn(day);
    // A right answer in box 4 retires the question; its due day is kept because it is no longer
    // read.
    if (place.box >= kLastBox) return ReviewPlace{kLearnedBox, place.due};
    const int box = place.box + 1;
    // Example: box 1 answered right on day 200 goes to box 2, due day 202.
    return ReviewPlace{box, day + DaysInBox(box)};
}

}  // namespace quizorb::history
