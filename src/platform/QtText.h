// Text at the boundary between the platform-free core (std::u16string, one
// UTF-16 unit per character) and Qt (QString).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quizorb {

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string ToU16(const QString& text)
{
    return text.toStdU16String();
}

}  // namespace quizorb
