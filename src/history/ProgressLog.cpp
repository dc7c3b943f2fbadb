/*
 * Forwards each game's session start, finished items and end to one global reporter, and drops
 * them when none is set. StoreReporter turns these events into HistoryStore records for the
 * profile held in `profile_`. RecordingReporter keeps them as a list of events and installs itself
 * as the reporter for its lifetime, then gives back the previous one.
 */
#include "history/ProgressLog.h"

#include "history/HistoryStore.h"

namespace quizorb::history {

namespace {

ProgressReporter* g_reporter = nullptr;

}  // namespace

void ProgressLog::Start(std::u16string_view mode, std::u16string_view settings, ReviewRun review)
{
    if (g_reporter != nullptr) g_reporter->SessionStarted(mode, settings, review);
}

void ProgressLog::Item(const ItemReport& item)
{
    if (g_reporter != nullptr) g_reporter->ItemFinished(item);
}

void ProgressLog::End(std::optional<int> finalScore)
{
    if (g_reporter != nullptr) g_reporter->SessionEnded(finalScore);
}

void ProgressLog::SetReporter(ProgressReporter* reporter)
{
    g_reporter = reporter;
}

// --- StoreReporter -----------------------------------------------------------------

StoreReporter::StoreReporter(HistoryStore& store) : store_(store) {}

StoreReporter::~StoreReporter()
{
    // Ends a session still open, with no final score, so its items are not left without an end.
    SessionEnded(std::nullopt);
}

void StoreReporter::SessionStarted(std::u16string_view mode, std::u16string_view settings, ReviewRun review)
{
    // A new start that arrives without the previous session's end closes that session first, with
    // no final score.
    SessionEnded(std::nullopt);
    started_ = SessionStart{profile_, std::u16string(mode), NowSeconds(), std::u16string(settings), review};
}

void StoreReporter::ItemFinished(const ItemReport& item)
{
    if (!started_) return;
    // The store session begins only at the first item, so a session started and ended with no
    // items writes nothing. Its start time is still the one taken in SessionStarted, not the time
    // of the first item.
    if (session_ == kNoSession) session_ = store_.BeginSession(*started_);
    store_.AddItem(session_, ItemRecord{NowSeconds(), item.question, item.answer, item.rightAnswer, item.kind,
                                        item.result, item.seconds, item.scoreChange});
}

void StoreReporter::SessionEnded(std::optional<int> finalScore)
{
    if (session_ != kNoSession) store_.EndSession(session_, SessionEnd{NowSeconds(), finalScore});
    // Cleared even when no item was written; items that arrive before the next start are then
    // ignored by the check above.
    session_ = kNoSession;
    started_.reset();
}

// --- RecordingReporter -------------------------------------------------------------

RecordingReporter::RecordingReporter() : previous_(nullptr)
{
    previous_ = g_reporter;
    g_reporter = this;
}

RecordingReporter::~RecordingReporter()
{
    // Restores the previous reporter only while this one is still current, so a reporter installed
    // later is not overwritten.
    if (g_reporter == this) g_reporter = previous_;
}

void RecordingReporter::SessionStarted(std::u16string_view mode, std::u16string_view settings,
                                       ReviewRun review)
{
    events.push_back(
        Event{Kind::Started, std::u16string(mode), std::u16string(settings), {}, std::nullopt, review});
}

void RecordingReporter::ItemFinished(const ItemReport& item)
{
    events.push_back(Event{Kind::Item, {}, {}, item, std::nullopt});
}

void RecordingReporter::SessionEnded(std::optional<int> finalScore)
{
    events.push_back(Event{Kind::Ended, {}, {}, {}, finalScore});
}

std::vector<ItemReport> RecordingReporter::Items() const
{
    std::vector<ItemReport> items;
    for (const Event& event : events) {
        if (event.kind == Kind::Item) items.push_back(event.item);
    }
    return items;
}

}  // namespace quizorb::history
