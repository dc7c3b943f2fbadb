// The main menu's previews: one picture per mode, showing the game as a
// child would recognise it, with the mode's name and a one-line invitation.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>

#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

namespace {

// Fill of the first, left-click selection on the elimination board; the matching side-panel label
// uses the same colour, so the two read as a pair.
const QColor kSelectRed(220, 40, 40);
// Fill of the second, right-click selection, paired with its label in the same way.
const QColor kSelectGold(235, 200, 20);
// Colour of the answer the child has typed, shared by the expressions and column drill previews.
const QColor kAnswerBlue(0x1f, 0x5f, 0xe0);

// Paints a vertical gradient over the whole canvas, then seven translucent white circles. Each
// circle's radius (40 to 120) and centre come from a Dice built from seed. A centre can land on
// the border, so circles may be cut off.
void Backdrop(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom, std::uint32_t seed)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
    // Big soft circles for depth.
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        p.setBrush(QColor(255, 255, 255, 26));
        const double r = dice.Range(40, 120);
        p.drawEllipse(QPointF(dice.Range(0, size.width()), dice.Range(0, size.height())), r, r);
    }
}

// Title: the mode's name as a heading and an invitation on a ribbon.
void Title(QPainter& p, const QString& name, const QString& line, const QColor& colour)
{
    // The heading fills a 671-wide band from x 24, the same band as the 24 Points expression
    // panel, and the ribbon sits directly below it at y 80.
    Heading(p, QRectF(24, 10, 671, 70), name, 52, QColor(0xff, 0xc8, 0x1e), Qt::AlignLeft | Qt::AlignVCenter);
    const QFont font = BoldFont(20);
    const double w = QFontMetricsF(font).horizontalAdvance(line) + 36;
    const QRectF ribbon(24, 80, w, 36);
    QPainterPath path = RoundedRect(ribbon, 18);
    SoftShadow(p, path, 0, 3, 4, 80);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(colour);
    p.drawPath(path);
    OutlinedText(p, ribbon, line, font, Qt::white, colours::kInk, 2.2);
}

// A rounded board square with an ink outline and its text filled as a path in textColour.
void Square(QPainter& p, const QRectF& r, const QString& text, const QColor& fill, const QColor& textColour,
            double textSize)
{
    p.setPen(QPen(colours::kInk, 2.5));
    p.setBrush(fill);
    p.drawRoundedRect(r, 8, 8);
    // The pen is switched off first so the glyph path is filled only, not stroked with the outline
    // pen.
    p.setPen(Qt::NoPen);
    p.setBrush(textColour);
    p.drawPath(TextPath(r, text, BoldFont(textSize), Qt::AlignCenter));
}

// A check mark in a box s wide and 0.85 s tall, with its top-left at `at`: the stroke dips from
// (0, 0.5 s) to (0.35 s, 0.85 s), then rises to (s, 0).
void Tick(QPainter& p, const QPointF& at, double s)
{
    QPainterPath c;
    c.moveTo(at + QPointF(0, 0.5 * s));
    c.lineTo(at + QPointF(0.35 * s, 0.85 * s));
    c.lineTo(at + QPointF(s, 0));
    // The same path is stroked twice, wide in ink and then narrower in green, so an ink rim shows
    // round the green; at s 70 that is 21 against 12.6, a 4.2 rim each side.
    p.setPen(QPen(colours::kInk, s * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
    p.setPen(QPen(QColor(0x2e, 0xc2, 0x5f), s * 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(c);
}

void Card(QPainter& p, const QPointF& centre, double angle, const QString& value, const QString& suit,
          bool red)
{
    // The card is drawn in its own frame, centred on the origin and turned by angle degrees;
    // restore hands the caller back its own frame.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF r(-48, -66, 96, 132);
    QPainterPath shape = RoundedRect(r, 10);
    SoftShadow(p, shape, 2, 5, 5, 110);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    const QColor ink = red ? QColor(0xe0, 0x25, 0x35) : QColor(0x1a, 0x1a, 0x2a);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(TextPath(QRectF(-44, -64, 34, 30), value, BoldFont(22), Qt::AlignCenter));
    p.drawPath(TextPath(QRectF(-44, -38, 34, 24), suit, PlainFont(20), Qt::AlignCenter));
    p.drawPath(TextPath(QRectF(-40, -30, 80, 80), suit, PlainFont(56), Qt::AlignCenter));
    p.restore();
}

// The expressions preview: a whiteboard with a bracketed sum and its typed answer, a keypad, a
// score panel and an instruction bar.
void PaintExercisePreview(QPainter& p, const QSize& size)
{
    Backdrop(p, size, QColor(0xb3, 0x8c, 0xff), QColor(0xe6, 0xd9, 0xff), 82);
    Title(p, QCoreApplication::translate("Art", "Expressions"),
          QCoreApplication::translate("Art", "Brackets first, then find the answer!"),
          SwatchNamed(QStringLiteral("purple")).base);
    // Whiteboard.
    QPainterPath board = RoundedRect(QRectF(24, 136, 500, 250), 16);
    SoftShadow(p, board, 0, 6, 7, 110);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(QColor(0x8d, 0x5c, 0xf6));
    p.drawPath(board);
    p.setBrush(Qt::white);
    p.setPen(QPen(colours::kInk, 2));
    p.drawRoundedRect(QRectF(36, 148, 476, 226), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1a, 0x2a));
    p.drawPath(TextPath(QRectF(50, 170, 450, 70), QStringLiteral("(12 + 8) × 3 ="), BoldFont(46),
                        Qt::AlignLeft | Qt::AlignVCenter));
    // The blank with the answer typed into it.
    p.setPen(QPen(QColor(0x1a, 0x1a, 0x2a), 4, Qt::SolidLine, Qt::RoundCap));
    // The blank runs from x 190 to 330, the same span as the answer's text box, so 60 sits centred
    // on it with the tick just past its end.
    p.drawLine(QPointF(190, 320), QPointF(330, 320));
    p.setPen(Qt::NoPen);
    p.setBrush(kAnswerBlue);
    p.drawPath(TextPath(QRectF(190, 250, 140, 68), QStringLiteral("60"), BoldFont(54), Qt::AlignCenter));
    Tick(p, QPointF(360, 262), 70);
    // A keypad.
    QPainterPath pad = RoundedRect(QRectF(552, 150, 146, 196), 18);
    SoftShadow(p, pad, 0, 5, 6, 90);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0xff, 0xf0, 0xb3));
    p.drawPath(pad);
    // Keys are listed in reading order with the top row first, laid out like a calculator.
    const QString keys = QStringLiteral("789456123");
    for (int i = 0; i < 9; ++i) {
        // i % 3 picks the column and i / 3 the row on a 45 pitch, so i 4 lands at (625, 223) and
        // shows 5.
        const QPointF c(580 + (i % 3) * 45, 178 + (i / 3) * 45);
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(SwatchNamed(QStringLiteral("blue")).base);
        p.drawEllipse(c, 19, 19);
        OutlinedText(p, QRectF(c.x() - 19, c.y() - 19, 38, 38), keys.mid(i, 1), BoldFont(22), Qt::white,
                     colours::kInk, 2);
    }
    p.setPen(QPen(colours::kInk, 2.5));
    p.setBrush(SwatchNamed(QStringLiteral("blue")).base);
    // The zero pill spans the first two columns below the grid, x 561 to 645, and the point key
    // takes the third column, centred at x 670.
    p.drawRoundedRect(QRectF(561, 296, 84, 38), 19, 19);
    OutlinedText(p, QRectF(561, 296, 84, 38), QStringLiteral("0"), BoldFont(22), Qt::white, colours::kInk, 2);
    p.setBrush(SwatchNamed(QStringLiteral("teal")).base);
    p.drawEllipse(QPointF(670, 315), 19, 19);
    // The keypad's point key as the language writes it.
    OutlinedText(p, QRectF(651, 296, 38, 38),
                 QCoreApplication::translate("Art", ".", "the decimal mark of the keypad's point key"),
                 BoldFont(28), Qt::white, colours::kInk, 2);
    // Score line.
    Panel(p, QRectF(552, 360, 146, 90), 16);
    Label(p, QRectF(560, 366, 130, 30), QCoreApplication::translate("Art", "Right: 9/10"), 17,
          Qt::AlignCenter);
    Label(p, QRectF(560, 398, 130, 30), QCoreApplication::translate("Art", "Time: 03:15"), 17,
          Qt::AlignCenter);
    Panel(p, QRectF(24, 400, 500, 54), 16, QColor(0xff, 0xf0, 0xb3));
    Label(p, QRectF(34, 404, 480, 46),
          QCoreApplication::translate("Art", "Type your answer, then press SUBMIT"), 20, Qt::AlignCenter);
}

// The 24 Points preview: four fanned cards on felt, a target badge, and a solved expression using
// the same four values.
void PaintCardsPreview(QPainter& p, const QSize& size)
{
    // Felt.
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.7);
    // The gradient is centred on the canvas with a radius of 0.7 of its width, so the felt is
    // lightest in the middle and darkest toward the corners.
    g.setColorAt(0, QColor(0x3a, 0xb0, 0x6c));
    g.setColorAt(1, QColor(0x1e, 0x74, 0x45));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    Title(p, QCoreApplication::translate("Art", "24 Points"),
          QCoreApplication::translate("Art", "Use all four cards to make 24!"),
          SwatchNamed(QStringLiteral("coral")).base);
    // Angles run from -12 to 12 degrees, and the outer cards sit lower (y 230 against 214), so the
    // tops follow an arc. The values 6, 4, 3 and 2 are the ones the expression below uses.
    Card(p, QPointF(140, 230), -12, QStringLiteral("6"), QStringLiteral("♥"), true);
    Card(p, QPointF(262, 214), -4, QStringLiteral("4"), QStringLiteral("♠"), false);
    Card(p, QPointF(384, 214), 4, QStringLiteral("3"), QStringLiteral("♦"), true);
    Card(p, QPointF(506, 230), 12, QStringLiteral("2"), QStringLiteral("♣"), false);
    // Big 24 badge.
    QPainterPath star = StarPath(QPointF(632, 110), 74, 50, -90);
    SoftShadow(p, star, 0, 5, 6, 110);
    p.setPen(QPen(colours::kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xc8, 0x1e));
    p.drawPath(star);
    OutlinedText(p, QRectF(582, 78, 100, 64), QStringLiteral("24"), BoldFont(46), Qt::white, colours::kInk,
                 3);
    // The expression on a cream band.
    Panel(p, QRectF(24, 338, 671, 112), 18);
    // The tokens spell 6 × 4 × (3 − 2) = 24, which is a correct answer from the four cards.
    const QString tokens[] = {QStringLiteral("6"), QStringLiteral("×"), QStringLiteral("4"),
                              QStringLiteral("×"), QStringLiteral("("), QStringLiteral("3"),
                              QStringLiteral("−"), QStringLiteral("2"), QStringLiteral(")"),
                              QStringLiteral("="), QStringLiteral("24")};
    double x = 50;
    for (const QString& t : tokens) {
        // Tokens that start with a digit become bordered number tiles; the rest are bare glyphs,
        // with the equals sign in red.
        const bool number = t[0].isDigit();
        // Only 24 has more than one character and gets 72; single digits take 50 and symbols 40,
        // each followed by a gap of 5. The eleven tokens total 512 plus 55 of gaps, so x ends at
        // 617.
        const double w = t.size() > 1 ? 72 : number ? 50 : 40;
        const QRectF r(x, 356, w, 76);
        if (number) {
            p.setPen(QPen(colours::kInk, 2.5));
            p.setBrush(t == QLatin1String("24") ? QColor(0xff, 0xc8, 0x1e) : Qt::white);
            p.drawRoundedRect(r, 8, 8);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x1a, 0x1a, 0x2a));
            p.drawPath(TextPath(r, t, BoldFont(36), Qt::AlignCenter));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(t == QLatin1String("=") ? QColor(0xe0, 0x25, 0x35) : colours::kInk);
            p.drawPath(TextPath(r, t, BoldFont(40), Qt::AlignCenter));
        }
        x += w + 5;
    }
    // With x at 617, the tick spans 627 to 673, inside the panel's right edge at 695.
    Tick(p, QPointF(x + 10, 370), 46);
}

// The elimination preview: squares over a landscape, two highlighted selections, and side panels
// showing that their sums are equal.
void PaintEliminationPreview(QPainter& p, const QSize& size)
{
    Backdrop(p, size, QColor(0x5e, 0xdc, 0xc6), QColor(0xc9, 0xf5, 0xec), 81);
    Title(p, QCoreApplication::translate("Art", "Elimination"),
          QCoreApplication::translate("Art", "Make two equal sums and clear the board!"),
          SwatchNamed(QStringLiteral("teal")).base);
    // A board with a picture peeking through where squares are gone.
    const QRectF board(24, 132, 420, 322);
    QPainterPath frame = RoundedRect(board.adjusted(-6, -6, 6, 6), 14);
    SoftShadow(p, frame, 0, 5, 6, 110);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(QColor(0x14, 0xb8, 0xa6));
    p.drawPath(frame);
    // The clip cuts the sun and hills at the board edge, since their ellipses reach far below its
    // bottom at y 454. Restore lifts the clip before the squares are drawn.
    p.save();
    p.setClipRect(board);
    QLinearGradient sky(0, board.top(), 0, board.bottom());
    sky.setColorAt(0, QColor(0x8f, 0xd3, 0xff));
    sky.setColorAt(1, QColor(0xd9, 0xf2, 0xff));
    p.fillRect(board, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd2, 0x2e));
    p.drawEllipse(QPointF(360, 190), 40, 40);
    p.setBrush(QColor(0x5c, 0xc8, 0x5f));
    p.drawEllipse(QPointF(120, 520), 260, 150);
    p.setBrush(QColor(0x2e, 0xa0, 0x4f));
    p.drawEllipse(QPointF(420, 540), 240, 140);
    p.restore();
    // Empty strings are squares already cleared; the loop skips them so the landscape shows
    // through.
    const char16_t* const cells[5][7] = {
        {u"3", u"+", u"5", u"", u"", u"7", u"-"},   {u"8", u"×", u"", u"", u"2", u"×", u"4"},
        {u"1", u"", u"", u"", u"", u"(", u"6"},     {u"4", u"÷", u"2", u"", u"9", u"+", u"1"},
        {u"6", u"-", u"(", u"5", u"3", u")", u"2"},
    };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QString t = QString::fromUtf16(cells[r][c]);
            if (t.isEmpty()) continue;
            // Squares step 59.5 across and 63.6 down with a 2 inset, so seven columns take 416.5
            // of the 420 width; square (1, 4) lands at (264, 197.6).
            const QRectF sq(board.left() + 2 + c * 59.5, board.top() + 2 + r * 63.6, 56, 60);
            QColor fill(220, 220, 220);
            QColor text(0x1a, 0x1a, 0x2a);
            // Row 0, columns 0 to 2 read 3 + 5, and row 1, columns 4 to 6 read 2 × 4; these are
            // the sums in the side panels, and only each selection's last square gets white text.
            if (r == 0 && c <= 2) fill = kSelectRed;
            if (r == 1 && c >= 4) fill = kSelectGold;
            if ((r == 0 && c == 2) || (r == 1 && c == 6)) text = Qt::white;
            Square(p, sq, t, fill, text, 30);
        }
    }
    // The two expressions and their equation.
    struct Row {
        double y;
        QString label, text;
        QColor colour;
    } rows[] = {
        {140, QCoreApplication::translate("Art", "Left click"), QStringLiteral("3 + 5"), kSelectRed},
        {236, QCoreApplication::translate("Art", "Right click"), QStringLiteral("2 × 4"), kSelectGold}};
    // Each panel starts 18 below its row's y, so the coloured label drawn at y overlaps the
    // panel's top edge.
    for (const Row& r : rows) {
        Panel(p, QRectF(470, r.y + 18, 225, 62), 14);
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(r.colour);
        p.drawRoundedRect(QRectF(484, r.y, 120, 28), 10, 10);
        OutlinedText(p, QRectF(484, r.y, 120, 28), r.label, BoldFont(15), Qt::white, colours::kInk, 2);
        Label(p, QRectF(480, r.y + 30, 205, 46), r.text, 34, Qt::AlignCenter);
    }
    Panel(p, QRectF(470, 340, 225, 110), 16, QColor(0xff, 0xf0, 0xb3));
    Label(p, QRectF(480, 348, 205, 50), QStringLiteral("3 + 5 = 2 × 4"), 28, Qt::AlignCenter);
    Label(p, QRectF(480, 396, 205, 44), QCoreApplication::translate("Art", "Both make 8!"), 22,
          Qt::AlignCenter, SwatchNamed(QStringLiteral("teal")).dark);
}

// The web page preview: a browser window with six game tiles, a globe and sparkles.
void PaintWebPreview(QPainter& p, const QSize& size)
{
    Backdrop(p, size, QColor(0xff, 0x9c, 0xd0), QColor(0xff, 0xe0, 0xf0), 1249);
    Title(p, QCoreApplication::translate("Art", "Web Page"),
          QCoreApplication::translate("Art", "More games and tips for parents"),
          SwatchNamed(QStringLiteral("pink")).base);
    // A browser window.
    const QRectF win(40, 140, 430, 300);
    QPainterPath shape = RoundedRect(win, 16);
    SoftShadow(p, shape, 0, 6, 7, 110);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.save();
    // Clipping to the window shape gives the blue title bar the window's rounded top corners. The
    // divider below it is drawn after restore, so it is not clipped.
    p.setClipPath(shape);
    p.fillRect(QRectF(win.left(), win.top(), win.width(), 44), SwatchNamed(QStringLiteral("blue")).base);
    p.restore();
    p.setPen(QPen(colours::kInk, 3));
    p.drawLine(QPointF(win.left(), win.top() + 44), QPointF(win.right(), win.top() + 44));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(SwatchNamed(QLatin1String(i == 0 ? "coral" : i == 1 ? "yellow" : "green")).base);
        p.setPen(QPen(colours::kInk, 2));
        p.drawEllipse(QPointF(win.left() + 24 + i * 24, win.top() + 22), 8, 8);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(win.left() + 100, win.top() + 10, 300, 24), 12, 12);
    // Page content: tiles of games.
    static const char* tiles[] = {"coral", "green", "purple", "orange", "teal", "blue"};
    // The tile colours and icons are parallel arrays: index i gives both a tile's colour and the
    // icon drawn on it.
    static const char* icons[] = {"cards", "equal", "brackets", "rocket", "star", "column"};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three tiles step 130 across and 112 down; insets of 30 and 20 leave each
        // icon a 56 x 56 box.
        const QRectF t(win.left() + 26 + (i % 3) * 130, win.top() + 66 + (i / 3) * 112, 116, 96);
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(SwatchNamed(QLatin1String(tiles[i])).light);
        p.drawRoundedRect(t, 12, 12);
        DrawIcon(p, QLatin1String(icons[i]), t.adjusted(30, 20, -30, -20),
                 SwatchNamed(QLatin1String(tiles[i])).base);
    }
    // A big globe.
    const QPointF c(585, 300);
    // The land is clipped to the globe because the second patch reaches 110 right of centre, past
    // the radius of 100. The rim is stroked again afterwards, because the land covered the inner
    // half of the first rim stroke.
    QPainterPath globe;
    globe.addEllipse(c, 100, 100);
    SoftShadow(p, globe, 0, 6, 7, 110);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(QColor(0x5c, 0xc8, 0xff));
    p.drawPath(globe);
    p.save();
    p.setClipPath(globe);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0x2e, 0xc2, 0x5f));
    QPainterPath land;
    land.moveTo(c + QPointF(-80, -40));
    land.cubicTo(c + QPointF(-40, -90), c + QPointF(10, -50), c + QPointF(-10, -10));
    land.cubicTo(c + QPointF(-30, 30), c + QPointF(-70, 10), c + QPointF(-80, -40));
    land.moveTo(c + QPointF(20, 20));
    land.cubicTo(c + QPointF(70, -10), c + QPointF(110, 40), c + QPointF(60, 80));
    land.cubicTo(c + QPointF(30, 100), c + QPointF(0, 60), c + QPointF(20, 20));
    p.drawPath(land);
    p.restore();
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 100, 100);
    p.setPen(QPen(QColor(255, 255, 255, 160), 6, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: the highlight runs 50 degrees starting from 100, over
    // the globe's upper left.
    p.drawArc(QRectF(c.x() - 80, c.y() - 80, 160, 160), 100 * 16, 50 * 16);
    // Sparkles.
    for (const QPointF& s : {QPointF(660, 170), QPointF(500, 190), QPointF(690, 410)}) {
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(QColor(0xff, 0xd2, 0x2e));
        p.drawPath(StarPath(s, 16, 7));
    }
}

// The column drill preview: a sum written in columns on squared paper, a keypad with arrow keys, a
// score panel and an icon.
void PaintDrillPreview(QPainter& p, const QSize& size)
{
    Backdrop(p, size, QColor(0x7c, 0xb8, 0xff), QColor(0xd2, 0xe8, 0xff), 1230);
    Title(p, QCoreApplication::translate("Art", "Column Drill"),
          QCoreApplication::translate("Art", "Add, subtract, multiply and divide in columns"),
          SwatchNamed(QStringLiteral("blue")).base);
    // Squared paper.
    const QRectF paper(24, 134, 420, 320);
    QPainterPath sheet = RoundedRect(paper.adjusted(-5, -5, 5, 5), 10);
    SoftShadow(p, sheet, 0, 5, 6, 110);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0x3a, 0x86, 0xff));
    p.drawPath(sheet);
    p.fillRect(paper, Qt::white);
    p.setPen(QPen(QColor(0xb9, 0xd7, 0xf5), 1));
    // Grid lines repeat every 40 from the paper's corner. x runs 24 to 424, since the next step,
    // 464, would pass the right edge at 444. y runs 134 to 454, which includes the bottom edge.
    for (double x = paper.left(); x <= paper.right(); x += 40)
        p.drawLine(QPointF(x, paper.top()), QPointF(x, paper.bottom()));
    for (double y = paper.top(); y <= paper.bottom(); y += 40)
        p.drawLine(QPointF(paper.left(), y), QPointF(paper.right(), y));
    // 482 + 3917 = 4399, as written in columns.
    auto cell = [&](int c, int r, const QString& t, const QColor& colour, bool box) {
        // Places text in grid column c and row r, each cell 40 square; box adds a grey-outlined
        // white square inset by 1, used for the answer cells.
        const QRectF rc(paper.left() + 40 * c, paper.top() + 40 * r, 40, 40);
        if (box) {
            p.setPen(QPen(QColor(165, 165, 165), 1));
            p.setBrush(Qt::white);
            p.drawRect(rc.adjusted(1, 1, -1, -1));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(TextPath(rc, t, BoldFont(26), Qt::AlignCenter));
    };
    const QColor black(0x1a, 0x1a, 0x2a);
    const QString a = QStringLiteral("482"), b = QStringLiteral("3917"), s = QStringLiteral("4399");
    // 482 fills columns 4 to 6 and 3917 fills columns 3 to 6, so the units line up in column 6,
    // with the plus sign in column 2.
    for (int i = 0; i < 3; ++i) cell(4 + i, 1, a.mid(i, 1), black, false);
    cell(2, 2, QStringLiteral("+"), black, false);
    for (int i = 0; i < 4; ++i) cell(3 + i, 2, b.mid(i, 1), black, false);
    p.setPen(QPen(black, 3));
    // The rule runs through the middle of empty row 3 (y 140), from x 80 to 280, covering columns
    // 2 to 6.
    p.drawLine(QPointF(paper.left() + 80, paper.top() + 140), QPointF(paper.left() + 280, paper.top() + 140));
    for (int i = 0; i < 4; ++i) cell(3 + i, 4, s.mid(i, 1), kAnswerBlue, true);
    Tick(p, QPointF(paper.left() + 296, paper.top() + 150), 60);
    // Keypad with arrows.
    QPainterPath pad = RoundedRect(QRectF(470, 150, 160, 240), 18);
    SoftShadow(p, pad, 0, 5, 6, 90);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0xff, 0xf0, 0xb3));
    p.drawPath(pad);
    const QString keys = QStringLiteral("789456123");
    // Twelve keys on a 48 pitch: 0 to 8 take the digits of keys, 9 is zero, and 10 and 11 are the
    // orange arrows. Key 10 sits at column 1, row 3, centred at (550, 326).
    for (int i = 0; i < 12; ++i) {
        const QPointF c(502 + (i % 3) * 48, 182 + (i / 3) * 48);
        const bool arrow = i >= 10;
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(SwatchNamed(QLatin1String(arrow ? "orange" : "blue")).base);
        p.drawEllipse(c, 20, 20);
        const QString t = i < 9     ? keys.mid(i, 1)
                          : i == 9  ? QStringLiteral("0")
                          : i == 10 ? QStringLiteral("←")
                                    : QStringLiteral("→");
        OutlinedText(p, QRectF(c.x() - 20, c.y() - 21, 40, 40), t, BoldFont(22), Qt::white, colours::kInk, 2);
    }
    Panel(p, QRectF(470, 402, 225, 52), 16);
    Label(p, QRectF(480, 406, 205, 44), QCoreApplication::translate("Art", "Right: 8/10"), 22,
          Qt::AlignCenter);
    // A pencil.
    DrawIcon(p, QStringLiteral("column"), QRectF(640, 150, 60, 60), QColor(0xff, 0xc8, 0x1e));
}

// The times mission preview: a starry sky, a digit board with a found equation, a health panel, a
// tilted rocket and a flag.
void PaintMissionPreview(QPainter& p, const QSize& size)
{
    Backdrop(p, size, QColor(0x5b, 0x4b, 0xc4), QColor(0x9b, 0x7b, 0xf0), 1239);
    // A second Dice, built from the backdrop's seed, places sixty stars with radius 0.8 to 2.2 and
    // alpha 120 to 230, over x 0 to 719 and y 0 to 475.
    Dice dice(1239);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(255, 255, 255, dice.Int(120, 230)));
        const double r = dice.Range(0.8, 2.2);
        p.drawEllipse(QPointF(dice.Range(0, 719), dice.Range(0, 475)), r, r);
    }
    Title(p, QCoreApplication::translate("Art", "Times Mission"),
          QCoreApplication::translate("Art", "Find times-table equations on the board!"),
          SwatchNamed(QStringLiteral("orange")).base);
    const QRectF board(24, 134, 372, 320);
    QPainterPath frame = RoundedRect(board.adjusted(-5, -5, 5, 5), 12);
    SoftShadow(p, frame, 0, 5, 6, 120);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(QColor(0xff, 0x92, 0x1f));
    p.drawPath(frame);
    p.fillRect(board, QColor(0xe8, 0xf4, 0xff));
    const char* digits[5][6] = {{"7", "2", "5", "9", "1", "6"},
                                {"3", "4", "1", "2", "8", "3"},
                                {"6", "8", "4", "8", "3", "2"},
                                {"1", "5", "9", "7", "6", "4"},
                                {"2", "7", "3", "6", "5", "8"}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            const QRectF sq(board.left() + 2 + c * 61.5, board.top() + 2 + r * 63.5, 59, 60);
            // Row 1, columns 0 to 3 hold 3, 4, 1 and 2, read as the equation in the panel on the
            // right.
            const bool selected = r == 1 && c <= 3;  // 3 × 4 = 12
            const bool green = (r == 3 && c == 2) || (r == 0 && c == 4);
            Square(p, sq, QLatin1String(digits[r][c]), selected ? QColor(255, 89, 0) : QColor(220, 220, 220),
                   green ? QColor(0, 160, 0) : QColor(0x1a, 0x1a, 0x2a), 30);
        }
    }
    // The equation found, the health points, a rocket.
    Panel(p, QRectF(418, 150, 277, 80), 16);
    Label(p, QRectF(428, 156, 257, 68), QStringLiteral("3 × 4 = 12"), 40, Qt::AlignCenter, QColor(0, 128, 0));
    Panel(p, QRectF(418, 250, 277, 64), 16);
    DrawIcon(p, QStringLiteral("heart"), QRectF(434, 262, 40, 40), QColor(0xff, 0x55, 0x5e));
    Label(p, QRectF(484, 256, 200, 52), QCoreApplication::translate("Art", "Health 250"), 28,
          Qt::AlignLeft | Qt::AlignVCenter);
    // The rocket is drawn in a box centred on the origin after moving to (560, 392), so the
    // 30-degree turn spins it about its own centre.
    p.save();
    p.translate(560, 392);
    p.rotate(30);
    DrawIcon(p, QStringLiteral("rocket"), QRectF(-60, -60, 120, 120), QColor(0xff, 0x92, 0x1f));
    p.restore();
    DrawIcon(p, QStringLiteral("flag"), QRectF(440, 340, 60, 60), QColor(0x2e, 0xc2, 0x5f));
}

}  // namespace

// Paints one main-menu preview. The second recipe part picks which one, and the painter draws in
// design pixels on an opaque canvas of the entry's size at scale.
QImage DrawPreview(const CatalogueEntry& entry, int scale, QString* error)
{
    const QSize size(entry.width, entry.height);
    QImage image = Canvas(size, scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // For a recipe such as preview:cards this is cards. Any word outside the six listed writes a
    // message naming the entry and its recipe into *error and returns a null image.
    const QString which = entry.RecipeParts().value(1);
    if (which == QLatin1String("exercise"))
        PaintExercisePreview(p, size);
    else if (which == QLatin1String("cards"))
        PaintCardsPreview(p, size);
    else if (which == QLatin1String("elimination"))
        PaintEliminationPreview(p, size);
    else if (which == QLatin1String("web"))
        PaintWebPreview(p, size);
    else if (which == QLatin1String("drill"))
        PaintDrillPreview(p, size);
    else if (which == QLatin1String("mission"))
        PaintMissionPreview(p, size);
    else {
        *error = QStringLiteral("%1: unknown recipe '%2'").arg(entry.id).arg(entry.recipe);
        return {};
    }
    return image;
}

}  // namespace quizorb::artgen
