/*
 * Lets a child choose who is playing and look after a profile: a list on the left, then fields for
 * the selected child's name, picture, language and play settings, and buttons to choose, add,
 * save, remove, open progress or export. The selection is kept in two members: selected_ holds a
 * profile id, or 0 for a class child not yet on this laptop, and selectedChild_ holds the school's
 * id and name, which are empty outside a school. Refill rebuilds the list from the service and
 * reads both back, then ShowSelected decides what the fields show and which of them may be used.
 * Edits go to the service or its store and report back through Say, and "Progress…" closes the
 * dialog with ProgressRequested set.
 */
#include "profiles/ProfileDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "assets/Sound.h"
#include "history/HistoryCsv.h"
#include "history/ProfileRules.h"
#include "history/SqliteDb.h"
#include "platform/ContentScale.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/ScaledDialog.h"
#include "profiles/DialogStyle.h"
#include "profiles/ProfilePictures.h"
#include "profiles/ProfileService.h"

namespace quizorb {

namespace {

// Sizes in logical pixels: the list's row icons and the square picture buttons in the chooser.
constexpr int kListPicture = 36;
constexpr int kChooserPicture = 44;

// Returns a null pixmap when the picture cannot be loaded. The image is scaled to size times the
// content scale in device pixels and tagged with that ratio, so it still lays out at size: for
// size 36 and a scale of 1.5, lround(54.0) gives a 54-pixel pixmap that takes 36 logical pixels.
QPixmap PicturePixmap(int index, int size)
{
    const QImage image = ProfilePicture(index);
    if (image.isNull()) return {};
    // At the screen's resolution when the dialog is shown scaled.
    const double factor = ContentScale();
    const int pixels = static_cast<int>(std::lround(size * factor));
    QPixmap pixmap =
        QPixmap::fromImage(image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

// The same picture whether the item is chosen or not (no tint).
QIcon PictureIcon(int index, int size)
{
    const QPixmap pixmap = PicturePixmap(index, size);
    QIcon icon;
    // Giving the Selected mode its own copy keeps the icon from generating a separate pixmap for
    // the highlighted row.
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

}  // namespace

namespace {

// Where a list row keeps the class's child's id and name (on a laptop in a
// school).
constexpr int kSchoolChildRole = Qt::UserRole + 1;
// Qt::UserRole itself holds the profile id, which is 0 for a class child who has no profile here.
// Rows added outside a school leave these two roles unset, so reading them gives empty strings and
// an empty selectedChild_.
constexpr int kSchoolNameRole = Qt::UserRole + 2;

}  // namespace

// selected_ starts at the child playing, so the first Refill highlights that row. Every widget is
// made and connected before Refill runs at the end, because Refill and ShowSelected touch the
// list, the fields and the buttons.
ProfileDialog::ProfileDialog(QWidget* parent, ProfileService& service)
    : QDialog(parent), service_(service), selected_(service.Current())
{
    setObjectName(QStringLiteral("profileDialog"));
    setWindowTitle(tr("Who is playing?"));
    setStyleSheet(HouseDialogStyle());

    auto* title = new QLabel(tr("Who is playing?"), this);
    title->setObjectName(QStringLiteral("title"));
    // On a laptop in a school, the list is the class's.
    classLine_ = new QLabel(this);
    classLine_->setObjectName(QStringLiteral("classLine"));
    classLine_->setWordWrap(true);
    classLine_->setVisible(service_.InSchool());
    // The class line shows only on a school laptop. SchoolChanged rebuilds the list, so a class
    // list fetched while the dialog is open appears without reopening it.
    connect(&service_, &ProfileService::SchoolChanged, this, [this] { Refill(); });

    list_ = new QListWidget(this);
    list_->setIconSize(QSize(kListPicture, kListPicture));
    list_->setMinimumWidth(220);
    // Refill blocks this list's signals, so this handler runs only for the user's own moves and
    // for SelectSchoolChild. A row of -1 means the list has no current row, and it is ignored.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) return;
        selected_ = list_->item(row)->data(Qt::UserRole).toLongLong();
        selectedChild_ = {ToU16(list_->item(row)->data(kSchoolChildRole).toString()),
                          ToU16(list_->item(row)->data(kSchoolNameRole).toString())};
        ShowSelected();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { ChooseSelected(); });

    auto* nameLabel = new QLabel(tr("Name"), this);
    name_ = new QLineEdit(this);
    name_->setPlaceholderText(tr("A name, up to 20 letters"));

    // The language each child sees, saved as soon as it is chosen; the
    // first choice follows the computer's.
    auto* languageLabel = new QLabel(tr("Language"), this);
    language_ = new QComboBox(this);
    // ShowSelected finds a profile's code with findData. A code not in the list makes findData
    // give -1, which also lands on this first item.
    language_->addItem(tr("Like the computer"), QString());
    for (const Language& language : Languages())
        language_->addItem(QString::fromUtf8(language.nativeName), QLatin1String(language.code));
    // Any index change saves, so code that sets the index only to show a profile must block this
    // box's signals, as ShowSelected does.
    connect(language_, &QComboBox::currentIndexChanged, this, [this] { SaveLanguage(); });

    // Sound, volume and clock of the selected child, saved as they change.
    sound_ = new QCheckBox(tr("Sound"), this);
    connect(sound_, &QCheckBox::toggled, this, [this] { SavePlaySettings(); });
    volume_ = new QSlider(Qt::Horizontal, this);
    // The range runs from 0 to history::kFullVolume; arrow keys move by 10, and Page Up and Page
    // Down move by 25.
    volume_->setRange(0, history::kFullVolume);
    volume_->setSingleStep(10);
    volume_->setPageStep(25);
    // A drag saves once, when the slider is let go; keys save at once.
    volume_->setTracking(false);
    auto* volumeLabel = new QLabel(tr("Volume"), this);
    volumeLabel->setBuddy(volume_);
    // With tracking off, valueChanged fires once when a drag ends and at each key step, so the
    // store is not written at every step of a drag.
    connect(volume_, &QSlider::valueChanged, this, [this] { SavePlaySettings(); });
    relaxedClock_ = new QCheckBox(tr("Relaxed clock: no clocks on screen"), this);
    connect(relaxedClock_, &QCheckBox::toggled, this, [this] { SavePlaySettings(); });
    // The key M may turn the sound off while the dialog is open.
    connect(&service_, &ProfileService::PlaySettingsChanged, this, [this] { ShowPlaySettings(); });

    auto* pictureLabel = new QLabel(tr("Picture"), this);
    auto* pictureGrid = new QGridLayout;
    pictures_ = new QButtonGroup(this);
    pictures_->setExclusive(true);
    // Each button's id in the group is its picture index, which Picture and SetPicture rely on.
    // The buttons sit five to a row, so picture 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
    for (int i = 0; i < kProfilePictureCount; ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setIcon(PictureIcon(i, kChooserPicture));
        button->setIconSize(QSize(kChooserPicture, kChooserPicture));
        button->setFixedSize(kChooserPicture + 10, kChooserPicture + 10);
        pictures_->addButton(button, i);
        pictureGrid->addWidget(button, i / 5, i % 5);
    }

    choose_ = new QPushButton(tr("Play as this child"), this);
    // The object names "play", "remove" and "title" pick out the house style sheet's own rules for
    // these widgets.
    choose_->setObjectName(QStringLiteral("play"));
    auto* add = add_ = new QPushButton(tr("Add a new child"), this);
    // A school's children come from the school.
    add->setVisible(!service_.InSchool());
    save_ = new QPushButton(tr("Save name and picture"), this);
    remove_ = new QPushButton(tr("Remove…"), this);
    remove_->setObjectName(QStringLiteral("remove"));
    auto* progress = progress_ = new QPushButton(tr("Progress…"), this);
    progress->setObjectName(QStringLiteral("progress"));
    auto* pdf = pdf_ = new QPushButton(tr("Report as PDF…"), this);
    auto* csv = csv_ = new QPushButton(tr("History as CSV…"), this);
    auto* close = new QPushButton(tr("Close"), this);
    connect(choose_, &QPushButton::clicked, this, [this] { ChooseSelected(); });
    connect(add, &QPushButton::clicked, this, [this] { AddFromFields(); });
    connect(save_, &QPushButton::clicked, this, [this] { SaveFields(); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(csv, &QPushButton::clicked, this, [this] { SaveCsv(); });
    connect(pdf, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(progress, &QPushButton::clicked, this, [this] { ShowProgress(); });
    // Close only accepts. A typed name or a clicked picture that was not saved with the save
    // button is dropped, whereas the language and play settings were saved as they changed.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    // The minimum height keeps the fields from shifting when a message first appears.
    message_->setMinimumHeight(40);

    auto* fields = new QVBoxLayout;
    fields->addWidget(nameLabel);
    fields->addWidget(name_);
    fields->addSpacing(6);
    fields->addWidget(pictureLabel);
    fields->addLayout(pictureGrid);
    fields->addSpacing(6);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(language_, 1);
    fields->addLayout(languageRow);
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(sound_);
    soundRow->addSpacing(12);
    soundRow->addWidget(volumeLabel);
    soundRow->addWidget(volume_, 1);
    fields->addLayout(soundRow);
    fields->addWidget(relaxedClock_);
    fields->addSpacing(6);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(add);
    editRow->addWidget(save_);
    fields->addLayout(editRow);
    fields->addWidget(message_);
    fields->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addWidget(list_);
    columns->addLayout(fields, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(choose_);
    bottom->addWidget(remove_);
    bottom->addStretch(1);
    bottom->addWidget(progress);
    bottom->addWidget(pdf);
    bottom->addWidget(csv);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->addWidget(title);
    layout->addWidget(classLine_);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
    resize(760, 440);

    Refill();
}

void ProfileDialog::Refill()
{
    // Signals stay blocked for the whole rebuild: clear and setCurrentRow would otherwise run the
    // currentRowChanged handler halfway through, so the selection is read back by hand at the end.
    const QSignalBlocker blocker(list_);
    list_->clear();
    // row defaults to 0, so a selection that is no longer listed falls back to the first row.
    int row = 0;
    auto addProfile = [&](const history::Profile& profile) {
        QString text = ProfileService::DisplayName(profile);
        if (profile.id == service_.Current()) text += QStringLiteral("  \u2605 ") + tr("playing");
        auto* item = new QListWidgetItem(PictureIcon(profile.picture, kListPicture), text, list_);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(profile.id));
        // row records where the selected profile lands as it is added; the star marks the child
        // playing, who may differ from the one selected.
        if (profile.id == selected_) row = list_->count() - 1;
        return item;
    };
    // Outside a school every stored profile is listed. In a school only the store's first profile
    // and the class's children are listed, so a stored profile not linked to a child of the class
    // is not shown.
    if (!service_.InSchool()) {
        for (const history::Profile& profile : service_.Store().Profiles()) addProfile(profile);
    } else {
        // Guest, then the class's children: those who played here with
        // their own picture, the others as the school lists them.
        addProfile(service_.Store().Profiles().front());
        const auto children = service_.ClassList();
        for (const history::HistoryStore::SchoolChild& child : children) {
            QListWidgetItem* item = nullptr;
            const auto& profiles = service_.Store().Profiles();
            // A class child is linked to a local profile through that profile's schoolChild field.
            // A linked child shows with the profile's id, picture and name; an unlinked one shows
            // with picture 0, the school's name and id 0.
            const auto linked = std::ranges::find(profiles, child.id, &history::Profile::schoolChild);
            if (linked != profiles.end()) {
                item = addProfile(*linked);
            } else {
                item = new QListWidgetItem(PictureIcon(0, kListPicture), ToQString(child.name), list_);
                item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(0));
                // All unlinked rows carry id 0, so such a row is found again only by its school
                // id, and only while selected_ is 0.
                if (selected_ == 0 && selectedChild_.id == child.id) row = list_->count() - 1;
            }
            item->setData(kSchoolChildRole, ToQString(child.id));
            item->setData(kSchoolNameRole, ToQString(child.name));
        }
        const QString className = QString::fromStdString(service_.School()->className);
        classLine_->setText(
            children.empty()
                ? tr("Class %1. The class list comes from the school's server and shows here "
                     "once this laptop has been online.")
                      .arg(className)
                : tr("Class %1. Find your name in the list and choose “Play as this child”.").arg(className));
    }
    // setCurrentRow fires nothing while signals are blocked, so the selection and the fields are
    // set here from the chosen row. That row is the first one when selected_ was not found.
    list_->setCurrentRow(row);
    selected_ = list_->item(row)->data(Qt::UserRole).toLongLong();
    selectedChild_ = {ToU16(list_->item(row)->data(kSchoolChildRole).toString()),
                      ToU16(list_->item(row)->data(kSchoolNameRole).toString())};
    ShowSelected();
}

void ProfileDialog::SelectSchoolChild(std::u16string_view childId)
{
    // Rows are compared by their school-id role. setCurrentRow is not blocked here, so the row
    // handler updates the selection and the fields. When no row matches, the selection stays as it
    // was; when several match, the last one wins.
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(kSchoolChildRole).toString() == ToQString(childId))
            list_->setCurrentRow(row);
    }
}

bool ProfileDialog::MayShowProgress() const
{
    // An id of 0 is a class child with no profile on this laptop, who has no history to show.
    if (selected_ == 0) return false;
    // Outside a school any profile may be shown. In a school only Guest and the child playing may
    // be shown, so a classmate who once played on this laptop cannot be viewed during another
    // child's turn.
    return !service_.InSchool() || selected_ == service_.Current() || selected_ == history::kGuestProfileId;
}

void ProfileDialog::ShowSelected()
{
    // Progress, PDF and CSV follow MayShowProgress for every selection, before the early returns
    // below.
    for (QPushButton* button : {progress_, pdf_, csv_}) button->setEnabled(MayShowProgress());
    const history::Profile* profile = service_.Store().FindProfile(selected_);
    // notHereYet means a class child with no local profile: only the school's name and picture 0
    // are shown, and choosing is always offered.
    const bool notHereYet = profile == nullptr && !selectedChild_.id.empty();
    // A class's child who never played on this laptop: only "Play as this
    // child" until then.
    for (QWidget* field :
         std::initializer_list<QWidget*>{language_, sound_, volume_, relaxedClock_, save_, remove_})
        field->setEnabled(!notHereYet);
    for (QAbstractButton* button : pictures_->buttons()) button->setEnabled(!notHereYet);
    // A school child's name is read-only whether or not the child has played here.
    name_->setReadOnly(!selectedChild_.id.empty());
    if (notHereYet) {
        name_->setText(ToQString(selectedChild_.name));
        SetPicture(0);
        choose_->setEnabled(true);
        return;
    }
    // A selection with neither a profile nor a school id leaves the fields as they were.
    if (profile == nullptr) return;
    const bool guest = selected_ == history::kGuestProfileId;
    // Guest keeps its name: the field is free for a new child's.
    name_->setText(guest ? QString() : ToQString(profile->name));
    SetPicture(profile->picture);
    {
        const QSignalBlocker blocker(language_);
        // The box is blocked so that showing a profile's language does not save it back. A code
        // that findData cannot find gives -1, which max turns into the first item.
        language_->setCurrentIndex(std::max(0, language_->findData(ToQString(profile->language))));
    }
    ShowPlaySettings();
    save_->setEnabled(!guest);
    // A class's child keeps the name the school gave.
    save_->setText(selectedChild_.id.empty() ? tr("Save name and picture") : tr("Save picture"));
    remove_->setEnabled(!guest);
    // Choosing is offered for every child except the one already playing.
    choose_->setEnabled(selected_ != service_.Current());
}

void ProfileDialog::SaveLanguage()
{
    const QString code = language_->currentData().toString();
    // The language goes straight to the store for selected_, not through the service. A refusal is
    // shown in red instead of the success line.
    if (const auto error = service_.Store().SetProfileLanguage(selected_, ToU16(code))) {
        Say(ProfileService::ShownMessage(*error), true);
        return;
    }
    Say(tr("Saved. The new language shows when you close this window."), false);
}

void ProfileDialog::ShowPlaySettings()
{
    // A selection with no profile, such as a class child not yet here, leaves the controls
    // unchanged.
    const history::Profile* profile = service_.Store().FindProfile(selected_);
    if (profile == nullptr) return;
    // All three controls are blocked, because setting them would otherwise call SavePlaySettings
    // and write back the values just read.
    const QSignalBlocker soundBlocker(sound_);
    const QSignalBlocker volumeBlocker(volume_);
    const QSignalBlocker clockBlocker(relaxedClock_);
    sound_->setChecked(profile->play.soundOn);
    volume_->setValue(profile->play.volume);
    volume_->setEnabled(profile->play.soundOn);
    relaxedClock_->setChecked(profile->play.relaxedClock);
}

void ProfileDialog::SavePlaySettings()
{
    // The three controls are read together, so changing one of them saves the whole set, with the
    // other two as they show now.
    const history::PlaySettings play{sound_->isChecked(), volume_->value(), relaxedClock_->isChecked()};
    // Volume is greyed out as soon as the sound is turned off, before the save; a refused save
    // leaves the controls as the user set them.
    volume_->setEnabled(play.soundOn);
    if (const auto error = service_.SetPlaySettings(selected_, play)) {
        Say(ProfileService::ShownMessage(*error), true);
        return;
    }
    // The child playing hears the new volume at once.
    if (selected_ == service_.Current()) PlayWav(QStringLiteral(".\\wav\\select.wav"));
}

void ProfileDialog::Select(history::ProfileId id)
{
    selected_ = id;
    // Refill highlights id if it is listed; otherwise the first row is selected.
    Refill();
}

void ProfileDialog::SetPicture(int index)
{
    // button returns null for an index that has no button, and the checked picture then stays as
    // it was.
    if (QAbstractButton* button = pictures_->button(index)) button->setChecked(true);
}

int ProfileDialog::Picture() const
{
    // checkedId is -1 when no picture is checked, which counts as picture 0.
    return std::max(0, pictures_->checkedId());
}

QString ProfileDialog::Message() const
{
    return message_->text();
}

void ProfileDialog::Say(const QString& text, bool refusal)
{
    // The colour is set with each message, so a green success replaces the red of an earlier
    // refusal.
    message_->setStyleSheet(refusal ? QStringLiteral("color: #d6263a;") : QStringLiteral("color: #1e7a45;"));
    message_->setText(text);
}

void ProfileDialog::ChooseSelected()
{
    // A row with id 0 and a school id is a class child not yet here. The service picks that child,
    // and selected_ then takes the id the service made current, so Refill highlights it.
    if (selected_ == 0 && !selectedChild_.id.empty()) {
        if (const auto error = service_.PickSchoolChild(selectedChild_)) {
            Say(ProfileService::ShownMessage(*error), true);
            return;
        }
        selected_ = service_.Current();
        Refill();
        Say(tr("%1 is playing now.").arg(ProfileService::DisplayName(service_.CurrentProfile())), false);
        return;
    }
    // Any other row has a profile id and becomes current directly; Refill moves the star to it.
    service_.SetCurrent(selected_);
    Refill();
    Say(tr("%1 is playing now.").arg(ProfileService::DisplayName(service_.CurrentProfile())), false);
}

void ProfileDialog::AddFromFields()
{
    // The store checks the name and returns either an error or the new id. The picture is
    // whichever chooser button is checked, or 0 when none is.
    const auto added = service_.Store().AddProfile(ToU16(name_->text()), Picture());
    if (added.error) {
        Say(ProfileService::ShownMessage(*added.error), true);
        return;
    }
    selected_ = added.id;
    // A new child is both selected and made the one playing.
    service_.SetCurrent(added.id);
    Refill();
    Say(tr("Welcome, %1! %1 is playing now.").arg(ProfileService::DisplayName(service_.CurrentProfile())),
        false);
}

void ProfileDialog::SaveFields()
{
    // A school child's name is the school's.
    std::optional<std::u16string> error;
    // The rename runs only for a child who is not a school child. The picture is saved only if the
    // rename succeeded, so a refused name leaves the picture unsaved too.
    if (selectedChild_.id.empty()) error = service_.Store().RenameProfile(selected_, ToU16(name_->text()));
    if (!error) error = service_.Store().SetProfilePicture(selected_, Picture());
    if (error) {
        Say(ProfileService::ShownMessage(*error), true);
        return;
    }
    // ProfileChanged makes the menu's chip recount its reviews and repaint with the new name and
    // picture.
    emit service_.ProfileChanged();
    Refill();
    Say(tr("Saved."), false);
}

void ProfileDialog::RemoveSelected()
{
    const history::Profile* profile = service_.Store().FindProfile(selected_);
    if (profile == nullptr) return;
    // The store's rules may refuse to change this profile at all, and that is checked before
    // asking.
    if (const auto refusal = history::CheckCanChangeProfile(selected_)) {
        Say(ProfileService::ShownMessage(*refusal), true);
        return;
    }
    const QString name = ProfileService::DisplayName(*profile);
    // The counts fill in the question: 3 sessions and 40 answers read "(3 games and practice runs
    // with 40 answers)".
    const history::HistoryStore::HistorySize size = service_.Store().SizeOf(selected_);
    const bool schoolChild = !profile->schoolChild.empty();
    const QString question =
        schoolChild
            ? tr("Forget %1’s progress on this laptop?\n\n%1’s answers stay on the school’s server and "
                 "come back when %1 plays here again.")
                  .arg(name)
            : tr("Remove the profile “%1”?\n\nThis deletes %1’s progress history (%2 with %3) and %1’s "
                 "practice settings. It cannot be undone.")
                  .arg(name, tr("%n games and practice runs", nullptr, size.sessions),
                       tr("%n answers", nullptr, size.items));
    // No is the default button, and any answer but Yes leaves everything untouched.
    if (ShowMessageBox(this, question, tr("Remove a profile"), MessageIcon::Question, MessageButtons::YesNo,
                       MessageResult::No) != MessageResult::Yes) {
        return;
    }
    // Whether the child was playing is read before the removal, because afterwards the profile is
    // gone.
    const bool wasCurrent = selected_ == service_.Current();
    if (const auto error = service_.Store().RemoveProfile(selected_)) {
        Say(ProfileService::ShownMessage(*error), true);
        return;
    }
    // If the removed child was playing, Guest plays next, and the selection then moves to whoever
    // is playing.
    if (wasCurrent) service_.SetCurrent(history::kGuestProfileId);
    selected_ = service_.Current();
    Refill();
    Say(schoolChild ? tr("%1’s progress was forgotten on this laptop.").arg(name)
                    : tr("The profile “%1” was removed.").arg(name),
        false);
}

bool ProfileDialog::ExportCsvTo(const QString& path)
{
    // Pending writes are flushed first, because the export reads the file through a second,
    // read-only connection.
    service_.Store().Flush();
    history::SqliteDb db;
    std::optional<std::u16string> csv;
    // Open returns 0 on success; a failed open or a failed export leaves csv empty.
    if (db.Open(service_.Store().File().string(), history::SqliteDb::Mode::ReadOnly) == 0) {
        csv = history::ExportCsv(db, selected_);
    }
    QFile file(path);
    // The checks run in order and stop at the first failure: with no CSV the file is never opened,
    // so nothing is created or truncated. The text is written as UTF-8.
    if (!csv || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(ToQString(*csv).toUtf8()) < 0 || !file.flush()) {
        Say(tr("The history could not be saved as “%1”.").arg(QDir::toNativeSeparators(path)), true);
        return false;
    }
    file.close();
    Say(tr("Saved as “%1”.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

std::optional<history::ProgressData> ProfileDialog::SelectedProgress()
{
    // Loads the selected profile's progress without the MayShowProgress check.
    return service_.LoadProgress(selected_);
}

bool ProfileDialog::ExportPdfTo(const QString& path)
{
    // The service writes the report itself; this method only reports whether that worked.
    if (!service_.WriteReport(selected_, path)) {
        Say(tr("The report could not be saved as “%1”.").arg(QDir::toNativeSeparators(path)), true);
        return false;
    }
    Say(tr("Saved as “%1”.").arg(QDir::toNativeSeparators(path)), false);
    return true;
}

void ProfileDialog::SavePdf()
{
    const history::Profile* profile = service_.Store().FindProfile(selected_);
    if (profile == nullptr) return;
    // The suggested path is a file in the home folder named after the child. An empty path means
    // the file chooser was cancelled, and nothing is written.
    const QString suggested =
        QDir::home().filePath(tr("%1 progress report.pdf").arg(ProfileService::DisplayName(*profile)));
    const QString path = QFileDialog::getSaveFileName(RealWindowOf(this), tr("Save the report as PDF"),
                                                      suggested, tr("PDF files (*.pdf)"));
    if (!path.isEmpty()) ExportPdfTo(path);
}

void ProfileDialog::ShowProgress()
{
    // A selection without a profile does nothing.
    if (service_.Store().FindProfile(selected_) == nullptr) return;
    // The dialog closes and the progress screen slides in for this child.
    service_.SetProgressProfile(selected_);
    // Whoever opened the dialog reads progressRequested_ after it returns; the chip's click
    // handler then calls its showProgress.
    progressRequested_ = true;
    accept();
}

void ProfileDialog::SaveCsv()
{
    const history::Profile* profile = service_.Store().FindProfile(selected_);
    if (profile == nullptr) return;
    // As with the PDF, the suggested name is built from the child's display name in the home
    // folder, and nothing happens when the chooser is cancelled.
    const QString suggested =
        QDir::home().filePath(tr("%1 progress.csv").arg(ProfileService::DisplayName(*profile)));
    const QString path = QFileDialog::getSaveFileName(RealWindowOf(this), tr("Save history as CSV"),
                                                      suggested, tr("CSV files (*.csv)"));
    if (!path.isEmpty()) ExportCsvTo(path);
}

}  // namespace quizorb
