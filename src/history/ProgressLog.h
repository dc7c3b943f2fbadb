// The one small interface through which every mode screen reports play to
// the progress history: a session starts (a game or a practice run), items
// finish, the session ends. Screens pass what their models report; the
// models know nothing of the history.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/HistoryRecords.h"

namespace quizorb::history {

class HistoryStore;

// One finished question, claim or equation, as a screen reports it.
struct ItemReport {
    std::u16string question;     // as shown to the child
    std::u16string answer;       // the child's answer (empty for a claim or a shown answer)
    std::u16string rightAnswer;  // the right answer
    ItemKind kind = ItemKind::Answer;
    ItemResult result = ItemResult::Right;
    double seconds = 0;  // time the child took
    int scoreChange = 0;
    bool operator==(const ItemReport&) const = default;
};

// Where reports go: the history store in the program, a recorder in tests.
class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // `review`: which review run it is, if any.
    virtual void SessionStarted(std::u16string_view mode, std::u16string_view settings, ReviewRun review) = 0;
    virtual void ItemFinished(const ItemReport& item) = 0;
    virtual void SessionEnded(std::optional<int> finalScore) = 0;
};

struct ProgressLog {
    // A game or practice run of `mode` (a kMode name) begins with
    // `settings` in force, described as the mode likes; a session still
    // open ends first.
    static void Start(std::u16string_view mode, std::u16string_view settings = {},
                      ReviewRun review = ReviewRun::None);
    static void Item(const ItemReport& item);
    // The session ends: the games pass their final score.
    static void End(std::optional<int> finalScore = std::nullopt);
    // Installs `reporter` (not owned) for every later report; nullptr drops
    // reports.
    static void SetReporter(ProgressReporter* reporter);
};

// Writes reports into a history store for the current profile. A session
// is written with its first item: a game left before anything was answered
// leaves no trace.
class StoreReporter : public ProgressReporter {
public:
    explicit StoreReporter(HistoryStore& store);
    ~StoreReporter() override;  // ends a session still open

    void SetProfile(ProfileId profile) { profile_ = profile; }
    ProfileId Profile() const { return profile_; }

    void SessionStarted(std::u16string_view mode, std::u16string_view settings, ReviewRun review) override;
    void ItemFinished(const ItemReport& item) override;
    void SessionEnded(std::optional<int> finalScore) override;

private:
    HistoryStore& store_;
    ProfileId profile_ = kGuestProfileId;
    std::optional<SessionStart> started_;  // the open session, until its first item
    std::uint64_t session_ = 0;            // its handle once written, else 0 (kNoSession)
};

// Records every report and installs itself while it lives.
class RecordingReporter : public ProgressReporter {
public:
    enum class Kind { Started, Item, Ended };
    struct Event {
        Kind kind = Kind::Started;
        std::u16string mode;                 // Started
        std::u16string settings;             // Started
        ItemReport item;                     // Item
        std::optional<int> score;            // Ended
        ReviewRun review = ReviewRun::None;  // Started
    };

    RecordingReporter();
    ~RecordingReporter() override;
    RecordingReporter(const RecordingReporter&) = delete;
    RecordingReporter& operator=(const RecordingReporter&) = delete;

    void SessionStarted(std::u16string_view mode, std::u16string_view settings, ReviewRun review) override;
    void ItemFinished(const ItemReport& item) override;
    void SessionEnded(std::optional<int> finalScore) override;

    // The items reported so far, in order.
    std::vector<ItemReport> Items() const;

    std::vector<Event> events;

private:
    ProgressReporter* previous_;
};

}  // namespace quizorb::history
