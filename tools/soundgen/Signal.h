#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Building blocks of the sound generator: a mono track of float samples and
// the oscillators, noise, filters and envelopes that are mixed into it.
// Everything is deterministic, so a build always produces the same files.
namespace soundgen {

inline constexpr int kSampleRate = 44100;

// Frequency of a MIDI note number (69 is A4 = 440 Hz).
double NoteHz(double midi);

// A mono track of samples in -1..1, growing as sounds are added to it.
class Track {
public:
    // Number of samples covering `seconds`.
    static int Samples(double seconds);

    int Size() const { return static_cast<int>(samples_.size()); }
    double Seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    float& operator[](int i) { return samples_[static_cast<std::size_t>(i)]; }
    float operator[](int i) const { return samples_[static_cast<std::size_t>(i)]; }
    const std::vector<float>& Data() const { return samples_; }

    // Adds `value` at sample index `i`, growing the track when needed.
    void Add(int i, float value);
    // Makes the track at least `seconds` long (silence is appended).
    void Extend(double seconds);
    // Drops every sample from index `size` on.
    void Truncate(int size);

private:
    std::vector<float> samples_;
};

// Attack / decay / sustain / release envelope. Attack and release are
// raised-cosine ramps, so every sound starts and ends at zero without a click;
// the decay falls exponentially from 1 towards `sustain`.
struct Envelope {
    double attack = 0.005;  // seconds from 0 to full level
    double decay = 1e9;     // time constant of the fall after the attack
    double sustain = 1.0;   // level the decay falls towards
    double release = 0.02;  // seconds of the final ramp down to 0

    // Level at time t of a sound `length` seconds long.
    double Level(double t, double length) const;
};

enum class Wave {
    Sine,
    Triangle,  // odd harmonics falling as 1/n^2: soft, flute-like
    Square,    // odd harmonics falling as 1/n: hollow, reedy
    Saw,       // all harmonics falling as 1/n: bright, brassy
};

// One pitched note. The pitch glides exponentially from `hz` to `toHz` over
// the note; the waveform is built from band-limited harmonics, at most
// `harmonics` of them and never above `maxHz`, so nothing aliases.
struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds, including the release
    double hz = 440;
    double toHz = 0;  // 0: no glide
    double amp = 0.5;
    Wave wave = Wave::Sine;
    int harmonics = 12;
    double maxHz = 9000;
    Envelope env;
    double vibratoHz = 0;
    double vibratoCents = 0;
};
void AddNote(Track& track, const Note& note);

// A struck bell or glass: sine partials at the given frequency ratios, each
// dying away exponentially; higher partials die sooner.
struct Partial {
    double ratio;
    double amp;
    double decay;  // time constant in seconds
};
struct Bell {
    double start = 0;
    double hz = 1000;
    double amp = 0.5;
    double length = 1.0;
    std::vector<Partial> partials;
};
void AddBell(Track& track, const Bell& bell);
// Partials of a glockenspiel-like bar: bright and clean.
std::vector<Partial> GlassPartials(double decay);

// Filtered white noise: a band-pass whose centre glides from `hz` to `toHz`
// (exponentially), with quality `q`.
struct Noise {
    double start = 0;
    double length = 0;
    double hz = 1000;
    double toHz = 0;  // 0: fixed centre
    double q = 1.0;
    double amp = 0.5;
    Envelope env;
    uint32_t seed = 1;
};
void AddNoise(Track& track, const Noise& noise);

// Zero-delay-feedback state-variable filter (stable at every cutoff).
class StateVariableFilter {
public:
    void Set(double hz, double q);
    // Processes one sample; returns the low-, band- and high-pass outputs.
    void Process(double in, double& low, double& band, double& high);

private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// In-place one-pole low-pass at `hz`.
void LowPass(Track& track, double hz);
// Small room reverb (parallel combs into all-passes) mixed in at `mix`;
// the track grows by `tail` seconds so the reverb can die away.
void AddReverb(Track& track, double mix, double tail);

// Makes the track ready to be written: removes any DC offset, ramps the
// first and last milliseconds to zero and scales the peak to `peakDb` dBFS.
void Finish(Track& track, double peakDb);

}  // namespace soundgen
