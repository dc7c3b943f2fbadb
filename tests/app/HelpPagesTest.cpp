// The help pages name the program's controls as each language shows them:
// every name a page quotes as a control (in <strong>, and in the first column
// of a settings table) is a text of that language's translation file (for
// English, of the program's own texts). Accelerators, "%1" (written N on the
// pages), a closing colon and the spacing do not count; a control whose text
// explains itself after a colon ("Relaxed clock: no clocks on screen") may be
// named by the part before it; names without letters (signs such as "+ − × ÷")
// are the same in every language.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace quizorb {
namespace {

const QString kSources = QStringLiteral(QUIZORB_SOURCE_DIR);

QString ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A control's text as a help page would write it.
QString Normalised(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&\\w\\)")));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QStringLiteral("..."), QStringLiteral("\u2026"));
    text.replace(QRegularExpression(QStringLiteral("%(\\d|n)")), QStringLiteral("N"));
    text = text.simplified();  // line breaks and no-break spaces too
    text.remove(QRegularExpression(QStringLiteral("\\s*[:\uff1a]$")));
    return text;
}

// Every text the program shows in `language`: the translations, or for
// English the sources of any translation file.
QSet<QString> ControlTexts(const QString& language)
{
    const bool english = language == QLatin1String("en");
    QXmlStreamReader xml(ReadAll(kSources + QStringLiteral("/translations/quizorb_") +
                                 (english ? QStringLiteral("de") : language) + QStringLiteral(".ts")));
    QSet<QString> texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const bool wanted = english ? name == u"source" : name == u"translation" || name == u"numerusform";
        if (!wanted) continue;
        const QString text =
            Normalised(xml.readElementText(name == u"translation" ? QXmlStreamReader::SkipChildElements
                                                                  : QXmlStreamReader::IncludeChildElements));
        if (text.isEmpty()) continue;
        texts.insert(text);
        const auto colon = text.indexOf(QRegularExpression(QStringLiteral("[:\uff1a]\\s*")));
        if (colon > 0) texts.insert(text.left(colon).trimmed());
    }
    EXPECT_FALSE(xml.hasError()) << language.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// The names a help page quotes as controls.
QStringList QuotedControls(const QString& page)
{
    QStringList names;
    const QRegularExpression strong(QStringLiteral("<strong>(.*?)</strong>"),
                                    QRegularExpression::DotMatchesEverythingOption);
    for (const auto& match : strong.globalMatch(page)) names << match.captured(1);
    const QRegularExpression table(QStringLiteral("<table class=\"settings\">(.*?)</table>"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression firstCell(QStringLiteral("<tr><td>(.*?)</td>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    for (const auto& settings : table.globalMatch(page)) {
        for (const auto& row : firstCell.globalMatch(settings.captured(1))) names << row.captured(1);
    }
    for (QString& name : names) name = Normalised(QTextDocumentFragment::fromHtml(name).toPlainText());
    return names;
}

TEST(HelpPages, EveryControlAPageNamesIsOneTheProgramShowsInItsLanguage)
{
    const struct {
        const char* language;
        const char* page;
    } pages[] = {
        {"en", "index.html"},    {"de", "index.de.html"},       {"fr", "index.fr.html"},
        {"es", "index.es.html"}, {"pt_BR", "index.pt_BR.html"}, {"zh_CN", "index.zh_CN.html"},
    };
    const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const auto& page : pages) {
        const QString html = ReadAll(kSources + QStringLiteral("/help/") + QLatin1String(page.page));
        ASSERT_FALSE(html.isEmpty()) << page.page;
        const QSet<QString> texts = ControlTexts(QLatin1String(page.language));
        const QStringList quoted = QuotedControls(html);
        EXPECT_GE(quoted.size(), 20) << page.page << ": the settings tables and the buttons are quoted";
        for (const QString& name : quoted) {
            if (!name.contains(letter)) continue;
            EXPECT_TRUE(texts.contains(name)) << page.page << " names \"" << name.toStdString()
                                              << "\", which no control of its language shows";
        }
    }
}

}  // namespace
}  // namespace quizorb
