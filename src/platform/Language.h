// The language the program speaks: English, German, French, Spanish,
// Brazilian Portuguese or Simplified Chinese. Our own texts come from
// "translations/quizorb_<code>.qm" in the program's folder, Qt's own dialog
// texts (buttons, print and file dialogs) from Qt's translations.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTranslator;

namespace quizorb {

struct Language {
    const char* code;        // "en", "de", "fr", "es", "pt_BR", "zh_CN"
    const char* nativeName;  // as a speaker of the language names it
    bool decimalComma;       // writes 2,5 rather than 2.5
};

// Every language the program speaks, English first.
const std::vector<Language>& Languages();
// The language of `code`; English for an unknown code.
const Language& LanguageOf(const QString& code);

// The first of `uiLanguages` (as QLocale::uiLanguages() gives them, most
// wanted first: "de-AT", "pt", "zh-Hans-CN", ...) that the program speaks,
// or "en". Portuguese of any region is spoken as Brazilian Portuguese,
// Chinese of any region as Simplified Chinese.
QString ChooseLanguage(const QStringList& uiLanguages);
// The same for the languages of the system (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as Qt reads them).
QString SystemLanguage();

// Makes `code` the program's language (English for an unknown code): the
// translators of the previous language are removed, the new ones installed,
// and every widget receives a LanguageChange event. Returns false when a
// translation file of ours is missing (the texts then stay English).
bool ApplyLanguage(const QString& code);
// Makes the program speak through `translator` alone, under `code`, which
// names none of the languages above: a made-up language for checking that
// every text is translated and has room (numbers and pictures stay English).
void ApplyMadeUpLanguage(const QString& code, std::unique_ptr<QTranslator> translator);
// The language last applied; "en" before any.
QString CurrentLanguage();

// Decimal numbers in the current language. The program computes and checks
// them with a decimal point; a language that writes a decimal comma shows
// them with one, and a child may type either.
QChar DecimalMark();
// `text`, whose numbers are written with a point, as the language writes it.
QString ShownDecimals(std::u16string_view text);
// A number as typed, with a point or a comma, as the checking reads it.
std::u16string TypedDecimals(const QString& typed);

}  // namespace quizorb
