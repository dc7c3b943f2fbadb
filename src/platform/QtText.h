// Text at the boundary between the platform-free core (std::u16string, one
// UTF-16 unit per character) and Qt (QString).
#pragma once

#include <QCoreApplication>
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

// A text of the core, marked with QZ_TRANSLATABLE(context, ...), in the
// current language.
inline QString TranslatedText(const char* context, std::u16string_view english)
{
    return QCoreApplication::translate(context, ToQString(english).toUtf8().constData());
}

}  // namespace quizorb
