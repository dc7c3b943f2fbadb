#pragma once

#include <QString>

#include "assets/Art.h"

namespace quizorb::testing {

// Opens the picture library of the runtime folder (the tests' working
// directory) while it lives, when it is there; pictures are null otherwise.
class ArtLibraryScope {
public:
    ArtLibraryScope()
    {
        int error = 0;
        if (!IsArtLibraryOpen()) opened_ = OpenArtLibrary(QStringLiteral("artpack.dll"), &error);
    }
    ~ArtLibraryScope()
    {
        if (opened_) CloseArtLibrary();
    }
    ArtLibraryScope(const ArtLibraryScope&) = delete;
    ArtLibraryScope& operator=(const ArtLibraryScope&) = delete;

private:
    bool opened_ = false;
};

}  // namespace quizorb::testing
