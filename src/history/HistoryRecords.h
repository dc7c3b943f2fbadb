// What the progress history keeps: profiles, sessions (one game or practice
// run) and their items (one question, claim or equation each).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quizorb::history {

// Mode names as stored in the history, one per mode.
inline constexpr std::u16string_view kModeCards24 = u"cards24";
inline constexpr std::u16string_view kModeElimination = u"elimination";
inline constexpr std::u16string_view kModeMission = u"mission";
inline constexpr std::u16string_view kModeDrill = u"drill";
inline constexpr std::u16string_view kModeExercise = u"exercise";

// What became of an item.
enum class ItemResult {
    Right,        // answered or claimed correctly
    Wrong,        // answered or claimed wrongly
    AnswerShown,  // the child gave up and the answer was shown
    GivenUp,      // still open when the child finished the run: not a mistake
};

// An item is an answer to a question, or a claim that a question has no
// answer (the 24-point game's "no solution").
enum class ItemKind { Answer, Claim };

std::u16string_view ResultName(ItemResult result);  // "right", "wrong", "shown", "given_up"
std::u16string_view KindName(ItemKind kind);        // "answer", "claim"
std::optional<ItemResult> ResultFromName(std::u16string_view name);
std::optional<ItemKind> KindFromName(std::u16string_view name);

// A whole number as the history writes it: "56", "-3".
std::u16string NumberText(std::int64_t value);

using ProfileId = std::int64_t;
using UnixSeconds = std::int64_t;

inline constexpr ProfileId kGuestProfileId = 1;
inline constexpr std::u16string_view kGuestName = u"Guest";

// How a child likes to play: with sound or without, how loud, and whether
// the clocks run on screen. A relaxed clock only hides them: the rules,
// the scores and the times the history records stay the same.
inline constexpr int kFullVolume = 100;  // percent
struct PlaySettings {
    bool soundOn = true;
    int volume = kFullVolume;  // 0 to kFullVolume
    bool relaxedClock = false;
    bool operator==(const PlaySettings&) const = default;
};

struct Profile {
    ProfileId id = kGuestProfileId;
    std::u16string name;
    int picture = 0;  // index into the profile pictures
    // The language the child sees ("de", "pt_BR", ...); empty for the
    // system's language.
    std::u16string language;
    PlaySettings play;
    // The child's id on the school's server ("8f14e45f-..."); empty for a
    // child of this machine only. A school child's records go up to the
    // server and come down on the class's other machines.
    std::u16string schoolChild;
    // When the picture, language, sound or clock last changed (milliseconds
    // since 1970): between machines the latest change wins.
    std::int64_t settingsChanged = 0;
    bool operator==(const Profile&) const = default;
};

// What a practice run asks: its own new questions, the child's due
// mistakes again, or the times facts the child knows least well. Stored as
// sessions.review (0, 1, 2).
enum class ReviewRun { None = 0, Mistakes = 1, TimesFacts = 2 };

// A stored sessions.review (earlier files wrote 1 for both kinds).
ReviewRun ReviewRunFromStored(std::int64_t stored);

// The settings text of a times-facts run. The school's server keeps only
// whether a session was a review run; this text tells the two kinds apart
// there.
inline constexpr std::u16string_view kTimesFactsRunSettings = u"review=facts";

// The start of a session: who plays which mode with what settings.
struct SessionStart {
    ProfileId profile = kGuestProfileId;
    std::u16string mode;  // one of the kMode names
    UnixSeconds started = 0;
    std::u16string settings;             // the settings in force, as the mode describes them
    ReviewRun review = ReviewRun::None;  // a review run of the child's missed questions or times facts
};

// One finished item of a session.
struct ItemRecord {
    UnixSeconds answered = 0;
    std::u16string question;     // as shown to the child, e.g. "7 × 8"
    std::u16string answer;       // what the child answered (empty for a claim or when shown)
    std::u16string rightAnswer;  // the right answer, for the list of mistakes
    ItemKind kind = ItemKind::Answer;
    ItemResult result = ItemResult::Right;
    double seconds = 0;  // time taken on the item
    int scoreChange = 0;
};

// The end of a session.
struct SessionEnd {
    UnixSeconds ended = 0;
    std::optional<int> finalScore;  // the games' score at the end; none for practice runs
};

}  // namespace quizorb::history
