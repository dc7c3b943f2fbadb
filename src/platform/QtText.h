// Text at the boundary between the platform-free core (std::u16string, one
// UTF-16 unit per character) and Qt (QString).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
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

// A message of the core in the current language: one made from one of
// `patterns` (each with one "%1") is translated as its pattern and filled with
// the same value; any other is translated as it stands.
inline QString TranslatedMessage(const char* context, std::u16string_view message,
                                 std::initializer_list<std::u16string_view> patterns)
{
    for (std::u16string_view pattern : patterns) {
        const std::size_t at = pattern.find(u"%1");
        if (at == std::u16string_view::npos) continue;
        const std::u16string_view before = pattern.substr(0, at);
        const std::u16string_view after = pattern.substr(at + 2);
        if (message.size() > before.size() + after.size() && message.starts_with(before) &&
            message.ends_with(after)) {
            const std::u16string_view value =
                message.substr(before.size(), message.size() - before.size() - after.size());
            return TranslatedText(context, pattern).arg(ToQString(value));
        }
    }
    return TranslatedText(context, message);
}

}  // namespace quizorb
