#include "progress/ProgressScreen.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include "assets/ArtIds.h"
#include "controls/SkinButton.h"
#include "profiles/ProfileService.h"
#include "progress/ProgressLayout.h"
#include "progress/ProgressView.h"

namespace quizorb {

namespace layout = progress_layout;

void ProgressScreen::InitScreen()
{
    QString child = QCoreApplication::translate("Profiles", "Guest");
    int picture = 0;
    std::optional<history::ProgressData> progress = history::ProgressData{};
    if (ProfileService* service = ProfileService::Instance()) {
        const history::Profile& profile = service->ProgressProfile();
        child = ProfileService::DisplayName(profile);
        picture = profile.picture;
        progress = service->LoadProgress(profile.id);
    }
    view_ = new ProgressView(this, child, picture, progress.value_or(history::ProgressData{}));
    if (!progress) view_->SetSummary(tr("The progress history cannot be read now."));
    view_->setGeometry(rect());

    AddSkinButton(Transition().backButton, layout::kBackX, layout::kBackY, layout::kBackWidth,
                  layout::kBackHeight)
        ->ApplySkin(kArtPracticeBackNormal, kArtPracticeBackPressed, kArtPracticeBackHover, 0,
                    kArtScreenButtonMask);
}

void ProgressScreen::resizeEvent(QResizeEvent* event)
{
    // The screen follows the main window between its two layouts.
    if (view_ != nullptr) view_->setGeometry(QRect(QPoint(0, 0), event->size()));
    ModeScreen::resizeEvent(event);
}

}  // namespace quizorb
