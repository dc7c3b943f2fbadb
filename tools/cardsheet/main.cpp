// cardsheet: draws every picture of the card renderer onto one sheet.
//
//   cardsheet OUT.png [SCALE]
//
// Row by row: the thirteen clubs, diamonds, hearts and spades (ace to king),
// then the empty slot, the deck back, the "=" / result slot, the six operator
// tiles, the drop-target highlight over an empty slot, and an inverted card.
// SCALE (default 2) sets the pixel density, so cards can be checked up close.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "assets/CardLibrary.h"

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: cardsheet OUT.png [SCALE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int scale = argc == 3 ? std::atoi(argv[2]) : 2;
    if (scale < 1 || scale > 4) {
        std::fprintf(stderr, "cardsheet: SCALE must be 1 to 4\n");
        return 2;
    }

    int w = 0, h = 0;
    quizorb::cdtInit(&w, &h);
    const int gap = 8, columns = 13, rows = 5;
    QImage sheet((gap + columns * (w + gap)) * scale, (gap + rows * (h + gap)) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(scale);
    sheet.fill(QColor(0x2e, 0x7d, 0x4f));  // a card-table green

    QPainter p(&sheet);
    auto at = [&](int column, int row) { return QPoint(gap + column * (w + gap), gap + row * (h + gap)); };
    for (int code = 0; code < 52; ++code) {
        const QPoint pos = at(code / 4, code % 4);
        quizorb::cdtDraw(p, pos.x(), pos.y(), code, 0, 0);
    }
    struct Item {
        int card, mode;
    };
    const Item specials[] = {{52, 0}, {57, 1}, {59, 1}, {60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}};
    int column = 0;
    for (const Item& item : specials) {
        const QPoint pos = at(column++, 4);
        quizorb::cdtDraw(p, pos.x(), pos.y(), item.card, item.mode, 0);
    }
    QPoint pos = at(column++, 4);
    quizorb::cdtDraw(p, pos.x(), pos.y(), 52, 0, 0);
    quizorb::cdtDraw(p, pos.x(), pos.y(), 67, 1, 0);
    pos = at(column++, 4);
    quizorb::cdtDraw(p, pos.x(), pos.y(), 0, 2, 0);
    p.end();

    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cardsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
