/*
 * Builds the progress screen when it is initialised. It creates a ProgressView covering the whole
 * screen with the child's name, picture and history, the skinned back button, and two review
 * buttons that start a review run through the host. The profile and its data come from
 * ProfileService when there is one; otherwise the screen shows a guest with empty progress.
 * resizeEvent keeps the view the same size as the screen.
 */
#include "progress/ProgressScreen.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>

#include "assets/ArtIds.h"
#include "assets/ProgramResources.h"
#include "controls/KeyboardFocus.h"
#include "controls/SkinButton.h"
#include "platform/FittedText.h"
#include "profiles/ProfileService.h"
#include "progress/ProgressLayout.h"
#include "progress/ProgressView.h"
#include "screens/ScreenHost.h"

namespace quizorb {

namespace layout = progress_layout;

// The corner radius of the review buttons (their style sheet's border-radius).
constexpr double kReviewButtonRadius = 17;

void ProgressScreen::InitScreen()
{
    QString child = QCoreApplication::translate("Profiles", "Guest");
    int picture = 0;
    // Progress starts as empty data rather than no value, so that without a service the screen
    // shows an empty history instead of the read-error message.
    std::optional<history::ProgressData> progress = history::ProgressData{};
    if (ProfileService* service = ProfileService::Instance()) {
        const history::Profile& profile = service->ProgressProfile();
        child = ProfileService::DisplayName(profile);
        picture = profile.picture;
        progress = service->LoadProgress(profile.id);
    }
    // When loading gave no value, the view still gets empty data, and the message below says that
    // the history could not be read.
    view_ = new ProgressView(this, child, picture, progress.value_or(history::ProgressData{}));
    if (!progress) view_->SetSummary(tr("The progress history cannot be read now."));
    view_->setGeometry(rect());

    AddSkinButton(Transition().backButton, layout::kBackX, layout::kBackY, layout::kBackWidth,
                  layout::kBackHeight)
        ->ApplySkin(kArtPracticeBackNormal, kArtPracticeBackPressed, kArtPracticeBackHover, 0,
                    kArtScreenButtonMask);

    // The child's review runs: their due mistakes, and the times facts they
    // know least well.
    int due = 0;
    if (ProfileService* service = ProfileService::Instance())
        due = service->DueReviewCount(service->ProgressProfile().id);
    // The style sheet's 17 px border-radius must stay equal to kReviewButtonRadius, so that the
    // focus ring's rounded shape matches the drawn button.
    const auto reviewButton = [this](const char* name, const QString& text, QRect place, ReviewKind kind) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(place);
        button->setCursor(ProgramCursor(kCursorPoint));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(15);
        button->setFont(font);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: #fffbea; color: #262f5a; border: 3px solid #262f5a;"
                           " border-radius: 17px; padding: 0; }"
                           "QPushButton:hover { background: #fff3b8; }"
                           "QPushButton:pressed { background: #f0e0a0; }"
                           "QPushButton:disabled { color: #9aa0b8; border-color: #9aa0b8; }"));
        FitControlText(button, place.left());
        // The keyboard's focus ring follows the rounded button.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(button->rect()), kReviewButtonRadius, kReviewButtonRadius);
        ShowFocusRingAround(button, shape);
        // `kind` is captured by value, so each button starts its own kind of review.
        connect(button, &QAbstractButton::clicked, this, [this, kind] { Host()->StartReview(kind); });
        return button;
    };
    // A run takes at most kReviewRunSize of the due items: the button says
    // how many this run has when more are due.
    const QString mistakes = due > history::kReviewRunSize
                                 ? tr("Practise my mistakes (%1 of %2)").arg(history::kReviewRunSize).arg(due)
                                 : tr("Practise my mistakes (%1)").arg(due);
    reviewButton("practiseMistakes", mistakes, layout::kMistakesButton, ReviewKind::Mistakes)
        ->setEnabled(due > 0);
    reviewButton("practiseFacts", tr("Practise times facts"), layout::kFactsButton, ReviewKind::TimesFacts);
    // The tab order is set after every control on the screen has been created.
    SetReadingTabOrder(this);
}

void ProgressScreen::resizeEvent(QResizeEvent* event)
{
    // The screen follows the main window between its two layouts.
    if (view_ != nullptr) view_->setGeometry(QRect(QPoint(0, 0), event->size()));
    // The view is resized first, and then the base screen handles the same event.
    ModeScreen::resizeEvent(event);
}

}  // namespace quizorb
