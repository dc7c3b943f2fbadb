// The program's language: which of its six languages a system's wishes
// choose, and switching the installed translations (run from the runtime
// folder, where the build puts translations/quizorb_<code>.qm).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "games/elimination/HintSearch.h"
#include "platform/Language.h"
#include "platform/QtText.h"

namespace quizorb {
namespace {

// No wish or only unsupported ones falls back to en; region and encoding suffixes are ignored;
// every pt variant maps to pt_BR and every zh variant to zh_CN. The first wanted language that is
// supported wins, skipping unsupported ones such as ja and nl, and en counts as supported, so
// en-GB beats a later de.
TEST(Language, TheFirstSpokenOfTheSystemsLanguagesIsChosen)
{
    const struct {
        QStringList wanted;
        const char* chosen;
    } cases[] = {
        {{}, "en"},
        {{QStringLiteral("C")}, "en"},
        {{QStringLiteral("nl-NL")}, "en"},
        {{QStringLiteral("de-AT")}, "de"},
        {{QStringLiteral("de_CH.UTF-8")}, "de"},
        {{QStringLiteral("fr-CA")}, "fr"},
        {{QStringLiteral("es-MX")}, "es"},
        {{QStringLiteral("pt")}, "pt_BR"},
        {{QStringLiteral("pt-PT")}, "pt_BR"},
        {{QStringLiteral("zh-Hans-CN")}, "zh_CN"},
        {{QStringLiteral("zh-TW")}, "zh_CN"},
        {{QStringLiteral("ja-JP"), QStringLiteral("nl"), QStringLiteral("es-ES")}, "es"},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.wanted), QLatin1String(c.chosen))
            << c.wanted.join(QLatin1Char(',')).toStdString();
    }
}

// Looks up one MainWindow menu text; with no translation installed, translate returns the source
// text itself.
QString SystemMenuRestore()
{
    return QCoreApplication::translate("quizorb::MainWindow", "Restore(&R)");
}

TEST(Language, ApplyingALanguageSwitchesTheTextsAndBack)
{
    // Returns true once the translation for the code is installed.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("de")));
    EXPECT_EQ(CurrentLanguage(), u"de"_qs);
    EXPECT_EQ(SystemMenuRestore(), u"&Wiederherstellen"_qs);

    // Switching straight from one applied language to another must take effect without going back
    // to English first.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("zh_CN")));
    EXPECT_EQ(SystemMenuRestore(), QString::fromUtf8("\xe8\xbf\x98\xe5\x8e\x9f(&R)"));  // 还原

    // An unknown language is English, as is English itself.
    for (const char* code : {"xx", "en"}) {
        // An unknown code still succeeds and leaves English current, so the source texts come
        // back.
        EXPECT_TRUE(ApplyLanguage(QLatin1String(code)));
        EXPECT_EQ(CurrentLanguage(), u"en"_qs);
        EXPECT_EQ(SystemMenuRestore(), u"Restore(&R)"_qs);
    }
}

// Texts of the platform-free core are marked there and translated where
// they are shown, control characters included.
TEST(Language, CoreTextsAreTranslatedWhereTheyAreShown)
{
    // The core hands out the message as a UTF-16 view, fetched before any language is applied.
    const std::u16string_view noHint = HintMessageText(HintMessage::NoHint);
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("de")));
    // Looked up under the Elimination context, the one the core's texts are marked in.
    const QString german = TranslatedText("Elimination", noHint);
    EXPECT_TRUE(german.startsWith(u"Kein Tipp mehr."_qs)) << german.toStdString();
    // Translation keeps the message's control characters, which the message box relies on for its
    // line break.
    EXPECT_TRUE(german.contains(u"\n\r"_qs)) << "the line break the message box shows";
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    // In English the translated text equals the source text converted to a QString.
    EXPECT_EQ(TranslatedText("Elimination", noHint), ToQString(noHint));
}

// A count of one and a count of two, as each language says them: the texts
// with a count have plural forms, English's too ("1 game", not "1 games").
TEST(Language, CountsOfOneAndTwoReadRightInEveryLanguage)
{
    // Per language, one text from each of several contexts, with the expected singular and plural
    // results.
    const struct {
        const char* language;
        const char* context;
        const char* source;
        const char* one;
        const char* two;
    } cases[] = {
        {"en", "quizorb::ProfileChip", "%n reviews due today", "1 review due today", "2 reviews due today"},
        {"en", "quizorb::ProfileDialog", "%n games and practice runs", "1 game or practice run",
         "2 games and practice runs"},
        {"en", "quizorb::ProfileDialog", "%n answers", "1 answer", "2 answers"},
        {"en", "quizorb::ClassDialog", "%1 × %2: %3 of %n children fluent", "%1 × %2: %3 of 1 child fluent",
         "%1 × %2: %3 of 2 children fluent"},
        {"de", "Progress", "%n played since %1", "1 Runde seit %1", "2 Runden seit %1"},
        {"de", "quizorb::ProfileChip", "%n reviews due today", "Heute 1 Wiederholung",
         "Heute 2 Wiederholungen"},
        {"de", "quizorb::ProfileDialog", "%n games and practice runs", "1 Spiel oder Übung",
         "2 Spiele und Übungen"},
        {"de", "quizorb::ClassDialog", "%1 × %2: %3 of %n children fluent", "%1 × %2: %3 von 1 Kind sicher",
         "%1 × %2: %3 von 2 Kindern sicher"},
        {"fr", "Progress", "%n played since %1", "1 partie depuis le %1", "2 parties depuis le %1"},
        {"fr", "quizorb::ProfileChip", "%n reviews due today", "1 révision aujourd’hui",
         "2 révisions aujourd’hui"},
        {"fr", "quizorb::ProfileDialog", "%n answers", "1 réponse", "2 réponses"},
        {"es", "Progress", "%n played since %1", "1 partida desde el %1", "2 partidas desde el %1"},
        {"es", "quizorb::ProfileChip", "%n reviews due today", "1 repaso para hoy", "2 repasos para hoy"},
        {"es", "quizorb::ProfileDialog", "%n games and practice runs", "1 partida o ejercicio",
         "2 partidas y ejercicios"},
        {"pt_BR", "Progress", "%n played since %1", "1 partida desde %1", "2 partidas desde %1"},
        {"pt_BR", "quizorb::ProfileChip", "%n reviews due today", "1 revisão para hoje",
         "2 revisões para hoje"},
        {"pt_BR", "quizorb::ProfileDialog", "%n answers", "1 resposta", "2 respostas"},
        {"zh_CN", "Progress", "%n played since %1", "从 %1 起玩了 1 次", "从 %1 起玩了 2 次"},
        {"zh_CN", "quizorb::ProfileChip", "%n reviews due today", "今天要复习 1 题", "今天要复习 2 题"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ApplyLanguage(QLatin1String(c.language))) << c.language;
        // Passing a count picks the plural form and substitutes it for %n; other placeholders such
        // as %1 stay as they are.
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, 1), QString::fromUtf8(c.one))
            << c.language << ": " << c.source;
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, 2), QString::fromUtf8(c.two))
            << c.language << ": " << c.source;
    }
    // Restores English so that later tests start from the untranslated texts.
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
}

TEST(Language, TheLanguagesWithADecimalComma)
{
    // Every listed language except en and zh_CN is expected to write decimals with a comma.
    for (const Language& language : Languages()) {
        const bool comma = QLatin1String(language.code) != QLatin1String("en") &&
                           QLatin1String(language.code) != QLatin1String("zh_CN");
        EXPECT_EQ(language.decimalComma, comma) << language.code;
    }
    // An unknown code resolves to the English entry.
    EXPECT_STREQ(LanguageOf(QStringLiteral("unknown")).code, "en");
}

}  // namespace
}  // namespace quizorb
