#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "assets/Art.h"

namespace quizorb::artgen {

// One line of the picture catalogue (assets/catalogue.tsv): which picture the
// library holds under an id, of which kind and size, how the generator draws
// it (the recipe) and what it shows.
struct CatalogueEntry {
    int id = 0;
    ArtKind kind = ArtKind::Bitmap;
    int width = 0;
    int height = 0;
    QString recipe;  // e.g. "button:normal:coral:back:1061:Back"
    QString description;
    QString name;  // the constant naming the id in code, e.g. "kArtCaptionMinimiseNormal"

    // The recipe split at ':' ("button", "normal", "coral", ...). The last
    // field of a button recipe is its text and may itself hold no ':'.
    QStringList RecipeParts() const { return recipe.split(QLatin1Char(':')); }
};

struct Catalogue {
    std::vector<CatalogueEntry> entries;

    const CatalogueEntry* Find(int id) const;
};

// Reads a catalogue file. Lines starting with '#', blank lines and the
// header line ("id\tkind...") are skipped. On a malformed line or a
// duplicate id returns nothing and describes the problem in *error.
std::optional<Catalogue> ReadCatalogue(const QString& path, QString* error);

// "bitmap", "png", "jpg" to a kind.
std::optional<ArtKind> ParseArtKind(const QString& name);

}  // namespace quizorb::artgen
