#include "platform/Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/ProgramFiles.h"

namespace quizorb {

namespace {

struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

Installed& State()
{
    static Installed installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

const std::vector<Language>& Languages()
{
    static const std::vector<Language> languages = {
        {"en", "English", false},     {"de", "Deutsch", true},           {"fr", "Fran\u00e7ais", true},
        {"es", "Espa\u00f1ol", true}, {"pt_BR", "Portugu\u00eas", true}, {"zh_CN", "\u4e2d\u6587", false},
    };
    return languages;
}

const Language& LanguageOf(const QString& code)
{
    for (const Language& language : Languages()) {
        if (code == QLatin1String(language.code)) return language;
    }
    return Languages().front();
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    for (const QString& wanted : uiLanguages) {
        // "de-AT", "de_AT.UTF-8" and "de" all name German.
        const QString base = wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (base == QLatin1String("pt")) return QStringLiteral("pt_BR");
        if (base == QLatin1String("zh")) return QStringLiteral("zh_CN");
        for (const Language& language : Languages()) {
            if (base == QLatin1String(language.code)) return base;
        }
    }
    return QStringLiteral("en");
}

QString SystemLanguage()
{
    return ChooseLanguage(QLocale::system().uiLanguages());
}

bool ApplyLanguage(const QString& code)
{
    Installed& state = State();
    const QString chosen = QLatin1String(LanguageOf(code).code);
    if (chosen == state.code && state.ours) return true;
    Remove(state.ours);
    Remove(state.qt);
    state.code = chosen;
    // English has a file too: the sources' texts with their plural forms
    // ("1 game"). Without it English shows "1 games" but is still English.
    auto ours = std::make_unique<QTranslator>();
    const bool found =
        ours->load(QStringLiteral("quizorb_") + chosen, ProgramFilePath(QStringLiteral("translations")));
    if (found) {
        QCoreApplication::installTranslator(ours.get());
        state.ours = std::move(ours);
    }
    if (chosen != QLatin1String("en")) {
        // Qt's own texts: a missing file leaves them English, as on a system
        // without Qt's translations.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + chosen,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            state.qt = std::move(qt);
        }
    }
    // Installing a translator posts a LanguageChange to every window; they
    // take their new texts now rather than at the next turn of the event
    // loop, so that whatever shows next is already in the language.
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return found || chosen == QLatin1String("en");
}

void ApplyMadeUpLanguage(const QString& code, std::unique_ptr<QTranslator> translator)
{
    Installed& state = State();
    Remove(state.ours);
    Remove(state.qt);
    state.code = code;
    QCoreApplication::installTranslator(translator.get());
    state.ours = std::move(translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString CurrentLanguage()
{
    return State().code;
}

QChar DecimalMark()
{
    return LanguageOf(CurrentLanguage()).decimalComma ? QLatin1Char(',') : QLatin1Char('.');
}

QString ShownDecimals(std::u16string_view text)
{
    QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    if (DecimalMark() != QLatin1Char('.')) shown.replace(QLatin1Char('.'), DecimalMark());
    return shown;
}

std::u16string TypedDecimals(const QString& typed)
{
    QString read = typed;
    read.replace(QLatin1Char(','), QLatin1Char('.'));
    return read.toStdU16String();
}

}  // namespace quizorb
