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

QString SystemMenuRestore()
{
    return QCoreApplication::translate("quizorb::MainWindow", "Restore(&R)");
}

TEST(Language, ApplyingALanguageSwitchesTheTextsAndBack)
{
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("de")));
    EXPECT_EQ(CurrentLanguage(), u"de"_qs);
    EXPECT_EQ(SystemMenuRestore(), u"Wiederherstellen(&R)"_qs);

    ASSERT_TRUE(ApplyLanguage(QStringLiteral("zh_CN")));
    EXPECT_EQ(SystemMenuRestore(), QString::fromUtf8("\xe8\xbf\x98\xe5\x8e\x9f(&R)"));  // 还原

    // An unknown language is English, as is English itself.
    for (const char* code : {"xx", "en"}) {
        EXPECT_TRUE(ApplyLanguage(QLatin1String(code)));
        EXPECT_EQ(CurrentLanguage(), u"en"_qs);
        EXPECT_EQ(SystemMenuRestore(), u"Restore(&R)"_qs);
    }
}

// Texts of the platform-free core are marked there and translated where
// they are shown, control characters included.
TEST(Language, CoreTextsAreTranslatedWhereTheyAreShown)
{
    const std::u16string_view noHint = HintMessageText(HintMessage::NoHint);
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("de")));
    const QString german = TranslatedText("Elimination", noHint);
    EXPECT_TRUE(german.startsWith(u"Kein Tipp mehr."_qs)) << german.toStdString();
    EXPECT_TRUE(german.contains(u"\n\r"_qs)) << "the line break the message box shows";
    ASSERT_TRUE(ApplyLanguage(QStringLiteral("en")));
    EXPECT_EQ(TranslatedText("Elimination", noHint), ToQString(noHint));
}

TEST(Language, TheLanguagesWithADecimalComma)
{
    for (const Language& language : Languages()) {
        const bool comma = QLatin1String(language.code) != QLatin1String("en") &&
                           QLatin1String(language.code) != QLatin1String("zh_CN");
        EXPECT_EQ(language.decimalComma, comma) << language.code;
    }
    EXPECT_STREQ(LanguageOf(QStringLiteral("unknown")).code, "en");
}

}  // namespace
}  // namespace quizorb
