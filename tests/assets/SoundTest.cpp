/*
 * These tests check PlayWav's mapping of paths and its routing through an installed SoundPlayer,
 * the sound on/off switch with volume clamping, and LoadWavClip and IsPlayableWav against WAV
 * files built in memory. They also check that missing or bad files and real files play without
 * printing anything. RecordingPlayer stands in for the real player by collecting the paths it is
 * given, and each test that installs one resets it with SetSoundPlayer(nullptr) before the local
 * recorder goes away. MessageCatcher replaces Qt's message handler for as long as it lives, so any
 * warning from the sound code can be checked. The WAV builders put a file together from chunks,
 * each made of a 4-byte id, a little-endian size and a body.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include "assets/Sound.h"
#include "assets/SoundEffectPlayer.h"

namespace quizorb {
namespace {

using namespace Qt::StringLiterals;

class RecordingPlayer : public SoundPlayer {
public:
    // Records the paths in call order, duplicates included, so a test can compare the exact
    // sequence.
    void Play(const QString& path) override { paths.append(path); }
    QStringList paths;
};

// Collects every message Qt prints while it is alive.
class MessageCatcher {
public:
    // The previous handler is saved here and put back by the destructor, so messages return to
    // their usual handler after the test.
    MessageCatcher() { previous_ = qInstallMessageHandler(&MessageCatcher::Catch); }
    ~MessageCatcher() { qInstallMessageHandler(previous_); }
    static QStringList& Messages()
    {
        // The list is a function-local static because the installed handler is a plain function
        // with no object to reach. It outlives each catcher, so callers clear it before use.
        static QStringList messages;
        return messages;
    }

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        Messages().append(message);
    }
    QtMessageHandler previous_;
};

TEST(PlayWav, MapsBackslashesAndSendsEveryRequestToTheInstalledPlayer)
{
    RecordingPlayer recorder;
    SetSoundPlayer(&recorder);
    // Backslashes become forward slashes, a path that already uses forward slashes passes through
    // unchanged, and a repeated sound is sent again rather than dropped.
    PlayWav(u".\\wav\\slipcome.wav"_s);
    PlayWav(u".\\wav\\voice\\good.wav"_s);
    PlayWav(u"./wav/down.wav"_s);
    PlayWav(u".\\wav\\slipcome.wav"_s);
    SetSoundPlayer(nullptr);
    EXPECT_EQ(recorder.paths, QStringList({u"./wav/slipcome.wav"_s, u"./wav/voice/good.wav"_s,
                                           u"./wav/down.wav"_s, u"./wav/slipcome.wav"_s}));

    // After SetSoundPlayer(nullptr), requests go to the real player, so the recorder's count stays
    // at 4.
    PlayWav(u".\\wav\\down.wav"_s);  // real player again
    EXPECT_EQ(recorder.paths.size(), 4);
}

TEST(PlayWav, SoundOffSendsNothingAndTheVolumeStaysInRange)
{
    RecordingPlayer recorder;
    SetSoundPlayer(&recorder);
    SetSoundOn(false);
    PlayWav(u".\\wav\\slipcome.wav"_s);
    SetSoundOn(true);
    PlayWav(u".\\wav\\down.wav"_s);
    SetSoundPlayer(nullptr);
    EXPECT_EQ(recorder.paths, QStringList({u"./wav/down.wav"_s}));

    // The volume is clamped to 0..1: -1 gives 0, 7 gives 1, and values inside the range are kept
    // exactly.
    for (const auto& [asked, kept] : {std::pair{0.4, 0.4}, {-1.0, 0.0}, {7.0, 1.0}, {1.0, 1.0}}) {
        SetSoundVolume(asked);
        EXPECT_EQ(SoundVolume(), kept) << asked;
    }
}

// Little WAV files, good and bad, for the header check.
QByteArray Le16(int v)
{
    // v is cut to 16 bits and written low byte first.
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
    return b;
}
QByteArray Le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}
QByteArray Chunk(const char* id, const QByteArray& body)
{
    // Writes the id, then the body length as a 32-bit little-endian number, then the body; no pad
    // byte is added after an odd body.
    return QByteArray(id, 4) + Le32(static_cast<quint32>(body.size())) + body;
}
QByteArray Format(int tag, int channels, int bits)
{
    // Builds a 16-byte fmt body at a fixed 22050 Hz, with the byte rate and block size derived
    // from it; for example, 2 channels of 8 bits give 44100 bytes per second and a block of 2.
    return Le16(tag) + Le16(channels) + Le32(22050) + Le32(22050 * channels * bits / 8) +
           Le16(channels * bits / 8) + Le16(bits);
}
QByteArray Riff(const QByteArray& chunks)
{
    // The RIFF size counts the 4-byte WAVE id plus all the chunks.
    return "RIFF" + Le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray Extensible(int subformat, int bits)
{
    const QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    // Takes the 16 base bytes with tag 0xfffe and adds an extension length of 22, the valid bits,
    // a channel mask and the subformat tag, followed by fixed trailing bytes; the loader is
    // expected to read the subformat as the real tag.
    return Format(0xfffe, 1, bits) + Le16(22) + Le16(bits) + Le32(4) + Le16(subformat) + guidTail;
}

TEST(LoadWavClip, ReadsPcmAndFloatWavesAndRefusesEverythingElse)
{
    const QByteArray samples(200, '\x01');
    struct Case {
        const char* name;
        QByteArray bytes;
        bool playable;
        QAudioFormat::SampleFormat format;
        int channels;
        // For 24-bit data this is the size after widening to 32 bits.
        qint64 sampleBytes;  // without the silent tail
    };
    const auto none = QAudioFormat::Unknown;
    // In "pcm24 widened", 198 bytes are 66 three-byte samples, which widen to 66 x 4 = 264 bytes.
    // In "data cut short", the header is 12 + 24 + 8 = 44 bytes, so 101 data bytes remain, of
    // which 50 whole samples, or 100 bytes, are kept.
    const Case cases[] = {
        {"pcm16", Riff(Chunk("fmt ", Format(1, 1, 16)) + Chunk("data", samples)), true, QAudioFormat::Int16,
         1, 200},
        {"pcm8 stereo", Riff(Chunk("fmt ", Format(1, 2, 8)) + Chunk("data", samples)), true,
         QAudioFormat::UInt8, 2, 200},
        {"pcm24 widened", Riff(Chunk("fmt ", Format(1, 1, 24)) + Chunk("data", samples.left(198))), true,
         QAudioFormat::Int32, 1, 264},
        {"float", Riff(Chunk("fmt ", Format(3, 1, 32)) + Chunk("data", samples)), true, QAudioFormat::Float,
         1, 200},
        {"extensible pcm16", Riff(Chunk("fmt ", Extensible(1, 16)) + Chunk("data", samples)), true,
         QAudioFormat::Int16, 1, 200},
        {"list chunk first",
         Riff(Chunk("LIST", QByteArray(7, 'x') + '\0') + Chunk("fmt ", Format(1, 1, 16)) +
              Chunk("data", samples)),
         true, QAudioFormat::Int16, 1, 200},
        {"data cut short", Riff(Chunk("fmt ", Format(1, 1, 16)) + Chunk("data", samples)).left(44 + 101),
         true, QAudioFormat::Int16, 1, 100},
        {"empty", QByteArray(), false, none, 0, 0},
        {"text", QByteArray("this is not a sound at all, only text\n"), false, none, 0, 0},
        {"riff but not wave", "RIFF" + Le32(4) + "AVI " + Chunk("data", samples), false, none, 0, 0},
        {"compressed", Riff(Chunk("fmt ", Format(85, 1, 16)) + Chunk("data", samples)), false, none, 0, 0},
        {"extensible compressed", Riff(Chunk("fmt ", Extensible(85, 16)) + Chunk("data", samples)), false,
         none, 0, 0},
        {"12-bit", Riff(Chunk("fmt ", Format(1, 1, 12)) + Chunk("data", samples)), false, none, 0, 0},
        {"six channels", Riff(Chunk("fmt ", Format(1, 6, 16)) + Chunk("data", samples)), false, none, 0, 0},
        {"no format", Riff(Chunk("data", samples)), false, none, 0, 0},
        {"no data", Riff(Chunk("fmt ", Format(1, 1, 16))), false, none, 0, 0},
        {"empty data", Riff(Chunk("fmt ", Format(1, 1, 16)) + Chunk("data", QByteArray())), false, none, 0,
         0},
        {"cut in the header", Riff(Chunk("fmt ", Format(1, 1, 16))).left(30), false, none, 0, 0},
    };
    // Each case is written to its own file because both LoadWavClip and IsPlayableWav take a path.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + u".wav"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        WavClip clip;
        // LoadWavClip and IsPlayableWav must agree on every case.
        ASSERT_EQ(LoadWavClip(path, clip), c.playable);
        EXPECT_EQ(IsPlayableWav(path), c.playable);
        if (!c.playable) continue;
        EXPECT_EQ(clip.format.sampleFormat(), c.format);
        EXPECT_EQ(clip.format.channelCount(), c.channels);
        EXPECT_EQ(clip.format.sampleRate(), 22050);
        // The samples, then a short silence (0x80 for unsigned 8-bit samples).
        ASSERT_GT(clip.samples.size(), c.sampleBytes);
        // Silence is the midpoint 0x80 for unsigned 8-bit samples and 0 for the signed and float
        // formats.
        const char silence = c.format == QAudioFormat::UInt8 ? '\x80' : '\0';
        EXPECT_EQ(clip.samples.mid(c.sampleBytes), QByteArray(clip.samples.size() - c.sampleBytes, silence));
        if (c.format == QAudioFormat::Int32) {
            // Each 24-bit sample 01 01 01 becomes a zero low byte followed by its three bytes,
            // which is the sample shifted left by 8.
            EXPECT_EQ(clip.samples.left(8), QByteArray("\0\x01\x01\x01\0\x01\x01\x01", 8));
        } else {
            EXPECT_EQ(clip.samples.left(c.sampleBytes), samples.left(c.sampleBytes));
        }
    }
    WavClip clip;
    // A missing file, a folder and an empty path are each refused.
    EXPECT_FALSE(LoadWavClip(dir.filePath(u"missing.wav"_s), clip));
    EXPECT_FALSE(LoadWavClip(dir.path(), clip));
    EXPECT_FALSE(LoadWavClip(QString(), clip));
}

TEST(PlayWav, MissingUnreadableAndRealFilesPlaySilentlyWithoutMessages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile text(dir.filePath(u"text.wav"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound");
    text.close();

    // The catcher is installed and its list cleared before the calls, so only messages from these
    // calls are counted.
    MessageCatcher catcher;
    MessageCatcher::Messages().clear();
    EXPECT_NO_THROW({
        PlayWav(u".\\wav\\no-such-sound.wav"_s);
        PlayWav(QDir::toNativeSeparators(dir.filePath(u"text.wav"_s)));
        PlayWav(dir.filePath(u"missing\\deeper.wav"_s));
        PlayWav(u""_s);
        PreloadWavs(u".\\wav"_s);
        // A real sound from the runtime folder (the shortest, softest one): on
        // a machine with audio it plays, on one without it is silent, and
        // neither prints anything.
        PlayWav(u".\\wav\\select.wav"_s);
    });
    // Lets work queued by the calls run, and print anything it would print, before the list is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(MessageCatcher::Messages().isEmpty())
        << MessageCatcher::Messages().join(u"\n"_s).toStdString();
}

}  // namespace
}  // namespace quizorb
