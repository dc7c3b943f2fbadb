/*
 * Turns lists of box sizes into page positions, first for the question part and then for the key
 * part. PlanSheets runs FlowPart once per part, with the key starting on the page after the last
 * question page. FlowPart fills rows of up to flow.columns boxes, shrinks boxes that would not fit
 * and breaks to a new page before a row that runs past the printable bottom. The first page of
 * each part reserves titleHeight at its top; later pages reserve runningHeight.
 */
#include "print/SheetLayout.h"

#include <algorithm>

namespace quizorb {

namespace {

constexpr double kMargin = 36;

PageFrame FrameWithMargins(double width, double height)
{
    return PageFrame{width, height, SheetRect{kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin}};
}

// Lays one part out from page `firstPage` on; returns the number of pages used.
int FlowPart(const PageFrame& frame, const std::vector<SheetBox>& boxes, const SheetFlow& flow, int firstPage,
             std::vector<PlacedBox>& placed)
{
    const SheetRect& area = frame.printable;
    // A column count below one is treated as one, as in ColumnWidth, so widths and the row stride
    // never divide by zero.
    const int columns = std::max(1, flow.columns);
    const double columnWidth = ColumnWidth(frame, flow);
    int page = firstPage;
    auto contentTop = [&](int p) {
        return area.top + (p == firstPage ? flow.titleHeight : flow.runningHeight);
    };
    double y = contentTop(page);
    for (std::size_t first = 0; first < boxes.size(); first += static_cast<std::size_t>(columns)) {
        const std::size_t end = std::min(boxes.size(), first + static_cast<std::size_t>(columns));
        // A box taller than the smallest free area of a page is shrunk to it,
        // so it fits whichever page it starts.
        const double pageRoom = area.height - std::max(flow.titleHeight, flow.runningHeight);
        std::vector<PlacedBox> row;
        double rowHeight = 0;
        for (std::size_t i = first; i < end; ++i) {
            const SheetBox& box = boxes[i];
            double scale = 1;
            // Width is fitted first, and the height test then uses the already scaled height, so a
            // box that is both too wide and too tall ends with the smaller scale; example: a
            // 600-point-wide box in a 500-point column gets 5/6.
            if (box.width > columnWidth) scale = columnWidth / box.width;
            if (box.height * scale > pageRoom) scale = pageRoom / box.height;
            PlacedBox p;
            p.item = static_cast<int>(i);
            p.scale = scale;
            p.rect.left = area.left + static_cast<double>(i - first) * (columnWidth + flow.gap);
            p.rect.width = box.width * scale;
            p.rect.height = box.height * scale;
            rowHeight = std::max(rowHeight, p.rect.height);
            row.push_back(p);
        }
        // A row moves to a new page only when the current page already holds a row; a row that
        // overflows an empty page stays there, its boxes having been shrunk to the page's room.
        if (y + rowHeight > area.Bottom() && y > contentTop(page)) {
            ++page;
            y = contentTop(page);
        }
        for (PlacedBox& p : row) {
            p.page = page;
            p.rect.top = y;
            placed.push_back(p);
        }
        y += rowHeight + flow.gap;
    }
    // Counts the pages this part used; an empty box list still counts its first page, which is why
    // at least one question page is planned.
    return page - firstPage + 1;
}

}  // namespace

double ColumnWidth(const PageFrame& frame, const SheetFlow& flow)
{
    const int columns = std::max(1, flow.columns);
    return (frame.printable.width - flow.gap * (columns - 1)) / columns;
}

bool SheetRect::Contains(const SheetRect& inner) const
{
    constexpr double kSlack = 1e-9;
    return inner.left >= left - kSlack && inner.top >= top - kSlack && inner.Right() <= Right() + kSlack &&
           inner.Bottom() <= Bottom() + kSlack;
}

bool SheetRect::Overlaps(const SheetRect& other) const
{
    constexpr double kSlack = 1e-9;
    return left < other.Right() - kSlack && other.left < Right() - kSlack && top < other.Bottom() - kSlack &&
           other.top < Bottom() - kSlack;
}

PageFrame A4Page()
{
    return FrameWithMargins(595.28, 841.89);
}

PageFrame LetterPage()
{
    return FrameWithMargins(612, 792);
}

SheetRect HeaderBand(const PageFrame& frame, const SheetFlow& flow, int page, int firstPage)
{
    const SheetRect& area = frame.printable;
    return SheetRect{area.left, area.top, area.width,
                     page == firstPage ? flow.titleHeight : flow.runningHeight};
}

SheetPlan PlanSheets(const PageFrame& frame, const std::vector<SheetBox>& questions,
                     const SheetFlow& questionFlow, const std::vector<SheetBox>& answers,
                     const SheetFlow& keyFlow)
{
    SheetPlan plan;
    plan.questionPages = FlowPart(frame, questions, questionFlow, 0, plan.questions);
    plan.pageCount = plan.questionPages;
    if (!answers.empty())
        plan.pageCount += FlowPart(frame, answers, keyFlow, plan.questionPages, plan.answers);
    return plan;
}

}  // namespace quizorb
