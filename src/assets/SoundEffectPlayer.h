#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>

#include "assets/Sound.h"

class QAudioSink;
class QBuffer;
class QObject;

namespace quizorb {

// A decoded WAV file: its sample format and its PCM samples.
struct WavClip {
    QAudioFormat format;
    QByteArray samples;
};

// Reads a RIFF/WAVE file with 8-, 16-, 24- or 32-bit PCM or 32-bit float
// samples, mono or stereo, into `clip` (24-bit samples become 32-bit).
// Returns false, leaving `clip` alone, for a missing, unreadable, malformed
// or unsupported file, or one without samples.
bool LoadWavClip(const QString& path, WavClip& clip);

// True when LoadWavClip can read the file.
bool IsPlayableWav(const QString& path);

// The real player. Each file is decoded once and kept in memory; a sound is
// played by streaming its samples to an audio sink, and starting one stops
// the one still playing. Missing or undecodable files and a machine without
// audio output are silent: nothing is played or printed.
//
// The samples are pulled by the sink to their very end (a sound effect
// object of Qt 6.4 stops its sink when it has handed over the last samples,
// which loses the last tenth of a second that is still buffered).
class SoundEffectPlayer final : public SoundPlayer {
public:
    SoundEffectPlayer() = default;
    ~SoundEffectPlayer() override;
    SoundEffectPlayer(const SoundEffectPlayer&) = delete;
    SoundEffectPlayer& operator=(const SoundEffectPlayer&) = delete;

    void Play(const QString& path) override;
    // Decodes every WAV under `folder` ahead of its first use.
    void Preload(const QString& folder);
    // The volume of the sounds from now on, 0 to 1 as the ear hears it (the
    // one playing too).
    void SetVolume(double volume);
    // Whether the player has asked for the audio outputs or made a sink.
    bool TouchedAudio() const { return hasOutput_ >= 0; }

private:
    // Whether an audio output exists; asked of Qt Multimedia once.
    bool HasAudioOutput();
    // Makes sure the QObject that owns the sinks exists; false when there is
    // no application object.
    bool EnsureOwner();
    // The decoded clip of the file at absolute path `file`, or nullptr.
    const WavClip* ClipFor(const QString& file);
    QAudioSink* SinkFor(const QAudioFormat& format);
    void StopCurrent();

    int hasOutput_ = -1;  // -1 not asked yet, 0 no, 1 yes
    double volume_ = 1.0;
    QPointer<QObject> owner_;  // parent of the sinks and the buffer, a child of the application
    QHash<QString, WavClip> clips_;
    QBuffer* buffer_ = nullptr;     // the samples being played
    QPointer<QAudioSink> current_;  // the sink playing them
};

}  // namespace quizorb
