// Every screen, dialog, message box, the progress report and the printed
// sheets in every language the program speaks, and in a made-up language
// whose texts are all 40 % longer and marked: no text may run outside its
// box or be elided, and in the made-up language every text on show that has
// a word in it must carry the mark (an unmarked one was never translated).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QuizorbApp.h"
#include "controls/SkinButton.h"
#include "games/cards24/CardGameScreen.h"
#include "games/cards24/HelpAreas.h"
#include "games/elimination/BoardHelp.h"
#include "games/elimination/EliminationScreen.h"
#include "games/elimination/EqualBoard.h"
#include "games/elimination/HintSearch.h"
#include "games/mission/MissionRenderer.h"
#include "games/mission/MissionScreen.h"
#include "games/mission/MissionTestSupport.h"
#include "games/mission/MissionTexts.h"
#include "history/HistoryTestSupport.h"
#include "platform/FittedText.h"
#include "platform/Language.h"
#include "platform/QtText.h"
#include "practice/board/PracticeScreen.h"
#include "practice/drill/DrillScreen.h"
#include "practice/drill/DrillSettingsDialog.h"
#include "practice/exercise/ExerciseScreen.h"
#include "practice/exercise/ExerciseSettingsDialog.h"
#include "print/PrintService.h"
#include "print/PrintSets.h"
#include "print/SheetPainter.h"
#include "profiles/ProfileChip.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfileService.h"
#include "progress/ProgressScreen.h"
#include "progress/ProgressView.h"
#include "support/ShellTestHarness.h"

namespace quizorb {
namespace {

constexpr QChar kMarkOpen = QChar(0x27e6);   // ⟦
constexpr QChar kMarkClose = QChar(0x27e7);  // ⟧
const QString kMadeUpLanguage = QStringLiteral("pseudo");

// Every text 40 % longer, between the marks (which count towards the 40 %):
// each word grows in proportion to its length, as a translation's words do,
// so that the text still breaks where it did; placeholders, line breaks and
// markup are kept.
class LongerMarkedTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty()) return text;
        // Words: runs of letters outside markup.
        std::vector<std::pair<qsizetype, qsizetype>> words;  // end, length
        qsizetype letters = 0;
        bool inTag = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('<')) inTag = true;
            if (text[i] == QLatin1Char('>')) inTag = false;
            if (inTag || !text[i].isLetter()) continue;
            if (!words.empty() && words.back().first == i) {
                ++words.back().first;
                ++words.back().second;
            } else {
                words.emplace_back(i + 1, 1);
            }
            ++letters;
        }
        const auto longer = static_cast<qsizetype>(std::ceil(static_cast<double>(text.size()) * 0.4));
        const qsizetype extra = std::max<qsizetype>(0, longer - 2);
        QString result = text;
        qsizetype given = 0;
        for (std::size_t w = words.size(); w-- > 0;) {  // from the end, so that positions hold
            const qsizetype share = w == 0 ? extra - given : extra * words[w].second / letters;
            result.insert(words[w].first, QString(share, QLatin1Char('~')));
            given += share;
        }
        if (words.empty()) result += QString(extra, QLatin1Char('~'));
        return kMarkOpen + result + kMarkClose;
    }
};

void Speak(const QString& code)
{
    if (code == kMadeUpLanguage) {
        ApplyMadeUpLanguage(code, std::make_unique<LongerMarkedTranslator>());
    } else {
        ASSERT_TRUE(ApplyLanguage(code)) << code.toStdString();
    }
}

QString WithoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// What the program showed in one language, and what went wrong with it.
class LanguageFindings : public TextFitWatch {
public:
    explicit LanguageFindings(QString language) : language_(std::move(language)) { SetTextFitWatch(this); }
    ~LanguageFindings() override { SetTextFitWatch(nullptr); }
    LanguageFindings(const LanguageFindings&) = delete;
    LanguageFindings& operator=(const LanguageFindings&) = delete;

    // Where the following texts are shown, for the messages.
    void At(const QString& scene)
    {
        scene_ = scene;
        shot_ = 0;
    }
    // A file name for the next picture of the scene.
    QString ShotName()
    {
        QString name = QStringLiteral("%1-%2-%3.png").arg(language_, scene_).arg(++shot_);
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        return name;
    }

    void Drawn(const QString& text) override { Shown(text); }
    void Overflowed(const QString& text, const QRect& box, const QRect& needed) override
    {
        Problem(QStringLiteral("\"%1\" needs %2 x %3 in a box of %4 x %5")
                    .arg(text)
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(box.width())
                    .arg(box.height()));
    }

    // A text on show: in the made-up language, one with a word in it must
    // be marked. The children's names and the languages' own names are
    // never translated.
    void Shown(const QString& text)
    {
        if (language_ != kMadeUpLanguage || text.contains(kMarkOpen)) return;
        QString words = text;
        for (const QString& data : untranslated) words.remove(data);
        // A single letter stands for a number ("A + B"); two in a row make a word.
        for (qsizetype i = 1; i < words.size(); ++i) {
            if (words[i - 1].isLetter() && words[i].isLetter()) {
                Problem(QStringLiteral("\"%1\" is not translated").arg(text));
                return;
            }
        }
    }
    void Problem(const QString& what)
    {
        const QString line = QStringLiteral("[%1] %2: %3").arg(language_, scene_, what);
        if (!problems.contains(line)) problems.push_back(line);
    }

    QStringList untranslated;
    QStringList problems;

private:
    QString language_;
    QString scene_;
    int shot_ = 0;
};

// Whether `text`, drawn in `room` with `flags` in the font of `metrics`,
// leaves its ink inside `room`: one line is measured by its ink, so that
// a glyph's empty side bearing may reach past the room, lines wrapped or
// broken by their layout.
bool InkFits(const QFontMetrics& metrics, const QRect& room, int flags, const QString& text, QRect* needed)
{
    if (text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap) != 0) {
        // A label lays a carriage return out as a line break.
        QString lines = text;
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        *needed = metrics.boundingRect(room, flags, lines);
        return needed->width() <= room.width() && needed->height() <= room.height();
    }
    // Placed as QPainter::drawText places one line, measured by its ink; a
    // pixel of antialiasing may reach past the room.
    constexpr int kInkTolerance = 1;
    const int width = metrics.horizontalAdvance(text);
    int left = room.left();
    if ((flags & Qt::AlignRight) != 0) left = room.right() + 1 - width;
    if ((flags & Qt::AlignHCenter) != 0) left = room.left() + (room.width() - width) / 2;
    int top = room.top();
    if ((flags & Qt::AlignBottom) != 0) top = room.bottom() + 1 - metrics.height();
    if ((flags & Qt::AlignVCenter) != 0) top = room.top() + (room.height() - metrics.height()) / 2;
    // Across, the ink runs from the first glyph's left bearing to the last
    // one's right bearing; up and down, as tall as the glyphs are.
    const QRect tight = metrics.tightBoundingRect(text);
    const int inkLeft = left + metrics.leftBearing(text.front());
    const int inkRight = left + width - metrics.rightBearing(text.back());
    *needed = QRect(QPoint(inkLeft, top + metrics.ascent() + tight.top()),
                    QPoint(inkRight - 1, top + metrics.ascent() + tight.bottom()));
    return room.adjusted(-kInkTolerance, -kInkTolerance, kInkTolerance, kInkTolerance).contains(*needed);
}

QString Measured(const QString& text, const QRect& needed, const QRect& room)
{
    return QStringLiteral("\"%1\" needs %2 x %3 at (%4, %5) in a room of %6 x %7 at (%8, %9)")
        .arg(text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(needed.x())
        .arg(needed.y())
        .arg(room.width())
        .arg(room.height())
        .arg(room.x())
        .arg(room.y());
}

// Paints `top` with its visible children, as the screen would, and checks
// every text its widgets hold; with QUIZORB_LANGUAGE_SHOTS set, keeps the
// picture there for a person to look at.
void CheckOnShow(QWidget* top, LanguageFindings& findings)
{
    const QPixmap shot = top->grab();
    if (const QString folder = qEnvironmentVariable("QUIZORB_LANGUAGE_SHOTS"); !folder.isEmpty())
        shot.save(QDir(folder).filePath(findings.ShotName()));
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible()) continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (widget->isWindow()) findings.Shown(widget->windowTitle());
        if (!widget->toolTip().isEmpty()) findings.Shown(widget->toolTip());
        const auto check = [&](const QString& text, const QRect& room, int flags) {
            QRect needed;
            if (!InkFits(metrics, room, flags, text, &needed)) findings.Problem(Measured(text, needed, room));
        };
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            if (text.isEmpty()) continue;
            if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
                QTextDocument document;
                document.setHtml(text);
                findings.Shown(document.toPlainText());
                continue;
            }
            findings.Shown(text);
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // Its lines fill its height at most, and its longest word fits a line.
                int longestWord = 0;
                for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                    longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
                const int height = label->heightForWidth(label->width());
                if (height > label->height() || longestWord > room.width())
                    findings.Problem(Measured(text, QRect(0, 0, longestWord, height), room));
            } else {
                check(WithoutMnemonic(text), room, static_cast<int>(label->alignment()));
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = WithoutMnemonic(button->text());
            if (text.isEmpty()) continue;
            findings.Shown(text);
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (qobject_cast<QPushButton*>(button)) {
                check(text, button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                      Qt::AlignCenter);
            } else if (qobject_cast<QCheckBox*>(button)) {
                check(text, button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button),
                      Qt::AlignLeft | Qt::AlignVCenter);
            } else if (qobject_cast<QRadioButton*>(button)) {
                check(text, button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button),
                      Qt::AlignLeft | Qt::AlignVCenter);
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) findings.Shown(combo->itemText(i));
            if (combo->sizeHint().width() > combo->width())
                findings.Problem(QStringLiteral("a choice of \"%1\" needs %2 pixels, has %3")
                                     .arg(combo->currentText())
                                     .arg(combo->sizeHint().width())
                                     .arg(combo->width()));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty()) continue;
            findings.Shown(group->title());
            check(WithoutMnemonic(group->title()), group->rect().adjusted(8, 0, -8, 0),
                  Qt::AlignLeft | Qt::AlignTop);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!edit->placeholderText().isEmpty()) findings.Shown(edit->placeholderText());
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            findings.Shown(spin->prefix() + spin->suffix());
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                const QString text = list->item(i)->text();
                findings.Shown(text);
                if (!list->wordWrap() && list->textElideMode() != Qt::ElideNone) {
                    QRect room = list->visualItemRect(list->item(i)).adjusted(4, 0, -4, 0);
                    if (!list->item(i)->icon().isNull())
                        room.setLeft(room.left() + list->iconSize().width() + 4);
                    room.setWidth(std::min(room.width(), list->viewport()->width() - room.left()));
                    check(text, room, Qt::AlignLeft | Qt::AlignVCenter);
                }
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // Columns of no width keep a run's state, never shown.
            for (int c = 0; c < table->columnCount(); ++c) {
                if (table->isColumnHidden(c) || table->columnWidth(c) == 0) continue;
                QTableWidgetItem* header = table->horizontalHeaderItem(c);
                if (header && table->horizontalHeader()->isVisible()) findings.Shown(header->text());
                for (int r = 0; r < table->rowCount(); ++r) {
                    if (QTableWidgetItem* item = table->item(r, c)) findings.Shown(item->text());
                }
            }
        } else if (auto* chart = qobject_cast<QChartView*>(widget)) {
            QTextDocument title;
            title.setHtml(chart->chart()->title());
            findings.Shown(title.toPlainText());
            for (QAbstractAxis* axis : chart->chart()->axes()) findings.Shown(axis->titleText());
            // A chart cuts a text too long for its place short with "...".
            for (QGraphicsItem* item : chart->scene()->items()) {
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                    text && text->isVisible() && text->toPlainText().endsWith(QStringLiteral("...")))
                    findings.Problem(QStringLiteral("\"%1\" is cut short").arg(text->toPlainText()));
            }
        }
    }
}

// Shows each message box the program asks for, as the program would, and
// checks it before answering with its default button.
class CheckingMessageBoxes : public MessageBoxService {
public:
    explicit CheckingMessageBoxes(LanguageFindings& findings)
        : findings_(findings), previous_(InstalledMessageBoxService())
    {
        SetMessageBoxService(this);
    }
    ~CheckingMessageBoxes() override { SetMessageBoxService(previous_); }
    CheckingMessageBoxes(const CheckingMessageBoxes&) = delete;
    CheckingMessageBoxes& operator=(const CheckingMessageBoxes&) = delete;

    MessageResult Show(QWidget*, const MessageRequest& request) override
    {
        const std::unique_ptr<QMessageBox> made = MakeMessageBox(nullptr, request);
        QMessageBox& box = *made;
        box.show();
        CheckOnShow(&box, findings_);
        shown.push_back(request.text);
        return request.defaultButton;
    }

    QStringList shown;

private:
    LanguageFindings& findings_;
    MessageBoxService* previous_;
};

class EveryLanguage : public ::testing::Test {
protected:
    EveryLanguage()
    {
        service_ = std::make_unique<ProfileService>(folder_.Path());
        shell_ = std::make_unique<testing::ShellTestHarness>();
        // A child with a little history for the progress screen and report.
        ProfileDialog dialog(nullptr, *service_);
        dialog.NameField()->setText(QStringLiteral("Dara"));
        dialog.SetPicture(6);
        dialog.AddFromFields();
        dara_ = service_->Current();
        history::ProgressLog::Start(history::kModeDrill);
        history::ProgressLog::Item(history::ItemReport{u"7 × 8", u"54", u"56", history::ItemKind::Answer,
                                                       history::ItemResult::Wrong, 4, 0});
        history::ProgressLog::Item(history::ItemReport{u"3 × 4", u"12", u"12"});
        history::ProgressLog::End();
        // A mistake with decimals, which each language writes its own way.
        history::ProgressLog::Start(history::kModeExercise);
        history::ProgressLog::Item(history::ItemReport{
            u"2.5 + 1.25 = ", u"3.7", u"3.75", history::ItemKind::Answer, history::ItemResult::Wrong, 9, 0});
        history::ProgressLog::End();
        shell_->window->show();
    }
    ~EveryLanguage() override
    {
        shell_.reset();
        service_.reset();
        ApplyLanguage(QStringLiteral("en"));
    }

    void CheckMenuAndProfiles(LanguageFindings& findings, CheckingMessageBoxes&);
    void CheckProgress(LanguageFindings& findings, const QString& code);
    void CheckGames(LanguageFindings& findings);
    QStringList HelpTextsOnHover(LanguageFindings& findings, const std::function<QString()>& helpShown);
    void CheckMissionTexts(LanguageFindings& findings);
    void CheckPractice(LanguageFindings& findings);
    void CheckPrintedPages(LanguageFindings& findings);

    QTemporaryDir work_;
    history::testing::ScratchFolder folder_;
    std::unique_ptr<ProfileService> service_;
    std::unique_ptr<testing::ShellTestHarness> shell_;
    history::ProfileId dara_ = 0;
};

void EveryLanguage::CheckMenuAndProfiles(LanguageFindings& findings, CheckingMessageBoxes&)
{
    findings.At(QStringLiteral("menu"));
    CheckOnShow(shell_->window.get(), findings);

    findings.At(QStringLiteral("profile dialog"));
    ProfileDialog dialog(nullptr, *service_);
    dialog.show();
    dialog.Select(dara_);
    CheckOnShow(&dialog, findings);
    dialog.NameField()->setText(QStringLiteral("   "));
    dialog.AddFromFields();  // "Please type a name."
    CheckOnShow(&dialog, findings);
    dialog.Select(dara_);
    dialog.RemoveSelected();  // asks first; the default answer keeps her
    ASSERT_NE(service_->Store().FindProfile(dara_), nullptr);

    findings.At(QStringLiteral("messages"));
    ShowMessageBox(nullptr, QCoreApplication::translate("QuizorbApp", kScreenTooSmallText),
                   QCoreApplication::translate("QuizorbApp", "Warning"), MessageIcon::Warning);
    ShowMessageBox(nullptr, QCoreApplication::translate("QuizorbApp", kLibraryFailedText),
                   QStringLiteral("2"), MessageIcon::Information);
    for (std::u16string_view text :
         {std::u16string_view(kWinMessage), std::u16string_view(HintMessageText(HintMessage::NoHint)),
          std::u16string_view(HintMessageText(HintMessage::NoHints))}) {
        ShowMessageBox(nullptr, TranslatedText("Elimination", text),
                       QCoreApplication::translate("Elimination", "Message"), MessageIcon::Information);
    }
    ShowMessageBox(nullptr, QCoreApplication::translate("Print", "The worksheets could not be printed."),
                   PrintDialogCaption(), MessageIcon::Warning);
}

void EveryLanguage::CheckProgress(LanguageFindings& findings, const QString& code)
{
    findings.At(QStringLiteral("progress screen"));
    shell_->dialogs.Answer([this, &findings](QDialog& shown) {
        auto& profiles = dynamic_cast<ProfileDialog&>(shown);
        profiles.Select(dara_);
        CheckOnShow(&profiles, findings);
        profiles.findChild<QPushButton*>(QStringLiteral("progress"))->click();
    });
    QTest::mouseClick(shell_->Menu()->findChild<ProfileChip*>(), Qt::LeftButton);
    // Closing the dialog gives the child's own language back; this check
    // keeps speaking the one under test.
    Speak(code);
    ASSERT_TRUE(shell_->Menu()->Timers().IsRunning(kProgressIndex));
    shell_->Menu()->Timers().Fire(kProgressIndex);
    auto* screen = dynamic_cast<ProgressScreen*>(shell_->window->ScreenSlot(kProgressIndex));
    ASSERT_NE(screen, nullptr);
    CheckOnShow(shell_->window.get(), findings);
    shell_->Back();

    findings.At(QStringLiteral("report"));
    ProfileDialog dialog(nullptr, *service_);
    dialog.Select(dara_);
    ASSERT_TRUE(dialog.ExportPdfTo(work_.filePath(QStringLiteral("report.pdf"))));
}

void EveryLanguage::CheckGames(LanguageFindings& findings)
{
    struct Game {
        int index;
        const char* scene;
        int restartButton;
    };
    for (const Game& game : {Game{kCards24Index, "24-point game", CardGameScreen::kRestartButton},
                             Game{kEliminationIndex, "elimination game", EliminationScreen::kRestartButton},
                             Game{kMissionIndex, "mission game", MissionScreen::kRestartButton}}) {
        findings.At(QLatin1String(game.scene));
        ModeScreen* screen = shell_->Launch(game.index);
        ASSERT_NE(screen, nullptr) << game.scene;
        CheckOnShow(shell_->window.get(), findings);
        screen->Control(game.restartButton)->click();  // asks first
        if (auto* cards = dynamic_cast<CardGameScreen*>(screen)) {
            // The answers of the question on show, or that it has none.
            screen->Control(CardGameScreen::kAnswerButton)->click();
            CheckOnShow(shell_->window.get(), findings);
            // Every help text: before a deal, after one, and with a card
            // moved up so that the expression has one too.
            const auto click = [cards](QPoint at, Qt::MouseButton button) {
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent event(type, QPointF(at), cards->mapToGlobal(QPointF(at)), button,
                                      type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                                      Qt::NoModifier);
                    QApplication::sendEvent(cards, &event);
                }
            };
            const auto helpShown = [cards] { return cards->HelpTextShown(); };
            QStringList seen = HelpTextsOnHover(findings, helpShown);
            click(cards->Layout().DeckTopCard(cards->Table().CardsLeft()).center(), Qt::LeftButton);
            seen += HelpTextsOnHover(findings, helpShown);
            click(cards->Layout().Slot(0).center(), Qt::RightButton);
            seen += HelpTextsOnHover(findings, helpShown);
            for (int area = kHelpPanel; area <= kHelpResult; ++area)
                EXPECT_TRUE(seen.contains(HelpText(area))) << area;
        }
        if (auto* elimination = dynamic_cast<EliminationScreen*>(screen)) {
            const QStringList seen =
                HelpTextsOnHover(findings, [elimination] { return elimination->HelpTextShown(); });
            EXPECT_GE(seen.size(), 5);
        }
        shell_->Back();
    }
    CheckMissionTexts(findings);
}

// Moves the pointer over the open screen, a little at a time, and paints the
// screen with each help text it brings up; returns the texts seen.
QStringList EveryLanguage::HelpTextsOnHover(LanguageFindings& findings,
                                            const std::function<QString()>& helpShown)
{
    ModeScreen* screen = shell_->window->OpenScreen();
    QStringList seen;
    constexpr int kStep = 12;
    for (int y = kStep / 2; y < screen->height(); y += kStep) {
        for (int x = kStep / 2; x < screen->width(); x += kStep) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, y), screen->mapToGlobal(QPointF(x, y)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(screen, &move);
            const QString help = helpShown();
            if (help.isEmpty() || seen.contains(help)) continue;
            seen.push_back(help);
            (void)screen->grab();
        }
    }
    findings.Shown(seen.join(QLatin1Char(' ')));
    return seen;
}

void DrawAndWipe(QPainter& painter, const MissionRenderer& renderer, const char16_t* message)
{
    painter.fillRect(kMissionMessageArea, Qt::white);
    renderer.DrawMessage(painter, message);
}

// The mission game's messages, and its captions when a mission is complete,
// the last one too, and when the game is over.
void EveryLanguage::CheckMissionTexts(LanguageFindings& findings)
{
    findings.At(QStringLiteral("mission messages"));
    const MissionRenderer renderer;
    QImage image = renderer.NewImage();
    {
        QPainter painter(&image);
        for (const char16_t* message : mission_text::kAll) DrawAndWipe(painter, renderer, message);
    }
    MissionGame game = testing::GameOn(testing::SevensWith({}));
    game.ShakeFrame();  // the first mission complete
    ASSERT_GT(game.Animation().completeFrames, 0);
    renderer.Render(image, game);
    game.JumpToMission(kMissionCount - 1);
    game.ShakeFrame();  // the last one
    renderer.Render(image, game);
    game.NewGame();
    game.LoadBoard(testing::SevensWith({}));
    game.SetHealthPoints(1);
    game.SelectSquare(5, 12);
    game.SelectSquare(6, 12);
    game.Submit();
    ASSERT_TRUE(game.IsOver());
    game.Animation().gameOverDrop = 30;  // where the screen's drop ends
    renderer.Render(image, game);
}

void EveryLanguage::CheckPractice(LanguageFindings& findings)
{
    struct Practice {
        int index;
        const char* scene;
        int settingsTimer;
        PracticeButtonIds buttons;
    };
    for (const Practice& practice :
         {Practice{kDrillIndex, "column drill", DrillScreen::kSettingsTimer, DrillScreen::kButtonIds},
          Practice{kExerciseIndex, "exercise", ExerciseScreen::kSettingsTimer, ExerciseScreen::kButtonIds}}) {
        findings.At(QLatin1String(practice.scene));
        auto* screen = dynamic_cast<PracticeScreen*>(shell_->Launch(practice.index));
        ASSERT_NE(screen, nullptr) << practice.scene;
        // Its settings open by themselves; OK starts a run.
        shell_->dialogs.Answer([&findings](QDialog& settings) {
            CheckOnShow(&settings, findings);
            if (auto* drill = dynamic_cast<DrillSettingsDialog*>(&settings))
                drill->Button(DrillSettingsDialog::kOk)->click();
            if (auto* exercise = dynamic_cast<ExerciseSettingsDialog*>(&settings))
                exercise->Button(ExerciseSettingsDialog::kOk)->click();
        });
        screen->Timers().Fire(practice.settingsTimer);
        CheckOnShow(shell_->window.get(), findings);
        // The answer shown, then checked: a message says it cannot count.
        screen->Control(practice.buttons.showAnswer)->click();
        if (auto* exercise = dynamic_cast<ExerciseScreen*>(screen)) {
            exercise->AnswerBox()->setFocus();
            QTest::keyClicks(exercise->AnswerBox(), QStringLiteral("1"));
        }
        screen->Control(practice.buttons.check)->click();
        CheckOnShow(shell_->window.get(), findings);
        shell_->Back();
    }
}

void EveryLanguage::CheckPrintedPages(LanguageFindings& findings)
{
    for (PrintMode mode : {PrintMode::Cards, PrintMode::Drill, PrintMode::Exercise}) {
        findings.At(QStringLiteral("printed sheets %1").arg(static_cast<int>(mode)));
        std::string problem;
        const auto content = MakePrintSet(mode, 7, 0, "", problem);
        ASSERT_NE(content, nullptr) << problem;
        ASSERT_TRUE(WriteSheetsPdf(work_.filePath(QStringLiteral("sheets.pdf")), *content));
    }
}

TEST_F(EveryLanguage, EveryTextFitsItsBoxAndIsTranslated)
{
    QStringList codes;
    for (const Language& language : Languages()) codes.push_back(QLatin1String(language.code));
    codes.push_back(kMadeUpLanguage);
    QStringList problems;
    for (const QString& code : codes) {
        Speak(code);
        LanguageFindings findings(code);
        findings.untranslated = {QStringLiteral("Dara"), QStringLiteral("Quizorb")};
        for (const Language& language : Languages())
            findings.untranslated.push_back(QString::fromUtf8(language.nativeName));
        CheckingMessageBoxes boxes(findings);
        CheckMenuAndProfiles(findings, boxes);
        CheckGames(findings);
        CheckPractice(findings);
        CheckPrintedPages(findings);
        CheckProgress(findings, code);
        // A removal, the start-up's two, the elimination game's three,
        // printing's, the restart question of the two games already under
        // way, and the drill's and the exercise's refusals of an answer
        // already shown.
        EXPECT_EQ(boxes.shown.size(), 11)
            << code.toStdString() << ": " << boxes.shown.join(QStringLiteral(" | ")).toStdString();
        problems += findings.problems;
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace quizorb
