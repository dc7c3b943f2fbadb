// Checks the WAV files that the build puts into the runtime folder: every
// sound the program plays is there, and each one is short, clean 16-bit PCM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Built from QUIZORB_WAV_DIR, which the build supplies; every name below is looked up relative to
// it.
const fs::path kWavDir = QUIZORB_WAV_DIR;

// Every sound file the program plays, relative to wav/.
const char* const kProgramSounds[] = {
    "add.wav",          "clear.wav",         "clear2.wav",         "down.wav",        "dropright.wav",
    "dropwrong.wav",    "error.wav",         "exp_ready.wav",      "hit1.wav",        "hit2.wav",
    "hover.wav",        "outcard.wav",       "rebound1.wav",       "rebound2.wav",    "return.wav",
    "select.wav",       "slipcome.wav",      "slipgo.wav",         "win.wav",         "wrong.wav",
    "voice/good.wav",   "voice/goodjob.wav", "voice/verygood.wav", "voice/great.wav", "voice/excellent.wav",
    "voice/comeon.wav", "voice/oh.wav",
};

// Fields that come from a chunk stay 0 until that chunk is read, and error holds the first problem
// found, after which the other fields may be only partly filled.
struct Wav {
    std::string error;  // empty when the file parsed
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Reads up to 4 bytes as a little-endian number by shifting in from the last byte down; for
// example, the bytes 0x44 0xAC give 0xAC44, which is 44100.
uint32_t Le(const unsigned char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A deliberately separate, strict reader: RIFF/WAVE with "fmt " and "data".
Wav ReadWav(const fs::path& path)
{
    Wav wav;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The RIFF id, its size and the WAVE id take 12 bytes, and all of them must be present before
    // any chunk is read.
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        wav.error = "not a RIFF/WAVE file";
        return wav;
    }
    // The RIFF size counts everything after its own 8 bytes, so a 1000-byte file must state 992; a
    // truncated or padded file fails here.
    if (Le(&bytes[4], 4) != bytes.size() - 8) {
        wav.error = "RIFF size does not match the file size";
        return wav;
    }
    size_t at = 12;
    // Chunks are walked only while a whole 8-byte chunk header fits; a shorter tail ends the loop
    // with "no data chunk".
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<long>(at),
                             bytes.begin() + static_cast<long>(at) + 4);
        const size_t size = Le(&bytes[at + 4], 4);
        const size_t body = at + 8;
        // The size is checked before the body is read, so a size that is too large cannot index
        // past the vector.
        if (body + size > bytes.size()) {
            wav.error = "chunk '" + id + "' runs past the end of the file";
            return wav;
        }
        // Only the first 16 bytes of "fmt " are used: the tag at 0, channels at 2, rate at 4 and
        // bits at 14. A shorter fmt chunk is skipped as if it were absent.
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<int>(Le(&bytes[body], 2));
            wav.channels = static_cast<int>(Le(&bytes[body + 2], 2));
            wav.rate = static_cast<int>(Le(&bytes[body + 4], 4));
            wav.bits = static_cast<int>(Le(&bytes[body + 14], 2));
        } else if (id == "data") {
            // Only whole 16-bit pairs are read, so an odd last byte is dropped. Reading stops at
            // the first data chunk, and any chunk after it is never checked.
            for (size_t i = body; i + 1 < body + size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(Le(&bytes[i], 2)));
            // A format still at 0 means that no fmt chunk of at least 16 bytes came before the
            // data, or that one did but carried tag 0.
            if (wav.format == 0) wav.error = "data before the format chunk";
            return wav;
        }
        // Chunks are padded to an even length, so an odd size skips one more byte; for example,
        // size 7 moves the reader 8 + 7 + 1 = 16 bytes on.
        at = body + size + (size & 1);
    }
    wav.error = "no data chunk";
    return wav;
}

std::vector<fs::path> WavFilesUnder(const fs::path& dir)
{
    std::vector<fs::path> files;
    // A missing folder gives no files, and the size check in EveryWavIsShortCleanPcm then reports
    // it.
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    // The list is sorted so that failures come out in a fixed order, whatever order the file
    // system lists them in.
    std::sort(files.begin(), files.end());
    return files;
}

// The spoken clips, in English in voice/ and in each other language in
// voice/<code>/.
const char* const kVoices[] = {"good", "goodjob", "verygood", "great", "excellent", "comeon", "oh"};
// Each of these folders under voice/ must hold all seven clips named in kVoices.
const char* const kOtherLanguages[] = {"de", "fr", "es", "pt_BR", "zh_CN"};

TEST(SoundFiles, EverySoundTheProgramPlaysIsThere)
{
    for (const char* name : kProgramSounds) EXPECT_TRUE(fs::is_regular_file(kWavDir / name)) << name;
    for (const char* language : kOtherLanguages) {
        for (const char* voice : kVoices) {
            const fs::path file = kWavDir / "voice" / language / (std::string(voice) + ".wav");
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
        }
    }
}

TEST(SoundFiles, EveryWavIsShortCleanPcm)
{
    const std::vector<fs::path> files = WavFilesUnder(kWavDir);
    // There must be at least as many files as program sounds, so an empty or wrong folder fails
    // here instead of passing with nothing checked.
    ASSERT_GE(files.size(), std::size(kProgramSounds));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const Wav wav = ReadWav(file);
        ASSERT_EQ(wav.error, "");
        EXPECT_EQ(wav.format, 1);  // PCM
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        // A rate of 0 would divide by zero below, so the length and level checks are skipped; the
        // rate expectation above has already failed.
        if (wav.rate <= 0) continue;

        // With one channel, each 16-bit sample is one frame, so 22050 samples at 22050 Hz last
        // exactly 1 second.
        const double seconds = static_cast<double>(wav.samples.size()) / wav.rate;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 4.0);

        // Loud enough to hear, never clipped: no run of three samples at the rails.
        int peak = 0, run = 0, longestRun = 0;
        for (int16_t s : wav.samples) {
            const int a = std::abs(static_cast<int>(s));
            peak = std::max(peak, a);
            // run counts consecutive samples within 67 of full scale; a run of 3 or more fails as
            // clipped.
            run = a >= 32700 ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
        // 3276 is a tenth of full scale, which is -20 dBFS.
        EXPECT_GT(peak, 32767 / 10) << "quieter than -20 dBFS";
        EXPECT_LT(longestRun, 3) << "clipped";

        // Starts and ends near zero, so neither edge clicks.
        ASSERT_FALSE(wav.samples.empty());
        // 328 is about 1% of full scale, so an edge sample any larger than that would be heard as
        // a click.
        EXPECT_LT(std::abs(static_cast<int>(wav.samples.front())), 328);
        EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 328);
    }
}

}  // namespace
