/*
 * Maps design face names to installed families through a fixed table. Builds program fonts sized
 * in pixels from the design's point sizes.
 */
#include "platform/Fonts.h"

#include <QStringList>

namespace quizorb {

namespace {

struct FaceMapping {
    const char* face;
    const char* family;
    QFont::StyleHint hint;
};

constexpr FaceMapping kMappings[] = {
    {"Arial", "Liberation Sans", QFont::SansSerif},
    {"Times New Roman", "Liberation Serif", QFont::Serif},
    {"MS Shell Dlg", "Liberation Sans", QFont::SansSerif},
    {"Lucida Handwriting", "Dancing Script", QFont::Cursive},
    {"bradley Hand ITC", "Comic Neue", QFont::Cursive},
    {"digifacewide", "DSEG7 Classic", QFont::Monospace},
};

const FaceMapping* FindMapping(const QString& face)
{
    for (const FaceMapping& m : kMappings) {
        // Names compare without regard to case, and the first matching entry wins.
        if (face.compare(QLatin1String(m.face), Qt::CaseInsensitive) == 0) return &m;
    }
    return nullptr;
}

}  // namespace

QString MappedFontFamily(const QString& face)
{
    const FaceMapping* m = FindMapping(face);
    // A name that is not in the table comes back unchanged.
    return m ? QString::fromLatin1(m->family) : face;
}

QFont ProgramFont(const QString& face, int pointSize, int weight, bool italic)
{
    QFont font;
    const FaceMapping* m = FindMapping(face);
    if (m) {
        // The design name stays as a fallback for machines that have it.
        font.setFamilies({QString::fromLatin1(m->family), face});
        font.setStyleHint(m->hint);
    } else {
        font.setFamilies({face});
    }
    // A pixel size keeps the text the same height whatever the screen's dpi. For example, 12
    // points become (1152 + 36) / 72 = 16 pixels.
    font.setPixelSize(FontPixelSize(pointSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

}  // namespace quizorb
