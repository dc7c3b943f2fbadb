/*
 * Reads the tab-separated picture catalogue into a Catalogue and looks its entries up by id.
 * ReadCatalogue reads the file line by line and skips comments, blank lines and the header. It
 * checks the seven fields of each remaining line and stops at the first bad one, giving the file
 * and line in *error. Find then searches the entries linearly in file order.
 */
#include "Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace quizorb::artgen {

// Returns the first entry with this id. For a catalogue from ReadCatalogue that is the only one,
// because duplicate ids are rejected. The pointer is valid only while `entries` is left unchanged.
const CatalogueEntry* Catalogue::Find(int id) const
{
    for (const CatalogueEntry& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

std::optional<ArtKind> ParseArtKind(const QString& name)
{
    if (name == QLatin1String("bitmap")) return ArtKind::Bitmap;
    if (name == QLatin1String("png")) return ArtKind::Png;
    if (name == QLatin1String("jpg")) return ArtKind::Jpg;
    return std::nullopt;
}

std::optional<Catalogue> ReadCatalogue(const QString& path, QString* error)
{
    // Every error path returns through this, so *error is written only when the caller passes a
    // place for it.
    auto fail = [error](const QString& message) -> std::optional<Catalogue> {
        if (error) *error = message;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(path));

    Catalogue catalogue;
    QSet<int> seen;
    QSet<QString> names;
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        // Only a '#' in the first column marks a comment, so an indented '#' line is parsed as
        // data. A line of whitespace only counts as blank.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')) ||
            line.startsWith(QLatin1String("id\t")))
            continue;
        // split keeps empty fields, so a line with an empty description still has 7 fields. A
        // stray tab inside the text makes 8, and the line is rejected.
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(lineNumber);
        if (fields.size() != 7) return fail(where + QStringLiteral("expected 7 tab-separated fields"));

        CatalogueEntry entry;
        bool okId = false, okW = false, okH = false;
        entry.id = fields[0].toInt(&okId);
        entry.width = fields[2].toInt(&okW);
        entry.height = fields[3].toInt(&okH);
        const std::optional<ArtKind> kind = ParseArtKind(fields[1]);
        if (!okId || entry.id <= 0) return fail(where + QStringLiteral("bad id"));
        if (!kind) return fail(where + QStringLiteral("bad kind '%1'").arg(fields[1]));
        if (!okW || !okH || entry.width <= 0 || entry.height <= 0)
            return fail(where + QStringLiteral("bad size"));
        if (seen.contains(entry.id)) return fail(where + QStringLiteral("duplicate id %1").arg(entry.id));
        seen.insert(entry.id);
        entry.kind = *kind;
        entry.recipe = fields[4];
        entry.description = fields[5];
        entry.name = fields[6];
        // Static, so it is compiled once. "kArtBackOk" passes; "kArtback" fails, because the
        // character after "kArt" must be an upper-case letter or a digit.
        static const QRegularExpression kName(QStringLiteral("^kArt[A-Z0-9][A-Za-z0-9]*$"));
        if (!kName.match(entry.name).hasMatch()) {
            return fail(
                where +
                QStringLiteral("bad name '%1' (kArt followed by letters and digits)").arg(entry.name));
        }
        if (names.contains(entry.name))
            return fail(where + QStringLiteral("duplicate name %1").arg(entry.name));
        names.insert(entry.name);
        catalogue.entries.push_back(entry);
    }
    return catalogue;
}

}  // namespace quizorb::artgen
