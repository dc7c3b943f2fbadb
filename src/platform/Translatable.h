// Texts of the platform-free core that a person reads. The core has no Qt and
// cannot translate, so it marks each such text with
// QZ_TRANSLATABLE(context, text): the English text itself as a UTF-16
// literal. The screen that shows it translates it with TranslatedText
// (platform/QtText.h) in the same context. Qt's lupdate collects the marked
// texts, as it is run with -tr-function-alias QT_TRANSLATE_NOOP+=QZ_TRANSLATABLE.
#pragma once

#define QZ_TRANSLATABLE(context, text) u"" text
