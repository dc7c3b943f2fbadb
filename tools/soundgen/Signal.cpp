/*
 * Synthesises and processes mono sample tracks, with no randomness that changes between runs.
 * AddNote, AddBell and AddNoise compute sounds one sample at a time from their start times
 * (converted with Track::Samples) and mix them into a Track through Add, which grows the track as
 * needed. Each source shapes its level over time with Envelope::Level. LowPass and AddReverb then
 * work in place on the whole track, and AddReverb lengthens it for its tail. Finish comes after
 * all of these, because it sets the final peak and any later mixing would change that peak.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

constexpr double kPi = std::numbers::pi;

double RaisedCosine(double x)  // 0 at x = 0, 1 at x = 1
{
    // Clamping lets callers pass ratios outside 0..1, such as t / attack past the end of the
    // attack, and get a flat 0 or 1 back.
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// Exponential glide from a to b; x runs from 0 to 1.
double Glide(double a, double b, double x)
{
    // A target of 0 or below means no glide, which is how Note and Noise mark "toHz = 0". Without
    // this check, the pow call would get a zero or negative ratio.
    if (b <= 0 || a == b) return a;
    return a * std::pow(b / a, x);
}

// Small, fast, deterministic white noise in -1..1.
class NoiseSource {
public:
    // A zero state would stay zero forever under the shift-xor steps, so a seed of 0 is replaced
    // by 1.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state is never zero, so it lies in 1..2^32-1. Dividing by 2^31 and subtracting 1
        // puts the result just above -1 and just below 1.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

}  // namespace

double NoteHz(double midi)
{
    // Each semitone multiplies the frequency by 2^(1/12). For example, midi 81 is 12 semitones
    // above 69, so it gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

int Track::Samples(double seconds)
{
    // The result is rounded to the nearest sample. For example, 0.01 s gives 441 samples and 0.001
    // s gives 44.
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

void Track::Add(int i, float value)
{
    if (i < 0) return;
    // Samples skipped over while growing are filled with silence, so sounds can be added in any
    // order of start time.
    if (i >= Size()) samples_.resize(static_cast<size_t>(i) + 1, 0.0f);
    samples_[static_cast<size_t>(i)] += value;
}

void Track::Extend(double seconds)
{
    const int n = Samples(seconds);
    if (n > Size()) samples_.resize(static_cast<size_t>(n), 0.0f);
}

void Track::Truncate(int size)
{
    // A size that is negative or not smaller than the current size leaves the track unchanged.
    if (size >= 0 && size < Size()) samples_.resize(static_cast<size_t>(size));
}

double Envelope::Level(double t, double length) const
{
    // Outside the sound the level is 0, and this also covers a zero length.
    if (t < 0 || t >= length) return 0;
    double level = 1.0;
    if (attack > 0 && t < attack) {
        level = RaisedCosine(t / attack);
    } else {
        // After the attack, the excess above sustain decays with time constant `decay`. For
        // example, with sustain 0.2 and decay 0.1, the level 0.1 s after the attack is 0.2 +
        // 0.8·e^-1 ≈ 0.49.
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }
    const double left = length - t;
    // The release multiplies whatever level the attack or decay gives, so even a sound cut short
    // during its attack still ends at zero.
    if (release > 0 && left < release) level *= RaisedCosine(left / release);
    return level;
}

void AddNote(Track& track, const Note& note)
{
    const int first = Track::Samples(note.start);
    const int count = Track::Samples(note.length);
    // Phase is accumulated from the current frequency rather than computed as hz·t. This keeps the
    // waveform continuous while the pitch glides or wobbles.
    double phase = 0;  // in cycles
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = Glide(note.hz, note.toHz, t / note.length);
        if (note.vibratoHz > 0) {
            // Vibrato eases in over the first 150 ms so the attack stays steady.
            const double depth = note.vibratoCents * RaisedCosine(t / 0.15);
            // A depth in cents scales the frequency by 2^(cents/1200). For example, 50 cents of
            // vibrato swings the pitch by about ±2.9%.
            hz *= std::pow(2.0, depth * std::sin(2 * kPi * note.vibratoHz * t) / 1200.0);
        }
        phase += hz / kSampleRate;
        // Keeping the phase within 0..1 stops it from growing without bound, which would cost sine
        // precision over long notes.
        phase -= std::floor(phase);

        double value = 0;
        if (note.wave == Wave::Sine) {
            value = std::sin(2 * kPi * phase);
        } else {
            for (int n = 1; n <= note.harmonics; ++n) {
                // Harmonics only rise with n, so the first one above maxHz or 0.45·44100 ≈ 19845
                // Hz ends the series.
                if (n * hz > note.maxHz || n * hz > 0.45 * kSampleRate) break;
                const bool odd = n % 2 == 1;
                double a = 0;
                switch (note.wave) {
                    case Wave::Triangle:
                        // The triangle's odd harmonics alternate in sign: n = 1 and 5 are
                        // positive, and n = 3 and 7 are negative.
                        a = odd ? ((n / 2) % 2 == 0 ? 1.0 : -1.0) / (n * n) : 0;
                        break;
                    case Wave::Square:
                        a = odd ? 1.0 / n : 0;
                        break;
                    case Wave::Saw:
                        a = 1.0 / n;
                        break;
                    case Wave::Sine:
                        break;
                }
                if (a != 0) value += a * std::sin(2 * kPi * n * phase);
            }
        }
        track.Add(first + i, static_cast<float>(note.amp * note.env.Level(t, note.length) * value));
    }
}

void AddBell(Track& track, const Bell& bell)
{
    const int first = Track::Samples(bell.start);
    const int count = Track::Samples(bell.length);
    // The decay of 1e9 and sustain of 1 make this envelope flat. It only adds a 2 ms rise and a
    // release of at most 50 ms (a quarter of the length for short bells), so the partials alone
    // shape the decay.
    const Envelope edges{0.002, 1e9, 1.0, std::min(0.05, bell.length / 4)};
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        for (const Partial& p : bell.partials) {
            const double hz = bell.hz * p.ratio;
            // Partials need not be sorted by ratio, so an overly high partial is skipped rather
            // than ending the loop.
            if (hz > 0.45 * kSampleRate) continue;
            value += p.amp * std::exp(-t / p.decay) * std::sin(2 * kPi * hz * t);
        }
        track.Add(first + i, static_cast<float>(bell.amp * edges.Level(t, bell.length) * value));
    }
}

std::vector<Partial> GlassPartials(double decay)
{
    // A tuned bar: the fundamental, a soft octave, and the bar's bright
    // inharmonic overtones that ring only briefly.
    return {{1.0, 1.0, decay},
            {2.0, 0.25, decay * 0.6},
            {2.76, 0.35, decay * 0.35},
            {5.40, 0.12, decay * 0.18},
            {8.93, 0.05, decay * 0.1}};
}

void StateVariableFilter::Set(double hz, double q)
{
    // The clamp keeps tan() finite and away from its pole at half the sample rate.
    hz = std::clamp(hz, 10.0, 0.49 * kSampleRate);
    const double g = std::tan(kPi * hz / kSampleRate);
    // k is the damping, so a higher q gives a narrower, more resonant band.
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void StateVariableFilter::Process(double in, double& low, double& band, double& high)
{
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The two integrator states are updated trapezoidally. This keeps the filter stable while Set
    // changes its coefficients on every sample.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    low = v2;
    band = v1;
    high = in - k_ * v1 - v2;
}

void AddNoise(Track& track, const Noise& noise)
{
    const int first = Track::Samples(noise.start);
    const int count = Track::Samples(noise.length);
    NoiseSource source(noise.seed);
    StateVariableFilter filter;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The coefficients are recomputed on every sample because the centre frequency glides.
        // Each Noise uses its own seed, so it renders the same way every time.
        filter.Set(Glide(noise.hz, noise.toHz, t / noise.length), noise.q);
        double low, band, high;
        filter.Process(source.Next(), low, band, high);
        track.Add(first + i, static_cast<float>(noise.amp * noise.env.Level(t, noise.length) * band));
    }
}

void LowPass(Track& track, double hz)
{
    // For example, hz = 1000 gives a ≈ 0.133, so each output moves about 13% of the way toward the
    // input.
    const double a = 1.0 - std::exp(-2 * kPi * hz / kSampleRate);
    double y = 0;
    for (int i = 0; i < track.Size(); ++i) {
        y += a * (track[i] - y);
        track[i] = static_cast<float>(y);
    }
}

void AddReverb(Track& track, double mix, double tail)
{
    // The track is extended first so that the combs run over silence and the echoes can ring out.
    track.Extend(track.Seconds() + tail);
    const int n = track.Size();
    std::vector<float> wet(static_cast<size_t>(n), 0.0f);

    // Four damped feedback combs in parallel ...
    const double combMs[] = {29.7, 37.1, 41.1, 43.7};
    for (double ms : combMs) {
        const int delay = Track::Samples(ms / 1000.0);
        // Each pass through a comb loses 3·ms/900 of a decade, so 0.9 s of passes add up to a
        // factor of 10^-3, or -60 dB. For example, 29.7 ms gives a feedback of about 0.80.
        const double feedback = std::pow(10.0, -3.0 * ms / 1000.0 / 0.9);  // about 0.9 s to -60 dB
        std::vector<double> line(static_cast<size_t>(delay), 0.0);
        double damp = 0;
        for (int i = 0; i < n; ++i) {
            const size_t at = static_cast<size_t>(i % delay);
            // The slot is read before it is overwritten, so `out` is the input from exactly
            // `delay` samples earlier.
            const double out = line[at];
            damp += 0.35 * (out - damp);  // darker with every pass
            line[at] = track[i] + feedback * damp;
            // Each comb is scaled by a quarter so that the four combs together stay near the
            // input's level.
            wet[static_cast<size_t>(i)] += static_cast<float>(out / 4);
        }
    }
    // ... then two all-passes to smear the echoes into a smooth tail.
    const double allpassMs[] = {5.0, 1.7};
    for (double ms : allpassMs) {
        const int delay = Track::Samples(ms / 1000.0);
        std::vector<double> line(static_cast<size_t>(delay), 0.0);
        const double g = 0.7;
        for (int i = 0; i < n; ++i) {
            const size_t at = static_cast<size_t>(i % delay);
            const double in = wet[static_cast<size_t>(i)];
            const double delayed = line[at];
            const double out = -g * in + delayed;
            line[at] = in + g * out;
            wet[static_cast<size_t>(i)] = static_cast<float>(out);
        }
    }
    // The wet signal is built entirely from the dry track before this line, and only then mixed
    // in.
    for (int i = 0; i < n; ++i) track[i] = static_cast<float>(track[i] + mix * wet[static_cast<size_t>(i)]);
}

void Finish(Track& track, double peakDb)
{
    int n = track.Size();
    if (n == 0) return;

    // Cut a tail that has died away below -70 dB of the peak.
    float loudest = 0;
    for (int i = 0; i < n; ++i) loudest = std::max(loudest, std::abs(track[i]));
    int last = n - 1;
    while (last > 0 && std::abs(track[last]) < loudest * 3.2e-4f) --last;
    // About 5 ms past the last audible sample is kept, so the final decay is not cut off.
    n = std::min(n, last + 1 + Track::Samples(0.005));
    track.Truncate(n);

    // DC blocker (one-pole high-pass at about 20 Hz).
    const double r = std::exp(-2 * kPi * 20.0 / kSampleRate);
    double x1 = 0, y1 = 0;
    for (int i = 0; i < n; ++i) {
        // This is a one-pole high-pass, y = x - x[n-1] + r·y[n-1]. With r close to 1 (about 0.997
        // here), it removes the constant offset while passing audible tones.
        const double y = track[i] - x1 + r * y1;
        x1 = track[i];
        y1 = y;
        track[i] = static_cast<float>(y);
    }

    // Ramps at both ends: 1 ms in, 10 ms out.
    const int in = std::min(n / 2, Track::Samples(0.001));
    const int out = std::min(n / 2, Track::Samples(0.010));
    for (int i = 0; i < in; ++i) track[i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / in));
    for (int i = 0; i < out; ++i)
        track[n - 1 - i] *= static_cast<float>(RaisedCosine(static_cast<double>(i) / out));

    float peak = 0;
    for (int i = 0; i < n; ++i) peak = std::max(peak, std::abs(track[i]));
    // A silent track is left as it is rather than divided by zero.
    if (peak <= 0) return;
    // The gain maps the peak to exactly peakDb. For example, -1 dBFS scales the loudest sample to
    // about 0.891.
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (int i = 0; i < n; ++i) track[i] = static_cast<float>(track[i] * gain);
}

}  // namespace soundgen
