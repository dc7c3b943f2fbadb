// Page layout of printed worksheets: question boxes flow in columns from the
// top of the printable area down, a box never splits across pages and never
// reaches past the printable area, and the answer key starts on a page of its
// own. Everything is in points (1/72 inch) measured from the page's top-left
// corner; the painter turns the plan into pages.
#pragma once

#include <vector>

namespace quizorb {

struct SheetRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    // True when `inner` lies inside this rectangle, edges included.
    bool Contains(const SheetRect& inner) const;
    // True when the two rectangles share inner area (touching edges do not).
    bool Overlaps(const SheetRect& other) const;
};

// A page and the part of it the printer can mark.
struct PageFrame {
    double width = 0;
    double height = 0;
    SheetRect printable;
};

// ISO A4 and US Letter with a 36-point margin on every side.
PageFrame A4Page();
PageFrame LetterPage();

// The natural size of one box, before any shrinking to fit.
struct SheetBox {
    double width = 0;
    double height = 0;
};

// How one part of the sheets (questions or key) is laid out.
struct SheetFlow {
    int columns = 1;
    double gap = 12;            // between columns and between rows
    double titleHeight = 72;    // on the part's first page: title and, for questions, the name/date line
    double runningHeight = 24;  // on its other pages: the running title with the page number
};

// Where a box goes: its item index, page (0-based over the whole print) and
// rectangle; `scale` is 1 unless the box was shrunk to fit its column or page.
struct PlacedBox {
    int item = 0;
    int page = 0;
    SheetRect rect;
    double scale = 1;
};

struct SheetPlan {
    int questionPages = 0;  // pages 0 .. questionPages-1 hold questions
    int pageCount = 0;      // the key fills the pages after them
    std::vector<PlacedBox> questions;
    std::vector<PlacedBox> answers;
};

// The width of one column of `flow` on pages of `frame`.
double ColumnWidth(const PageFrame& frame, const SheetFlow& flow);

// The header band of `page` (title or running title) for a part whose first
// page is `firstPage`.
SheetRect HeaderBand(const PageFrame& frame, const SheetFlow& flow, int page, int firstPage);

// Lays out the question boxes and then the key boxes. Boxes wider than a
// column or taller than a page's free area are shrunk (keeping their shape);
// each row is as tall as its tallest box and moves to a new page whole when
// it does not fit. At least one question page is planned; with no answers
// there are no key pages.
SheetPlan PlanSheets(const PageFrame& frame, const std::vector<SheetBox>& questions,
                     const SheetFlow& questionFlow, const std::vector<SheetBox>& answers,
                     const SheetFlow& keyFlow);

}  // namespace quizorb
