// A practice screen's settings record as the run life cycle uses it: read
// from its file as the screen opens, changed in its dialog, written back as
// the screen closes.
#pragma once

#include <string>

#include "platform/ModalDialogs.h"
#include "profiles/PracticeSettingsFile.h"

class QWidget;

namespace quizorb {

// What the shared run life cycle needs of a screen's settings.
class PracticeSettingsStore {
public:
    virtual ~PracticeSettingsStore() = default;
    // Reads the settings file of the current child.
    virtual void Load() = 0;
    // Shows the settings dialog; true when it was accepted.
    virtual bool Edit(QWidget* parent) = 0;
    virtual int QuestionCount() const = 0;
    // The settings as the progress history records them with a run.
    virtual std::u16string HistoryText() const = 0;
};

// A settings record of type `Settings`, edited by a `Dialog` that takes the
// record and its parent, and kept in the file that `Keeping` names.
template <class Settings, class Dialog>
class StoredSettings final : public PracticeSettingsStore {
public:
    struct Keeping {
        const char* fileName;
        Settings (*load)(const std::string& path);
        bool (*save)(const Settings& settings, const std::string& path);
        std::u16string (*historyText)(const Settings& settings);
    };

    explicit StoredSettings(const Keeping& keeping) : keeping_(keeping) {}
    // Written back when the screen closes.
    ~StoredSettings() override { keeping_.save(value_, PracticeSettingsFile(keeping_.fileName)); }
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    void Load() override { value_ = keeping_.load(PracticeSettingsFile(keeping_.fileName)); }
    bool Edit(QWidget* parent) override
    {
        Dialog dialog(value_, parent);
        return ShowModalDialog(dialog) == DialogResult::Ok;
    }
    int QuestionCount() const override { return value_.questionCount; }
    std::u16string HistoryText() const override { return keeping_.historyText(value_); }

    const Settings& Value() const { return value_; }
    // The drill's generator writes the digit counts it drew back into the
    // record.
    Settings& Value() { return value_; }

private:
    Keeping keeping_;
    Settings value_{};
};

}  // namespace quizorb
