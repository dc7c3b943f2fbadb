// What a picture library file holds, read without decoding a picture (the
// large libraries are read quickly): each picture by id with its kind, the
// size its header gives and whether it is stored as raw pixels.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QMap>
#include <QSize>
#include <QString>

#include "assets/Art.h"
#include "assets/RawPicture.h"

namespace quizorb::testing {

struct StoredPicture {
    ArtKind kind;
    QSize size;
    bool raw;  // stored as its pixels rather than encoded
};

inline QMap<int, StoredPicture> PicturesOf(const QString& path)
{
    QMap<int, StoredPicture> pictures;
    int code = -1;
    if (!OpenArtLibrary(path, &code)) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << " (error " << code << ")";
        return pictures;
    }
    for (const ArtEntry& e : ListArtLibrary()) {
        QByteArray data = LoadArtData(e.kind, e.id);
        const QSize rawSize = RawPictureSize(data);
        if (rawSize.isValid()) {
            pictures.insert(e.id, {e.kind, rawSize, true});
            continue;
        }
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        pictures.insert(e.id, {e.kind, reader.size(), false});
    }
    CloseArtLibrary();
    return pictures;
}

}  // namespace quizorb::testing
