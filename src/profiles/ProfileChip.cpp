#include "profiles/ProfileChip.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "app/ShellLayout.h"
#include "assets/Art.h"
#include "assets/ProgramResources.h"
#include "controls/KeyboardFocus.h"
#include "platform/FittedText.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "profiles/ClassDialog.h"
#include "profiles/ProfileDialog.h"
#include "profiles/ProfilePictures.h"
#include "profiles/ProfileService.h"

namespace quizorb {

namespace {

const QColor kInk(0x26, 0x2f, 0x5a);
const QColor kCream(0xff, 0xf8, 0xe6);
const QColor kHoverCream(0xff, 0xef, 0xb8);
const QColor kGlow(0xff, 0xc8, 0x1e);
const QColor kOfflineSlate(0x6b, 0x74, 0x96);
// How often a chip of a machine in a school looks whether records wait.
constexpr int kOfflineLookMs = 5'000;
// When a teacher's view opens the classes by itself, after the menu shows.
constexpr int kTeacherViewOpensAfterMs = 300;

constexpr int kPictureSize = 40;
constexpr int kPad = 6;

// The chip is read as a button that opens the profile dialog: its name
// comes from the chip (SpokenName), a screen reader's "press" clicks it.
class ChipAccessible : public QAccessibleWidget {
public:
    explicit ChipAccessible(ProfileChip* chip) : QAccessibleWidget(chip, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
    }
    void doAction(const QString& action) override
    {
        auto* chip = static_cast<ProfileChip*>(widget());
        if (action == QAccessibleActionInterface::pressAction() && chip->isEnabled() && chip->onClick) {
            chip->onClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* ChipAccessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("quizorb::ProfileChip")) return nullptr;
    auto* chip = qobject_cast<ProfileChip*>(object);
    return chip != nullptr ? new ChipAccessible(chip) : nullptr;
}

}  // namespace

ProfileChip::ProfileChip(QWidget* menu, ProfileService& service) : QWidget(menu), service_(service)
{
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(ChipAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    setObjectName(QStringLiteral("profileChip"));
    setGeometry(kContentWidth - kWidth - kRightMargin, kTop, kWidth, kHeight);
    setCursor(ProgramCursor(kCursorPoint));
    setToolTip(tr("Choose who is playing"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Tab reaches the chip and Space opens it; the focus ring follows its body.
    setFocusPolicy(Qt::TabFocus);
    ShowFocusRingAround(this, BodyShape());
    connect(&service_, &ProfileService::ProfileChanged, this, &ProfileChip::CountDueReviews);
    UpdateSpokenName();
    if (service_.InSchool()) {
        auto lookOffline = [this] {
            if (service_.Offline() == offline_) return;
            offline_ = !offline_;
            update();
        };
        auto* offlineLook = new QTimer(this);
        connect(offlineLook, &QTimer::timeout, this, lookOffline);
        offlineLook->start(kOfflineLookMs);
        connect(&service_, &ProfileService::SchoolChanged, this, lookOffline);
    }
}

QString ProfileChip::Name() const
{
    if (service_.IsTeacher()) return tr("My classes");
    return ProfileService::DisplayName(service_.CurrentProfile());
}

int ProfileChip::Picture() const
{
    return service_.CurrentProfile().picture;
}

void ProfileChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = BodyShape();
    // A soft drop and the cream body with an ink edge; hover glows yellow.
    p.fillPath(shape.translated(0, 2), QColor(0x10, 0x18, 0x40, 60));
    if (hover_) p.strokePath(shape, QPen(kGlow, 5));
    p.fillPath(shape, hover_ ? kHoverCream : kCream);
    p.strokePath(shape, QPen(kInk, 2.5));

    const QRect picture(kPad, (height() - kPictureSize) / 2 - 1, kPictureSize, kPictureSize);
    const QImage image = ProfilePicture(Picture());
    if (!image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(picture, image);
    }

    const QRect text(picture.right() + 8, 5, width() - picture.right() - 8 - 16, height() - 12);
    QFont nameFont(QStringLiteral("DejaVu Sans"));
    nameFont.setPixelSize(17);
    nameFont.setBold(true);
    p.setFont(nameFont);
    p.setPen(kInk);
    const QString name = QFontMetrics(nameFont).elidedText(Name(), Qt::ElideRight, text.width());
    p.drawText(text.adjusted(0, 0, 0, -14), Qt::AlignLeft | Qt::AlignVCenter, name);
    QFont hintFont(QStringLiteral("DejaVu Sans"));
    hintFont.setPixelSize(11);
    p.setFont(hintFont);
    p.setPen(QColor(0x5a, 0x63, 0x8c));
    // Under the name: the reviews due today, else what the chip is for.
    QRect hint = text.adjusted(0, 22, 0, 0);
    if (offline_) {
        // Records have waited a while for the school's server: a small
        // slate pill at the end of the second line.
        QFont markFont(QStringLiteral("DejaVu Sans"));
        markFont.setPixelSize(10);
        markFont.setBold(true);
        const QString mark = tr("offline");
        const int markWidth = QFontMetrics(markFont).horizontalAdvance(mark) + 12;
        const QRectF pill(hint.right() - markWidth + 6, hint.center().y() - 7, markWidth, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(kOfflineSlate);
        p.drawRoundedRect(pill, 7, 7);
        p.setFont(markFont);
        p.setPen(Qt::white);
        p.drawText(pill, Qt::AlignCenter, mark);
        p.setFont(hintFont);
        p.setPen(QColor(0x5a, 0x63, 0x8c));
        hint.setRight(static_cast<int>(pill.left()) - 4);
    }
    DrawFittedText(p, hint, Qt::AlignLeft | Qt::AlignVCenter, Hint());
}

QString ProfileChip::Hint() const
{
    return service_.IsTeacher() ? tr("Teacher's view")
           : dueReviews_ == 0   ? tr("Who is playing?")
                                : tr("%n reviews due today", nullptr, dueReviews_);
}

QString ProfileChip::SpokenName() const
{
    // Read as one sentence: "Guest, who is playing?".
    if (!service_.IsTeacher() && dueReviews_ == 0)
        return tr("%1, who is playing?", "the chip read aloud: the child playing").arg(Name());
    return tr("%1, %2", "the chip read aloud: the name, then the line under it").arg(Name(), Hint());
}

void ProfileChip::UpdateSpokenName()
{
    const QString spoken = SpokenName();
    if (accessibleName() != spoken) setAccessibleName(spoken);
}

QPainterPath ProfileChip::BodyShape() const
{
    const QRectF body = QRectF(rect()).adjusted(2, 2, -2, -3);
    QPainterPath shape;
    shape.addRoundedRect(body, body.height() / 2, body.height() / 2);
    return shape;
}

void ProfileChip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        spacePressed_ = true;
        event->accept();
        return;
    }
    event->ignore();
}

// Space opens the dialog when it is let go, as it presses a button.
void ProfileChip::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && spacePressed_) {
        spacePressed_ = false;
        event->accept();
        if (onClick) onClick();
        return;
    }
    event->ignore();
}

void ProfileChip::focusOutEvent(QFocusEvent* event)
{
    spacePressed_ = false;
    QWidget::focusOutEvent(event);
}

void ProfileChip::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

void ProfileChip::enterEvent(QEnterEvent*)
{
    hover_ = true;
    update();
}

void ProfileChip::changeEvent(QEvent* event)
{
    // The tool tip and the hint under the name follow the language.
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(tr("Choose who is playing"));
        UpdateSpokenName();
        update();
    }
    QWidget::changeEvent(event);
}

void ProfileChip::leaveEvent(QEvent*)
{
    hover_ = false;
    update();
}

void ProfileChip::CountDueReviews()
{
    dueReviews_ = service_.DueReviewCount(service_.Current());
    UpdateSpokenName();
    update();
}

void ProfileChip::showEvent(QShowEvent*)
{
    // The menu shows again after each game or run: the count may have changed.
    CountDueReviews();
    offline_ = service_.Offline();
    // A damaged history file was put aside, or the school's server cannot
    // be used: say so once, after the menu shows.
    const QString notice = service_.TakeNotice();
    if (notice.isEmpty()) return;
    QTimer::singleShot(0, this, [this, notice] {
        ShowMessageBox(window(), notice, tr("Progress history"), MessageIcon::Information);
    });
}

void AttachProfileChip(QWidget* menu, std::function<void()> showProgress)
{
    ProfileService* service = ProfileService::Instance();
    if (service == nullptr) return;
    auto* chip = new ProfileChip(menu, *service);
    if (service->IsTeacher()) {
        // A teacher's view: the chip opens the classes, and does so once by
        // itself when the menu first shows.
        chip->onClick = [chip, service, showProgress] {
            ClassDialog dialog(chip->window(), *service);
            ShowModalDialog(dialog);
            if (dialog.ProgressRequested() && showProgress) showProgress();
        };
        QTimer::singleShot(kTeacherViewOpensAfterMs, chip, [chip] {
            if (chip->isVisible()) chip->onClick();
        });
        chip->show();
        return;
    }
    chip->onClick = [chip, service, showProgress = std::move(showProgress)] {
        ProfileDialog dialog(chip->window(), *service);
        ShowModalDialog(dialog);
        // The child playing now may see another language: it applies as the
        // menu shows again.
        ApplyLanguage(service->CurrentLanguage());
        if (dialog.ProgressRequested() && showProgress) showProgress();
    };
    chip->show();
}

}  // namespace quizorb
