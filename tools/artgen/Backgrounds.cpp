// Screen backgrounds, the title strip, the full-screen tile and the card
// drag surface. Every background leaves room for what its screen draws and
// puts a recessed socket under each of its skinned buttons, so that the
// buttons' 1-bit edges meet ink.
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>
#include <vector>

#include "Buttons.h"
#include "Painters.h"
#include "Style.h"

namespace quizorb::artgen {

namespace {

// Which button stands where on each screen: its normal picture (the mask
// comes from the button's recipe) and its top-left corner in screen pixels
// (template dialog units converted with 1.5 px per horizontal and 1.625 px
// per vertical unit, rounded).
const std::vector<PlacedButton> kMenuButtons = {{11, 187, 1228}, {11, 258, 1086}, {11, 330, 1237},
                                                {11, 401, 1092}, {11, 473, 1089}, {11, 544, 1095}};
const std::vector<PlacedButton> kCardButtons = {
    {62, 660, 1062}, {435, 660, 1065}, {779, 660, 1068}, {779, 587, 1233}};
const std::vector<PlacedButton> kEliminationButtons = {
    {15, 648, 1073}, {171, 648, 1076}, {327, 648, 1079}, {483, 648, 1233}};
const std::vector<PlacedButton> kMissionButtons = {
    {15, 648, 1073}, {482, 648, 1076}, {744, 648, 1233}, {224, 644, 1169}};
const std::vector<PlacedButton> kDrillButtons = {
    {806, 650, 1151}, {806, 432, 1157}, {806, 514, 1154}, {806, 566, 1160}, {567, 647, 1169},
    {593, 414, 1205}, {632, 414, 1208}, {671, 414, 1211}, {593, 453, 1196}, {632, 453, 1199},
    {671, 453, 1202}, {593, 492, 1187}, {632, 492, 1190}, {671, 492, 1193}, {593, 531, 1184},
    {632, 531, 1224}, {593, 570, 1218}, {632, 570, 1215}, {671, 570, 1221}};
const std::vector<PlacedButton> kProgressButtons = {{27, 661, 1151}};
const std::vector<PlacedButton> kExerciseButtons = {
    {27, 661, 1151},  {246, 661, 1160}, {369, 661, 1154}, {593, 661, 1157}, {786, 611, 1169},
    {812, 424, 1125}, {851, 424, 1128}, {890, 424, 1131}, {812, 463, 1116}, {851, 463, 1119},
    {890, 463, 1122}, {812, 502, 1107}, {851, 502, 1110}, {890, 502, 1113}, {812, 541, 1104},
    {890, 541, 1143}, {812, 366, 1137}, {870, 366, 1140}};

bool DrawSockets(QPainter& p, const std::vector<PlacedButton>& buttons, const Catalogue& catalogue,
                 QString* error)
{
    for (const PlacedButton& b : buttons) {
        const CatalogueEntry* button = catalogue.Find(b.id);
        const CatalogueEntry* mask = button ? MaskOf(*button, catalogue) : nullptr;
        if (!mask) {
            *error = QStringLiteral("button %1 or its mask is not catalogued").arg(b.id);
            return false;
        }
        DrawSocket(p, QPointF(b.x, b.y), *mask);
    }
    return true;
}

void VerticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Soft round dots and small stars scattered over an area, for a cheerful
// but quiet background.
void Confetti(QPainter& p, const QRectF& area, std::uint32_t seed, int count, int alpha)
{
    static const char* names[] = {"blue", "green", "orange", "coral", "purple", "yellow", "teal", "pink"};
    Dice dice(seed);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QColor c = SwatchNamed(QLatin1String(names[dice.Int(0, 7)])).base;
        c.setAlpha(alpha);
        p.setBrush(c);
        const QPointF at(dice.Range(area.left(), area.right()), dice.Range(area.top(), area.bottom()));
        const double r = dice.Range(3, 8);
        if (dice.Int(0, 3) == 0)
            p.drawPath(StarPath(at, r * 1.4, r * 0.6, dice.Range(0, 72)));
        else
            p.drawEllipse(at, r, r);
    }
    p.restore();
}

void Cloud(QPainter& p, const QPointF& at, double s, int alpha = 255)
{
    QPainterPath c;
    c.addEllipse(at + QPointF(-40 * s, 0), 28 * s, 22 * s);
    c.addEllipse(at + QPointF(0, -14 * s), 36 * s, 30 * s);
    c.addEllipse(at + QPointF(38 * s, 0), 30 * s, 22 * s);
    c.addRoundedRect(QRectF(at.x() - 60 * s, at.y(), 120 * s, 22 * s), 11 * s, 11 * s);
    c.setFillRule(Qt::WindingFill);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    p.drawPath(c.simplified());
    p.restore();
}

// Felt: green cloth with a fine deterministic grain and darker edges. The
// grain has one random shade per design pixel, so a finer canvas shows the
// same cloth, each grain covering scale x scale image pixels.
void Felt(QImage& image, const QRectF& area, std::uint32_t seed)
{
    {
        QPainter p(&image);
        QRadialGradient g(area.center(), std::max(area.width(), area.height()) * 0.75);
        g.setColorAt(0, Mix(colours::kFelt, Qt::white, 0.08));
        g.setColorAt(0.7, colours::kFelt);
        g.setColorAt(1, colours::kFeltDark);
        p.fillRect(area, g);
    }
    Dice dice(seed);
    const int scale = CanvasScale(image);
    const QRect r = area.toAlignedRect().intersected(DesignRect(image));
    std::vector<int> grain(static_cast<std::size_t>(std::max(0, r.width())));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int& n : grain) n = static_cast<int>(dice.Next() % 13) - 6;
        for (int row = y * scale; row < (y + 1) * scale; ++row) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int x = r.left() * scale; x < (r.right() + 1) * scale; ++x) {
                const int n = grain[static_cast<std::size_t>(x / scale - r.left())];
                const QRgb c = line[x];
                line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                               std::clamp(qBlue(c) + n, 0, 255));
            }
        }
    }
}

// ---------------------------------------------------------------- menu --

bool PaintMenu(QImage& image, const Catalogue& catalogue, QString* error)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    VerticalGradient(p, DesignRect(image), QColor(0x72, 0xc4, 0xff), QColor(0xd9, 0xf2, 0xff));
    Cloud(p, QPointF(120, 70), 0.9, 230);
    Cloud(p, QPointF(905, 60), 0.7, 230);
    Cloud(p, QPointF(610, 40), 0.5, 200);
    Confetti(p, QRectF(0, 0, 982, 170), 11, 26, 150);

    // The mascot and the title.
    p.save();
    p.translate(22, 12);
    p.scale(1.5, 1.5);
    DrawOrbMascot(p);
    p.restore();
    Heading(p, QRectF(185, 18, 470, 120), QStringLiteral("Quizorb"), 92, QColor(0xff, 0xc8, 0x1e),
            Qt::AlignLeft | Qt::AlignVCenter);
    Label(p, QRectF(640, 92, 320, 44), QCoreApplication::translate("Art", "Fun with numbers!"), 28,
          Qt::AlignLeft | Qt::AlignVCenter, QColor(0x26, 0x2f, 0x5a));

    // The button column on a cream panel.
    Panel(p, QRectF(3, 177, 206, 435), 18);
    if (!DrawSockets(p, kMenuButtons, catalogue, error)) return false;
    // A friendly hint under it.
    Panel(p, QRectF(3, 622, 206, 66), 18, QColor(0xff, 0xf0, 0xb3));
    Label(p, QRectF(12, 626, 188, 58), QCoreApplication::translate("Art", "Pick a game\nand have fun!"), 22,
          Qt::AlignCenter);

    // The frame around the preview area (229, 187) - (948, 662).
    const QRectF frame(215, 173, 747, 503);
    QPainterPath outer = RoundedRect(frame, 22);
    SoftShadow(p, outer, 0, 6, 8, 110);
    p.setPen(QPen(colours::kInk, 3.5));
    QLinearGradient g(0, frame.top(), 0, frame.bottom());
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1, QColor(0xe6, 0xf0, 0xff));
    p.setBrush(g);
    p.drawPath(outer);
    // Little coloured lights around the frame.
    static const char* lights[] = {"coral", "yellow", "green", "blue", "purple", "orange"};
    int n = 0;
    for (double x = frame.left() + 26; x < frame.right() - 16; x += 36) {
        for (double y : {frame.top() + 7.0, frame.bottom() - 7.0}) {
            p.setPen(QPen(colours::kInk, 1.5));
            p.setBrush(SwatchNamed(QLatin1String(lights[n++ % 6])).base);
            p.drawEllipse(QPointF(x, y), 3.6, 3.6);
        }
    }
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0x26, 0x2f, 0x5a));
    p.drawRoundedRect(QRectF(226.5, 184.5, 724, 480), 4, 4);
    return true;
}

// ---------------------------------------------------------- card table --

bool PaintCards(QImage& image, const Catalogue& catalogue, QString* error)
{
    Felt(image, DesignRect(image), 60);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A stitched border around the table.
    p.setPen(QPen(QColor(255, 255, 255, 70), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 2.5, 977, 695), 14, 14);

    // Title badge over the score panel.
    Badge(p, QPointF(40, 52), 30, QStringLiteral("coral"), QStringLiteral("cards"));
    // The game's name: in English a big "24" and the word beside it; a
    // translation names the game in its own words, so it is drawn whole.
    const QString name = QCoreApplication::translate("Art", "24 Points");
    if (name == QLatin1String("24 Points")) {
        Heading(p, QRectF(76, 18, 160, 70), QStringLiteral("24"), 56, QColor(0xff, 0xc8, 0x1e),
                Qt::AlignLeft | Qt::AlignVCenter);
        Label(p, QRectF(150, 30, 90, 48), QStringLiteral("Points"), 24, Qt::AlignLeft | Qt::AlignVCenter,
              Qt::white);
    } else {
        Heading(p, QRectF(76, 18, 164, 70), name, 34, QColor(0xff, 0xc8, 0x1e),
                Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Score panel, question list with solutions, help.
    Panel(p, QRectF(5, 105, 230, 190), 14);
    Panel(p, QRectF(675, 5, 300, 280), 14);
    // A faint line between the question list and the solution area.
    p.setPen(QPen(QColor(0x26, 0x2f, 0x5a, 60), 2));
    p.drawLine(QPointF(802, 20), QPointF(802, 270));
    Panel(p, QRectF(5, 525, 230, 120), 14, QColor(0xff, 0xf0, 0xb3));
    Badge(p, QPointF(22, 530), 13, QStringLiteral("blue"), QString());
    Label(p, QRectF(9, 517, 26, 26), QStringLiteral("?"), 18, Qt::AlignCenter, Qt::white);

    // The home row: a soft lighter spot where the four cards are dealt.
    QPainterPath home = RoundedRect(QRectF(244, 148, 316, 112), 16);
    p.fillPath(home, QColor(255, 255, 255, 28));
    p.setPen(QPen(QColor(255, 255, 255, 80), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(home);

    // Expression row: slots on the felt, their labels on a cream band.
    p.setPen(QPen(QColor(255, 255, 255, 80), 2, Qt::DashLine));
    p.drawRoundedRect(QRectF(14, 302, 954, 112), 16, 16);
    Panel(p, QRectF(12, 412, 958, 98), 16);

    // Tray of operator tiles.
    QPainterPath tray = RoundedRect(QRectF(244, 528, 446, 114), 16);
    p.fillPath(tray, QColor(0, 40, 20, 60));
    p.setPen(QPen(QColor(255, 255, 255, 80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tray);

    return DrawSockets(p, kCardButtons, catalogue, error);
}

// --------------------------------------------------------- elimination --

bool PaintElimination(QImage& image, const Catalogue& catalogue, QString* error)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    VerticalGradient(p, DesignRect(image), QColor(0xc9, 0xf5, 0xec), QColor(0x9e, 0xe6, 0xd8));
    Confetti(p, QRectF(620, 0, 362, 700), 71, 40, 90);
    Confetti(p, QRectF(0, 620, 620, 80), 72, 14, 90);

    // The board: white, framed; the picture shows through faintly.
    QPainterPath board = RoundedRect(QRectF(9, 9, 612, 612), 12);
    SoftShadow(p, board, 0, 5, 7, 110);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(QColor(0x14, 0xb8, 0xa6));
    p.drawPath(board);
    p.fillRect(QRectF(15, 15, 600, 600), Qt::white);
    p.setPen(QPen(colours::kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(14, 14, 602, 602));

    Badge(p, QPointF(668, 55), 30, QStringLiteral("teal"), QStringLiteral("equal"));
    Heading(p, QRectF(706, 18, 262, 74), QCoreApplication::translate("Art", "Elimination"), 40,
            QColor(0xff, 0xc8, 0x1e), Qt::AlignLeft | Qt::AlignVCenter);

    Panel(p, QRectF(630, 112, 330, 76), 14);
    Panel(p, QRectF(630, 194, 330, 102), 14);
    p.setPen(QPen(QColor(0x26, 0x2f, 0x5a, 50), 2));
    p.drawLine(QPointF(645, 245), QPointF(945, 245));
    Panel(p, QRectF(630, 308, 330, 120), 14);

    // The two expressions: red for the left button, gold for the right.
    struct Side {
        double top;
        QString text;
        QColor colour;
    } sides[] = {{437, QCoreApplication::translate("Art", "Left click"), QColor(220, 0, 0)},
                 {527, QCoreApplication::translate("Art", "Right click"), QColor(220, 200, 0)}};
    for (const Side& s : sides) {
        Panel(p, QRectF(636, s.top + 18, 328, 56), 14);
        QPainterPath tab = RoundedRect(QRectF(650, s.top, 128, 26), 10);
        p.setPen(QPen(colours::kInk, 2.5));
        p.setBrush(s.colour);
        p.drawPath(tab);
        OutlinedText(p, QRectF(650, s.top, 128, 26), s.text, BoldFont(14), Qt::white, colours::kInk, 2);
    }
    Panel(p, QRectF(628, 618, 334, 80), 14, QColor(0xff, 0xf8, 0xe6));
    return DrawSockets(p, kEliminationButtons, catalogue, error);
}

// ------------------------------------------------------------- mission --

bool PaintMission(QImage& image, const Catalogue& catalogue, QString* error)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    VerticalGradient(p, DesignRect(image), QColor(0x5b, 0x4b, 0xc4), QColor(0x9b, 0x7b, 0xf0));
    // Stars in the sky around the panels.
    Dice dice(52);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 120; ++i) {
        const QPointF at(dice.Range(0, 982), dice.Range(0, 700));
        const double r = dice.Range(0.8, 2.4);
        p.setBrush(QColor(255, 255, 255, dice.Int(120, 230)));
        p.drawEllipse(at, r, r);
    }
    for (int i = 0; i < 10; ++i) {
        const QPointF at(dice.Range(615, 975), dice.Range(0, 700));
        p.setBrush(QColor(0xff, 0xe0, 0x6a, 200));
        p.drawPath(StarPath(at, 6, 2.5));
    }

    // The board: a pale sky window with a faint 60-px grid.
    QPainterPath board = RoundedRect(QRectF(3, 3, 610, 610), 12);
    SoftShadow(p, board, 0, 5, 7, 120);
    p.setPen(QPen(colours::kInk, 4));
    p.setBrush(QColor(0xff, 0x92, 0x1f));
    p.drawPath(board);
    QLinearGradient sky(0, 8, 0, 608);
    sky.setColorAt(0, QColor(0xe8, 0xf4, 0xff));
    sky.setColorAt(1, QColor(0xff, 0xf8, 0xe6));
    p.fillRect(QRectF(8, 8, 600, 600), sky);
    p.setPen(QPen(QColor(0x3a, 0x86, 0xff, 40), 1));
    for (int i = 1; i < 10; ++i) {
        p.drawLine(QPointF(8 + 60 * i + 0.5, 8), QPointF(8 + 60 * i + 0.5, 608));
        p.drawLine(QPointF(8, 8 + 60 * i + 0.5), QPointF(608, 8 + 60 * i + 0.5));
    }
    p.setPen(QPen(colours::kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 7, 602, 602));

    // Title.
    Badge(p, QPointF(650, 48), 28, QStringLiteral("orange"), QStringLiteral("rocket"));
    Heading(p, QRectF(684, 10, 290, 76), QCoreApplication::translate("Art", "Times Mission"), 36,
            QColor(0xff, 0xc8, 0x1e), Qt::AlignLeft | Qt::AlignVCenter);

    // Status panel: labels left of the values the screen writes.
    Panel(p, QRectF(618, 92, 355, 116), 14);
    Label(p, QRectF(628, 99, 124, 30), QCoreApplication::translate("Art", "Mission"), 18,
          Qt::AlignRight | Qt::AlignVCenter);
    DrawIcon(p, QStringLiteral("flag"), QRectF(768, 102, 26, 26), QColor(0x2e, 0xc2, 0x5f));
    Label(p, QRectF(628, 136, 104, 30), QCoreApplication::translate("Art", "Health"), 18,
          Qt::AlignRight | Qt::AlignVCenter);
    DrawIcon(p, QStringLiteral("heart"), QRectF(734, 139, 22, 22), QColor(0xff, 0x55, 0x5e));
    Label(p, QRectF(628, 171, 124, 30), QCoreApplication::translate("Art", "Greens"), 18,
          Qt::AlignRight | Qt::AlignVCenter);

    // Equation panel: a notebook with lines 28 px apart.
    Panel(p, QRectF(618, 213, 355, 280), 14, QColor(0xff, 0xff, 0xff));
    p.setPen(QPen(QColor(0x3a, 0x86, 0xff, 55), 1.5));
    for (int k = 1; k <= 9; ++k)
        p.drawLine(QPointF(630, 213 + 28 * k + 0.5), QPointF(961, 213 + 28 * k + 0.5));
    p.fillRect(QRectF(622, 242, 347, 27), QColor(0x2e, 0xc2, 0x5f, 30));

    Panel(p, QRectF(618, 500, 355, 108), 14, QColor(0xff, 0xf0, 0xb3));
    return DrawSockets(p, kMissionButtons, catalogue, error);
}

// --------------------------------------------------------------- drill --

bool PaintDrill(QImage& image, const Catalogue& catalogue, QString* error)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    VerticalGradient(p, DesignRect(image), QColor(0xd2, 0xe8, 0xff), QColor(0xb4, 0xd6, 0xff));
    Confetti(p, QRectF(560, 0, 422, 700), 149, 36, 80);

    // Squared paper whose 40-px squares are the worksheet's cells: columns
    // at x = 40c + 10, rows at y = 40r + 9.
    const QRectF paper(10, 9, 535, 679);
    QPainterPath sheet = RoundedRect(paper.adjusted(-5, -5, 5, 5), 10);
    SoftShadow(p, sheet, 0, 5, 7, 110);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0x3a, 0x86, 0xff));
    p.drawPath(sheet);
    p.fillRect(paper, QColor(0xfd, 0xfe, 0xff));
    // Each line is one design pixel wide, filled as a rectangle so that a
    // finer canvas gets it whole pixels wide, on the same cell edges.
    const QColor rule(0xb9, 0xd7, 0xf5);
    for (int x = 10; x <= 545; x += 40) p.fillRect(QRect(x, 9, 1, 679), rule);
    for (int y = 9; y <= 688; y += 40) p.fillRect(QRect(10, y, 535, 1), rule);

    // Title, header, list frame.
    Heading(p, QRectF(552, 10, 186, 110), QCoreApplication::translate("Art", "Column\nDrill"), 40,
            QColor(0xff, 0xc8, 0x1e), Qt::AlignCenter);
    DrawIcon(p, QStringLiteral("column"), QRectF(700, 96, 40, 40), QColor(0xff, 0xc8, 0x1e));
    Panel(p, QRectF(742, 12, 234, 136), 14);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(552, 157, 422, 228), 8, 8);

    // Keypad tray and button column.
    Panel(p, QRectF(582, 404, 140, 216), 18, QColor(0xff, 0xf0, 0xb3));
    Panel(p, QRectF(796, 422, 136, 190), 18, QColor(0xe0, 0xd4, 0xff));
    return DrawSockets(p, kDrillButtons, catalogue, error);
}

// ------------------------------------------------------------ exercise --

bool PaintExercise(QImage& image, const Catalogue& catalogue, QString* error)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    VerticalGradient(p, DesignRect(image), QColor(0xec, 0xdf, 0xff), QColor(0xd4, 0xc2, 0xff));
    Confetti(p, QRectF(0, 0, 982, 110), 150, 24, 80);
    Confetti(p, QRectF(790, 600, 192, 100), 151, 8, 80);

    Badge(p, QPointF(46, 52), 26, QStringLiteral("purple"), QStringLiteral("brackets"));
    Heading(p, QRectF(76, 14, 196, 78), QCoreApplication::translate("Art", "Expressions"), 36,
            QColor(0xff, 0xc8, 0x1e), Qt::AlignLeft | Qt::AlignVCenter);
    Panel(p, QRectF(22, 112, 236, 136), 14);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(275, 12, 677, 238), 8, 8);

    // The whiteboard for the question, with a marker tray.
    QPainterPath board = RoundedRect(QRectF(18, 263, 774, 348), 14);
    SoftShadow(p, board, 0, 5, 7, 110);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(QColor(0x8d, 0x5c, 0xf6));
    p.drawPath(board);
    p.setBrush(Qt::white);
    p.setPen(QPen(colours::kInk, 2));
    p.drawRoundedRect(QRectF(27, 272, 756, 331), 6, 6);

    // Answer line: label, the answer label's pill, the answer box frame.
    Label(p, QRectF(110, 617, 92, 30), QCoreApplication::translate("Art", "Answer"), 17,
          Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(colours::kInk, 2.5));
    p.setBrush(QColor(0xff, 0xf8, 0xe6));
    p.drawRoundedRect(QRectF(203, 616, 200, 33), 12, 12);
    Label(p, QRectF(410, 617, 128, 30), QCoreApplication::translate("Art", "Your answer"), 17,
          Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(colours::kInk, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(541, 614, 226, 36), 8, 8);

    // Keypad tray.
    Panel(p, QRectF(802, 356, 140, 236), 18, QColor(0xff, 0xf0, 0xb3));
    return DrawSockets(p, kExerciseButtons, catalogue, error);
}

// ------------------------------------------------------------ progress --

// The progress screen: its title, a panel behind the six chart cells, a
// panel for the times-table grid with its colour key and one for the recent
// mistakes. The screen draws the child's picture and name, the charts, the
// grid and the list into these places (src/progress/ProgressLayout.h).
bool PaintProgress(QImage& image, const Catalogue& catalogue, QString* error)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    VerticalGradient(p, DesignRect(image), QColor(0xd6, 0xf5, 0xe4), QColor(0xb8, 0xe6, 0xd0));
    Confetti(p, QRectF(0, 0, 982, 84), 152, 20, 80);
    Confetti(p, QRectF(150, 648, 450, 52), 153, 10, 80);

    Badge(p, QPointF(44, 42), 27, QStringLiteral("green"), QStringLiteral("star"));
    Heading(p, QRectF(78, 8, 216, 70), QCoreApplication::translate("Art", "Progress"), 38,
            QColor(0xff, 0xc8, 0x1e), Qt::AlignLeft | Qt::AlignVCenter);
    // The child's name plate.
    Panel(p, QRectF(304, 14, 290, 60), 30);

    Panel(p, QRectF(12, 84, 584, 560), 16, QColor(0xe8, 0xf7, 0xee));
    Panel(p, QRectF(608, 14, 362, 424), 16);
    Label(p, QRectF(622, 20, 334, 30), QCoreApplication::translate("Art", "Times tables"), 20,
          Qt::AlignCenter);
    Panel(p, QRectF(608, 448, 362, 240), 16);
    Label(p, QRectF(622, 454, 334, 30), QCoreApplication::translate("Art", "Recent mistakes"), 20,
          Qt::AlignCenter);
    return DrawSockets(p, kProgressButtons, catalogue, error);
}

// ------------------------------------------------------ small pictures --

void PaintStrip(QImage& image)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect design = DesignRect(image);
    QLinearGradient g(0, 0, design.width(), 0);
    g.setColorAt(0, QColor(0x5b, 0x4b, 0xc4));
    g.setColorAt(1, QColor(0x3a, 0x86, 0xff));
    p.fillRect(design, g);
    p.fillRect(QRectF(0, 0, design.width(), 12), QColor(255, 255, 255, 28));
    p.fillRect(QRectF(0, design.height() - 2, design.width(), 2), colours::kInk);
    p.save();
    p.translate(6, 1);
    p.scale(0.26, 0.26);
    DrawOrbMascot(p);
    p.restore();
    OutlinedText(p, QRectF(38, 0, 200, 28), QStringLiteral("Quizorb"), BoldFont(16), Qt::white, colours::kInk,
                 2, Qt::AlignLeft | Qt::AlignVCenter);
    // Sockets of the four caption buttons in the windowed layout.
    const int w = 38;
    for (int i = 1; i <= 4; ++i) {
        const QPainterPath path =
            ButtonShape(QStringLiteral("caption"), QSizeF(w, 28)).translated(design.width() - i * w, 0);
        p.setPen(QPen(colours::kInk, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colours::kInk);
        p.drawPath(path);
    }
}

void PaintTile(QImage& image)
{
    // Seamless: every decoration is also drawn shifted by the tile size.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(DesignRect(image), QColor(0x4a, 0x7d, 0xd8));
    const struct {
        double x, y, r;
        bool star;
    } marks[] = {{12, 18, 5, true},  {62, 8, 3, false}, {38, 46, 4, false}, {86, 40, 6, true},
                 {20, 80, 3, false}, {68, 74, 5, true}, {96, 94, 3, false}, {50, 98, 2.5, false}};
    for (const auto& m : marks) {
        for (int dx : {-100, 0, 100}) {
            for (int dy : {-100, 0, 100}) {
                const QPointF at(m.x + dx, m.y + dy);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, m.star ? 120 : 70));
                if (m.star)
                    p.drawPath(StarPath(at, m.r, m.r * 0.45));
                else
                    p.drawEllipse(at, m.r, m.r);
            }
        }
    }
}

}  // namespace

const std::vector<PlacedButton>& ScreenButtons(const QString& screen)
{
    static const std::vector<PlacedButton> none;
    if (screen == QLatin1String("menu")) return kMenuButtons;
    if (screen == QLatin1String("cards")) return kCardButtons;
    if (screen == QLatin1String("elimination")) return kEliminationButtons;
    if (screen == QLatin1String("mission")) return kMissionButtons;
    if (screen == QLatin1String("drill")) return kDrillButtons;
    if (screen == QLatin1String("exercise")) return kExerciseButtons;
    if (screen == QLatin1String("progress")) return kProgressButtons;
    return none;
}

QImage DrawBackground(const CatalogueEntry& entry, const Catalogue& catalogue, int scale, QString* error)
{
    QImage image = Canvas(QSize(entry.width, entry.height), scale, QImage::Format_RGB32);
    image.fill(colours::kCream);
    const QStringList parts = entry.RecipeParts();
    const QString family = parts.value(0);
    const QString which = parts.value(1);
    bool ok = true;
    if (family == QLatin1String("strip")) {
        PaintStrip(image);
    } else if (family == QLatin1String("tile")) {
        PaintTile(image);
    } else if (family == QLatin1String("felt")) {
        Felt(image, DesignRect(image), 56);
    } else if (which == QLatin1String("menu")) {
        ok = PaintMenu(image, catalogue, error);
    } else if (which == QLatin1String("cards")) {
        ok = PaintCards(image, catalogue, error);
    } else if (which == QLatin1String("elimination")) {
        ok = PaintElimination(image, catalogue, error);
    } else if (which == QLatin1String("mission")) {
        ok = PaintMission(image, catalogue, error);
    } else if (which == QLatin1String("drill")) {
        ok = PaintDrill(image, catalogue, error);
    } else if (which == QLatin1String("exercise")) {
        ok = PaintExercise(image, catalogue, error);
    } else if (which == QLatin1String("progress")) {
        ok = PaintProgress(image, catalogue, error);
    } else {
        *error = QStringLiteral("%1: unknown recipe '%2'").arg(entry.id).arg(entry.recipe);
        return {};
    }
    return ok ? image : QImage();
}

}  // namespace quizorb::artgen
