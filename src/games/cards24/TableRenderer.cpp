/*
 * Paints the card table into an off-screen image. The constructor loads the pictures and fonts
 * once; missing bitmaps become solid green images of a known size. Render starts each frame from a
 * cached base, which is the background with the fixed places drawn over it and is rebuilt only
 * when the target or the palette items change. Render then paints the big mark, deck pile, cards,
 * drop highlight, cursor glow, labels, question list, panel and help text, in that order. The
 * mutable caches base_ and keyCursorGlow_ let the const drawing methods reuse this work. Separate
 * calls paint the deal prompt, a bouncing card or a carried item over an existing image.
 */
#include "games/cards24/TableRenderer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "assets/Art.h"
#include "assets/CardLibrary.h"
#include "controls/KeyboardFocus.h"
#include "games/cards24/CardTable.h"
#include "platform/FittedText.h"
#include "platform/Fonts.h"
#include "platform/Language.h"
#include "screens/RelaxedClock.h"

namespace quizorb {

namespace {

constexpr QSize kFallbackSize(982, 700);
const QColor kBlack(0, 0, 0);
const QColor kTargetRed(255, 0, 0);
const QColor kPanelRed(230, 0, 0);
const QColor kPromptRed(220, 0, 0);
const QColor kHelpBrown(120, 0, 0);

// Where the score panel's texts start inside the panel, and the gap between
// a label's colon and its value.
constexpr int kPanelInsetX = 36;
constexpr int kPanelInsetY = 10;
constexpr int kPanelValueGap = 6;

// The rounded corners of a card, which the keyboard cursor's glow follows.
constexpr double kCardCornerRadius = 5;

// A null bitmap becomes an image of `fallback` size filled with `fill`, so callers always get an
// image they can draw on and measure.
QImage LoadBitmapImage(int id, QSize fallback, QColor fill)
{
    QImage image = ScaledArtBitmap(id).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        image = QImage(fallback, QImage::Format_ARGB32_Premultiplied);
        image.fill(fill);
    }
    return image;
}

void StartPainter(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// A one-pixel outline with 5 x 5 rounded corners along the inside of `r`.
void HollowRoundedRect(QPainter& p, const QRect& r)
{
    p.setPen(QPen(kBlack, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel line on pixel centres inside r; radius 2.5 gives the
    // 5 x 5 corners.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

QString Spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

// layout_ is a reference, so the layout passed here must outlive the renderer. The drag surface's
// fallback takes the layout's card size.
TableRenderer::TableRenderer(const CardTableLayout& layout)
    : layout_(layout),
      background_(LoadBitmapImage(kTableBackground, kFallbackSize, QColor(0x2e, 0x8b, 0x57))),
      dragSurface_(LoadBitmapImage(kDragSurface, QSize(layout.CardWidth(), layout.CardHeight()),
                                   QColor(0x2e, 0x8b, 0x57))),
      bigRight_(ScaledArtPng(kBigRightMark)),
      bigWrong_(ScaledArtPng(kBigWrongMark)),
      smallRight_(ScaledArtPng(kSmallRightMark)),
      smallWrong_(ScaledArtPng(kSmallWrongMark)),
      arial10_(ProgramFont(QStringLiteral("Arial"), 10)),
      times12_(ProgramFont(QStringLiteral("Times New Roman"), 12)),
      arial16_(ProgramFont(QStringLiteral("Arial"), 16)),
      arial30_(ProgramFont(QStringLiteral("Arial"), 30))
{
}

QImage TableRenderer::NewImage() const
{
    // A copy, so drawing on the returned image leaves background_ untouched.
    return background_.copy();
}

QImage TableRenderer::NewDragSurface() const
{
    return dragSurface_.copy();
}

void TableRenderer::Render(QImage& image, const CardTable& table, const TableFrame& frame) const
{
    // Every frame starts from the table's fixed places drawn over the
    // background.
    StartFrameFrom(image, Base(table));
    QPainter p(&image);
    StartPainter(p);
    p.setFont(times12_);

    const int current = table.CurrentQuestion();
    // The big mark appears only once the current question is answered: Right picks the right mark
    // and its place, any other status the wrong one.
    if (table.CurrentAnswered()) {
        const bool right = table.Question(current).status == QuestionStatus::Right;
        const QImage& mark = right ? bigRight_ : bigWrong_;
        const QPoint at = right ? CardTableLayout::BigRightMark() : CardTableLayout::BigWrongMark();
        if (!mark.isNull()) DrawArtPng(p, QRect(at, DesignSize(mark)), mark);
    }

    // The glow is painted after the cards so it lies over neighbouring places; the labels, list,
    // panel and help text that follow each set their own font and pen.
    DrawCards(p, table, frame);
    if (!frame.keyCursor.isEmpty()) DrawKeyCursor(p, frame.keyCursor);
    DrawLabels(p, table);
    DrawList(p, table);
    DrawPanel(p, table);
    DrawHelp(p, frame.helpText);
}

const QImage& TableRenderer::Base(const CardTable& table) const
{
    // The palette items and the target form the cache key of the base image.
    std::array<int, kPaletteCount> palette{};
    for (int k = 0; k < kPaletteCount; ++k)
        palette[static_cast<std::size_t>(k)] = table.ItemAt(kFirstPaletteSlot + k);
    // base_ is null on the first call, which forces the first build.
    if (!base_.isNull() && baseTarget_ == table.Target() && basePalette_ == palette) return base_;
    base_ = background_.copy();
    {
        QPainter p(&base_);
        StartPainter(p);
        DrawPlaces(p, table);
    }
    baseTarget_ = table.Target();
    basePalette_ = palette;
    return base_;
}

void TableRenderer::DrawPlaces(QPainter& p, const CardTable& table) const
{
    // None of these overlaps the big marks, the deck or another place, so
    // drawing them first gives the same picture as drawing them in turn.
    for (int slot = kFirstHomeSlot; slot < kFirstPaletteSlot; ++slot) {
        const QRect r = layout_.Slot(slot);
        cdtDraw(p, r.left(), r.top(), kCardEmptySlot, 0, 0);
    }

    const QRect equal = layout_.EqualSlot();
    const QRect result = layout_.ResultSlot();
    cdtDraw(p, equal.left(), equal.top(), kCardEqualBack, 1, 0);
    cdtDraw(p, result.left(), result.top(), kCardEqualBack, 1, 0);
    p.setFont(arial30_);
    p.setPen(kTargetRed);
    p.drawText(equal, Qt::AlignCenter, QStringLiteral("="));
    // The result slot shows the target number in red over the same back as the "=" slot.
    p.drawText(result, Qt::AlignCenter, QString::number(table.Target()));

    for (int slot = kFirstPaletteSlot; slot < kSlotCount; ++slot) {
        const QRect r = layout_.Slot(slot);
        cdtDraw(p, r.left(), r.top(), table.ItemAt(slot), 1, 0);
    }
}

void TableRenderer::DrawCards(QPainter& p, const CardTable& table, const TableFrame& frame) const
{
    const QRect deck = layout_.Deck();
    // One back is drawn per four cards left, each shifted one more pixel. For example, 10 cards
    // left draws backs at offsets 1 and 2, so the top sits at +2, the cardsLeft / 4 offset that
    // DeckTopCard uses.
    for (int k = 1; k <= table.CardsLeft() / 4; ++k) {
        cdtDraw(p, deck.left() + k, deck.top() + k, kCardDeckBack, 1, 0);
    }

    // The empty places under the home and expression cards are in the base.
    for (int slot = kFirstHomeSlot; slot < kFirstPaletteSlot; ++slot) {
        const QRect r = layout_.Slot(slot);
        const int item = table.ItemAt(slot);
        // Cards are drawn in mode 0 and tokens in mode 1. An empty item draws nothing, so the
        // base's empty place shows through.
        if (IsCard(item)) {
            cdtDraw(p, r.left(), r.top(), item, 0, 0);
        } else if (IsToken(item)) {
            cdtDraw(p, r.left(), r.top(), item, 1, 0);
        }
    }

    const int target = frame.dropTarget;
    // Any expression slot target is highlighted. A home slot is highlighted only while a card is
    // carried. Palette slots and -1 never are.
    const bool highlight =
        IsExpressionSlot(target) || (IsHomeSlot(target) && table.IsCarrying() && IsCard(table.CarriedItem()));
    if (highlight) {
        const QRect r = layout_.Slot(target);
        cdtDraw(p, r.left(), r.top(), kCardHighlight, 1, 0);
    }
}

QRect TableRenderer::KeyCursorArea(const QRect& place)
{
    // The place grows by kFocusRingReach on each side to leave room for the glow.
    return place.adjusted(-kFocusRingReach, -kFocusRingReach, kFocusRingReach, kFocusRingReach);
}

void TableRenderer::DrawKeyCursor(QPainter& p, const QRect& place) const
{
    const QRect area = KeyCursorArea(place);
    // The glow is rebuilt only when the area's size differs from the cached one.
    if (keyCursorGlow_.size() != area.size()) {
        // The keyboard focus's ring in the shape of a card with its rounded
        // corners; the card itself stays uncovered.
        QPainterPath card;
        card.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(place.size())), kCardCornerRadius,
                            kCardCornerRadius);
        // The card path starts at (0, 0); the offset of kFocusRingReach centres it inside the
        // larger area.
        keyCursorGlow_ = PaintFocusRing(card, area.size(), QPoint(kFocusRingReach, kFocusRingReach));
    }
    p.drawImage(area.topLeft(), keyCursorGlow_);
}

void TableRenderer::DrawLabels(QPainter& p, const CardTable& table) const
{
    p.setFont(arial30_);
    p.setPen(kBlack);
    for (int j = 0; j < kExpressionCount; ++j) {
        const int item = table.ItemAt(kFirstExpressionSlot + j);
        if (item == kEmptyItem) continue;
        // Each non-empty expression position gets its label under it; empty positions are left
        // blank.
        p.drawText(layout_.Label(j), Qt::AlignCenter, QString::fromStdU16String(ItemLabel(item)));
    }
    // Label(kExpressionCount) is the column under the "=" slot.
    p.drawText(layout_.Label(kExpressionCount), Qt::AlignCenter, QStringLiteral("="));
    DrawResultLabel(p, QString::fromStdU16String(table.ResultText()));
}

void TableRenderer::DrawResultLabel(QPainter& p, const QString& result) const
{
    const QRect label = layout_.Label(kExpressionCount + 1);
    // Results of three or more characters switch to 16 points. For example, "24" stays at 30
    // points, while "8/3" or "-12" drops to 16.
    p.setFont(result.size() >= 3 ? arial16_ : arial30_);
    p.setPen(kBlack);
    const qsizetype bar = result.indexOf(QLatin1Char('/'));
    if (bar < 0) {
        p.drawText(label, Qt::AlignCenter, result);
        return;
    }
    // A stacked fraction: numerator over a one-pixel line over denominator.
    const int h = layout_.CardHeight();
    // The label is split by card height. With a height of 96, each half is 48 pixels and the bar
    // lies at top + 47.
    const QRect upper(label.left(), label.top(), label.width(), h / 2);
    const QRect lower(label.left(), label.top() + h / 2, label.width(), h - h / 2);
    p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, result.left(bar));
    p.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, result.mid(bar + 1));
    p.fillRect(QRect(label.left(), label.top() + (h - 2) / 2, label.width(), 1), kBlack);
}

void TableRenderer::DrawList(QPainter& p, const CardTable& table) const
{
    const int current = table.CurrentQuestion();
    // A current question below 0 means none is chosen, and no row is outlined.
    if (current >= 0) HollowRoundedRect(p, layout_.QuestionRow(current));

    p.setFont(times12_);
    // A language with a decimal comma separates the card values with
    // semicolons, so that "3,8" cannot be read as a number.
    const QChar separator = DecimalMark() == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');
    for (int q = 0; q <= table.LastDealtQuestion(); ++q) {
        p.setPen(kBlack);
        p.drawText(layout_.QuestionRow(q), Qt::AlignCenter,
                   QString::fromStdU16String(table.QuestionRowText(q)).replace(QLatin1Char(','), separator));
        const QuestionStatus status = table.Question(q).status;
        // Unanswered rows get no small mark.
        if (status == QuestionStatus::Unanswered) continue;
        const QImage& mark = status == QuestionStatus::Right ? smallRight_ : smallWrong_;
        if (!mark.isNull()) DrawArtPng(p, QRect(layout_.SmallMark(q), DesignSize(mark)), mark);
    }

    HollowRoundedRect(p, layout_.SolutionArea());
    // The solution box is outlined even when no question is chosen, but stays empty then.
    if (current < 0) return;
    const CardQuestion& question = table.Question(current);
    p.setPen(kBlack);
    if (question.solutionCount > 0) {
        // The loop stops at the smaller of solutionCount and the stored strings. A negative count
        // draws nothing in the box.
        for (int i = 0; i < question.solutionCount && i < static_cast<int>(question.solutions.size()); ++i) {
            p.drawText(layout_.SolutionRow(i), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdU16String(question.solutions[i]));
        }
    } else if (question.solutionCount == 0) {
        DrawFittedText(p, layout_.SolutionArea(), Qt::AlignCenter,
                       QCoreApplication::translate("Cards24", "NO SOLUTION"));
    }
}

QString TableRenderer::PanelLabels()
{
    // Leading spaces pad the labels, and the blank lines between them match the line breaks of
    // PanelValues.
    return QStringLiteral("        TIME:\n\n    SCORE:\n\n     RIGHT:\n\n  WRONG:\n\n     MOVE:");
}

QString TableRenderer::ClockLine(int seconds)
{
    const int m = seconds / 60;
    const int s = seconds % 60;
    // Minutes and seconds with a leading zero below ten.
    const QString mm = m < 10 ? QStringLiteral("0%1").arg(m) : QString::number(m);
    const QString ss = s < 10 ? QStringLiteral("0%1").arg(s) : QString::number(s);
    // The 18-space indent places the value to the right of the labels in the shared rectangle.
    return Spaces(18) + mm + QLatin1Char(':') + ss;
}

QString TableRenderer::PanelValues(int score, int right, int wrong, int moves)
{
    const QString indent = Spaces(18);
    // The two leading line breaks skip the TIME line, so the score lines up with SCORE whether or
    // not ClockLine is drawn.
    return QStringLiteral("\n\n") + indent + QString::number(score) + QStringLiteral("\n\n") + indent +
           QString::number(right) + QStringLiteral("\n\n") + indent + QString::number(wrong) +
           QStringLiteral("\n\n") + indent + QString::number(moves);
}

void TableRenderer::DrawPanel(QPainter& p, const CardTable& table) const
{
    // The labels end where the values begin; the block sits inside the
    // panel's frame, and the values keep a small gap after the colons.
    const QRect text = CardTableLayout::Panel().adjusted(kPanelInsetX, kPanelInsetY, 0, 0);
    // The values share the labels' rectangle, shifted right by the gap.
    const QRect values = text.translated(kPanelValueGap, 0);
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    p.setFont(times12_);
    p.setPen(kBlack);
    // A relaxed clock leaves the time line empty; the game clock still runs.
    const bool clockShown = !IsClockRelaxed();
    // layout holds the fixed label layout and labels holds the translated texts, both passed to
    // DrawLabelsInPlace.
    QString layout = PanelLabels();
    QStringList labels{
        QCoreApplication::translate("Cards24", "TIME:"), QCoreApplication::translate("Cards24", "SCORE:"),
        QCoreApplication::translate("Cards24", "RIGHT:"), QCoreApplication::translate("Cards24", "WRONG:"),
        QCoreApplication::translate("Cards24", "MOVE:")};
    if (!clockShown) {
        // Blanking "TIME:" with five spaces keeps the other lines in place, and dropping the first
        // translated label keeps one text per label left in layout.
        layout.replace(QStringLiteral("TIME:"), QStringLiteral("     "));
        labels.removeFirst();
    }
    DrawLabelsInPlace(p, text, flags, layout, labels);
    p.setPen(kPanelRed);
    // Once the clock is hidden, its line stays empty while the other values keep their lines.
    if (clockShown) p.drawText(values, flags, ClockLine(table.Seconds()));
    p.drawText(values, flags,
               PanelValues(table.Score(), table.RightCount(), table.WrongCount(), table.Moves()));
}

void TableRenderer::DrawHelp(QPainter& p, const QString& text) const
{
    p.setFont(arial10_);
    p.setPen(kHelpBrown);
    // Multi-line help is hung from the top, so the leading "\n" lines of HelpText set its height;
    // a single line is centred.
    const bool lines = text.contains(QLatin1Char('\n'));
    DrawFittedText(p, CardTableLayout::HelpArea(),
                   lines ? (Qt::AlignHCenter | Qt::AlignTop) : Qt::AlignCenter, text);
}

void TableRenderer::DrawDealPrompt(QImage& image) const
{
    QPainter p(&image);
    StartPainter(p);
    p.setFont(arial16_);
    p.setPen(kPromptRed);
    DrawFittedText(p, layout_.DealPrompt(), Qt::AlignCenter,
                   QCoreApplication::translate("Cards24", "Click to\nDeal Cards"));
}

void TableRenderer::DrawBouncingCard(QImage& image, int card, QPoint topLeft) const
{
    QPainter p(&image);
    StartPainter(p);
    cdtDraw(p, topLeft.x(), topLeft.y(), card, 0, 0);
}

void TableRenderer::DrawCarriedItem(QImage& surface, int item) const
{
    QPainter p(&surface);
    StartPainter(p);
    // Cards use mode 0 and tokens mode 1, matching DrawCards, drawn at the surface's corner.
    cdtDraw(p, 0, 0, item, IsCard(item) ? 0 : 1, 0);
}

}  // namespace quizorb
