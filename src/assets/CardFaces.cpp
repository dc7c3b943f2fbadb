/*
 * Paints the 52 card faces and provides the card outline and base shared with the other designs.
 * PaintFace draws the white base, then the corner index twice (the second copy is rotated 180
 * degrees about the bottom-right corner, which puts it in the opposite corner). It then draws one
 * large suit symbol for an ace, a fixed pip layout for ranks 2..10, or a tinted frame holding the
 * court figure and its big letter for the higher ranks. All coordinates are card design units.
 */
#include <QFont>
#include <QPainter>
#include <vector>

#include "assets/CardLibrary.h"
#include "assets/CardPainting.h"

namespace quizorb::cards {

namespace {

constexpr double kMid = kCardHeight / 2.0;

// Pip centres of the standard layouts, by rank (index 1 ace .. 10). Columns
// left, centre and right; pips below the middle are drawn upside down.
constexpr double kLeft = 24, kCentre = kCardWidth / 2.0, kRight = 47;
constexpr double kTop = 16.5, kBottom = 79.5;
// With top 16.5 and bottom 79.5, the thirds fall at 37.5 and 58.5.
constexpr double kThird = kTop + (kBottom - kTop) / 3, kTwoThirds = kTop + 2 * (kBottom - kTop) / 3;

struct Pip {
    double x, y;
};

std::vector<Pip> PipLayout(int rank)
{
    std::vector<Pip> pips;
    // Adds one pip in each of the left and right columns at height y.
    auto pair = [&](double y) {
        pips.push_back({kLeft, y});
        pips.push_back({kRight, y});
    };
    switch (rank) {
        case 2:
            pips = {{kCentre, kTop}, {kCentre, kBottom}};
            break;
        case 3:
            pips = {{kCentre, kTop}, {kCentre, kMid}, {kCentre, kBottom}};
            break;
        case 4:
            pair(kTop);
            pair(kBottom);
            break;
        case 5:
            pair(kTop);
            pair(kBottom);
            pips.push_back({kCentre, kMid});
            break;
        case 6:
        case 7:
        case 8:
            pair(kTop);
            pair(kMid);
            pair(kBottom);
            // The 7 adds a centre pip halfway between the top and middle rows; the 8 adds a second
            // one halfway between the middle and bottom rows.
            if (rank >= 7) pips.push_back({kCentre, (kTop + kMid) / 2});
            if (rank == 8) pips.push_back({kCentre, (kMid + kBottom) / 2});
            break;
        case 9:
        case 10:
            pair(kTop);
            pair(kThird);
            pair(kTwoThirds);
            pair(kBottom);
            if (rank == 9) pips.push_back({kCentre, kMid});
            if (rank == 10) {
                pips.push_back({kCentre, (kTop + kThird) / 2});
                pips.push_back({kCentre, (kTwoThirds + kBottom) / 2});
            }
            break;
        // Any other rank gets no pips; the ace is painted separately by PaintFace.
        default:
            break;
    }
    return pips;
}

QString RankText(int rank)
{
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

QFont IndexFont(int pixelSize)
{
    // The style hint gives a sans-serif fallback if this family is missing. A pixel size keeps the
    // text the same in design units at any density.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// Rank and small suit in the top-left corner (the painter is rotated for the
// bottom-right one).
void PaintIndex(QPainter& p, int rank, Suit suit)
{
    const QString text = RankText(rank);
    p.save();
    p.setFont(IndexFont(16));
    p.setPen(SuitColour(suit));
    const QRectF box(1, 2, 15, 17);
    // Scaling about the box's centre keeps "10" centred. The box is widened by 4 on each side, so
    // in scaled units it is 23 wide, which comes back to about 15 after the 0.66 squeeze.
    if (text.size() > 1) {
        // "10" is squeezed to the width of one letter.
        p.translate(box.center().x(), 0);
        p.scale(0.66, 1.0);
        p.translate(-box.center().x(), 0);
        p.drawText(box.adjusted(-4, 0, 4, 0), Qt::AlignCenter, text);
    } else {
        p.drawText(box, Qt::AlignCenter, text);
    }
    p.restore();
    PaintSuit(p, suit, 8.5, 26, 9.5);
}

void PaintCourt(QPainter& p, int rank, Suit suit)
{
    const QRectF frame(17.5, 9.5, 36, 77);
    const QColor tint = IsRed(suit) ? QColor(0xfd, 0xec, 0xec) : QColor(0xe8, 0xee, 0xf8);
    p.save();
    p.setPen(QPen(SuitColour(suit), 1.0));
    p.setBrush(tint);
    p.drawRoundedRect(frame, 2.5, 2.5);
    p.restore();

    p.save();
    // The clip is inset half a unit so the figure stays inside the frame's 1-unit border.
    p.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    // The figure gets the top 52 units of the frame; the letter goes below it.
    PaintCourtFigure(p, rank, suit, QRectF(frame.left(), frame.top(), frame.width(), 52));
    p.restore();

    // The big letter under the figure, with a suit symbol on each side.
    p.save();
    p.setFont(IndexFont(20));
    p.setPen(SuitColour(suit));
    // The letter box runs from 51 below the frame's top to its bottom (60.5 to 86.5), overlapping
    // the figure area by one unit.
    const QRectF letterBox(frame.left(), frame.top() + 51, frame.width(), frame.bottom() - frame.top() - 51);
    p.drawText(letterBox, Qt::AlignCenter, RankText(rank));
    p.restore();
    PaintSuit(p, suit, frame.left() + 6, letterBox.center().y() + 0.5, 7.5);
    PaintSuit(p, suit, frame.right() - 6, letterBox.center().y() + 0.5, 7.5);
}

}  // namespace

QPainterPath CardOutline(double inset, double radius)
{
    QPainterPath path;
    // At inset 0.5 with a 1-unit pen, as PaintCardBase uses, the outline's stroke runs exactly
    // from 0 to 1 at the card's edge.
    path.addRoundedRect(QRectF(inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset), radius,
                        radius);
    return path;
}

void PaintCardBase(QPainter& p, const QColor& fill, const QColor& border)
{
    p.save();
    p.setPen(QPen(border, 1.0));
    p.setBrush(fill);
    p.drawPath(CardOutline(0.5, 5));
    p.restore();
}

void PaintFace(QPainter& p, int code)
{
    const int rank = RankOf(code);
    const Suit suit = SuitOf(code);
    PaintCardBase(p, Qt::white, QColor(0x70, 0x70, 0x70));

    PaintIndex(p, rank, suit);
    p.save();
    p.translate(kCardWidth, kCardHeight);
    p.rotate(180);
    PaintIndex(p, rank, suit);
    p.restore();

    if (rank == 1) {
        // The spade ace gets a larger symbol (34 against 28).
        PaintSuit(p, suit, kCentre, kMid, suit == Suit::Spades ? 34 : 28);
    } else if (rank <= 10) {
        // Pips below the middle are drawn upside down. The 0.1 tolerance keeps pips on the middle
        // row upright.
        for (const Pip& pip : PipLayout(rank)) PaintSuit(p, suit, pip.x, pip.y, 11.5, pip.y > kMid + 0.1);
    } else {
        PaintCourt(p, rank, suit);
    }
}

}  // namespace quizorb::cards
