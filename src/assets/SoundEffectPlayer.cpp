#include "assets/SoundEffectPlayer.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QtEndian>
#include <cstring>

namespace quizorb {

namespace {

// Sound files are small; anything larger is not one of ours.
constexpr qint64 kMaxWavBytes = 64 * 1024 * 1024;
// Silence appended to every clip, so that a sink that drops its last,
// partly filled period loses nothing audible.
constexpr int kTailMs = 60;

// While Qt Multimedia looks for a sound server on a machine without one it
// prints warnings (e.g. "PulseAudioService: pa_context_connect() failed").
// Sounds are optional here, so warnings and notes printed during that one
// look-up are dropped; graver messages go on to the handler installed before.
QtMessageHandler previousHandler = nullptr;

void DropAudioWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg) return;
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        qt_message_output(type, context, message);
    }
}

quint16 U16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 U32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

}  // namespace

bool LoadWavClip(const QString& path, WavClip& clip)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || info.size() > kMaxWavBytes) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const char* data = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;

    int tag = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    for (qint64 at = 12; at + 8 <= size;) {
        const char* chunk = data + at;
        const qint64 length = U32(chunk + 4);
        const qint64 body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || body + 16 > size) return false;
            tag = U16(data + body);
            channels = U16(data + body + 2);
            rate = U32(data + body + 4);
            bits = U16(data + body + 14);
            if (tag == 0xfffe) {  // extensible: the real format is in the sub-format's first two bytes
                if (length < 40 || body + 40 > size) return false;
                tag = U16(data + body + 24);
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floats = tag == 3 && bits == 32;
            if (!(pcm || floats) || channels < 1 || channels > 2 || rate < 1000 || rate > 192000)
                return false;
            const int frameBytes = channels * bits / 8;
            const qint64 available = std::min(length, size - body);  // a cut-off file plays what it has
            const qint64 frames = available / frameBytes;
            if (frames <= 0) return false;

            QAudioFormat format;
            format.setSampleRate(static_cast<int>(rate));
            format.setChannelCount(channels);
            QByteArray samples;
            if (bits == 24) {
                // Widened to 32 bits, which audio sinks take.
                format.setSampleFormat(QAudioFormat::Int32);
                samples.resize(frames * channels * 4);
                const char* in = data + body;
                char* out = samples.data();
                for (qint64 i = 0; i < frames * channels; ++i, in += 3, out += 4) {
                    out[0] = 0;
                    std::memcpy(out + 1, in, 3);
                }
            } else {
                format.setSampleFormat(floats       ? QAudioFormat::Float
                                       : bits == 8  ? QAudioFormat::UInt8
                                       : bits == 16 ? QAudioFormat::Int16
                                                    : QAudioFormat::Int32);
                samples = QByteArray(data + body, frames * frameBytes);
            }
            const qint64 tailFrames = static_cast<qint64>(rate) * kTailMs / 1000;
            samples.append(QByteArray(tailFrames * format.bytesPerFrame(), bits == 8 ? '\x80' : '\0'));
            clip.format = format;
            clip.samples = samples;
            return true;
        }
        at = body + length + (length & 1);
    }
    return false;
}

bool IsPlayableWav(const QString& path)
{
    WavClip clip;
    return LoadWavClip(path, clip);
}

SoundEffectPlayer::~SoundEffectPlayer()
{
    delete owner_.data();
}

bool SoundEffectPlayer::HasAudioOutput()
{
    if (hasOutput_ < 0) {
        previousHandler = qInstallMessageHandler(DropAudioWarnings);
        hasOutput_ = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
        qInstallMessageHandler(previousHandler);
    }
    return hasOutput_ == 1;
}

bool SoundEffectPlayer::EnsureOwner()
{
    if (owner_) return true;
    // First use, or the application object that owned the sinks is gone.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    owner_ = new QObject(app);
    buffer_ = new QBuffer(owner_);
    return true;
}

const WavClip* SoundEffectPlayer::ClipFor(const QString& file)
{
    auto it = clips_.constFind(file);
    if (it != clips_.constEnd()) return &it.value();
    WavClip clip;
    if (!LoadWavClip(file, clip)) return nullptr;
    return &clips_.insert(file, clip).value();
}

QAudioSink* SoundEffectPlayer::SinkFor(const QAudioFormat& format)
{
    // One sink per sample format, kept for the next sound of that format.
    for (QAudioSink* sink : owner_->findChildren<QAudioSink*>(Qt::FindDirectChildrenOnly)) {
        if (sink->format() == format) return sink;
    }
    return new QAudioSink(QMediaDevices::defaultAudioOutput(), format, owner_);
}

void SoundEffectPlayer::StopCurrent()
{
    if (current_) current_->stop();
    current_ = nullptr;
    if (buffer_ && owner_) buffer_->close();
}

void SoundEffectPlayer::Play(const QString& path)
{
    // A new sound cuts off the old one, even when the new one cannot play.
    StopCurrent();
    if (!EnsureOwner() || !HasAudioOutput()) return;
    const WavClip* clip = ClipFor(QFileInfo(path).absoluteFilePath());
    if (!clip) return;

    QAudioSink* sink = SinkFor(clip->format);
    buffer_->setData(clip->samples);  // shares the clip's bytes, no copy
    if (!buffer_->open(QIODevice::ReadOnly)) return;
    sink->setVolume(volume_);
    sink->start(buffer_);
    if (sink->error() != QAudio::NoError) {
        sink->stop();
        buffer_->close();
        return;
    }
    current_ = sink;
}

void SoundEffectPlayer::SetVolume(double volume)
{
    // The slider's steps sound evenly spaced: the ear hears loudness on a
    // logarithmic scale, the sink takes a linear factor.
    volume_ = QAudio::convertVolume(static_cast<float>(volume), QAudio::LogarithmicVolumeScale,
                                    QAudio::LinearVolumeScale);
    if (current_) current_->setVolume(volume_);
}

void SoundEffectPlayer::Preload(const QString& folder)
{
    if (!EnsureOwner() || !HasAudioOutput()) return;
    QDirIterator it(folder, {QStringLiteral("*.wav")}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) ClipFor(QFileInfo(it.next()).absoluteFilePath());
}

}  // namespace quizorb
