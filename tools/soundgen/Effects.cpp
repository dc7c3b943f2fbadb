#include "Effects.h"

namespace soundgen {

namespace {

Envelope Env(double attack, double decay, double sustain, double release)
{
    return Envelope{attack, decay, sustain, release};
}

// A percussive envelope: quick attack, then an exponential fall to silence.
Envelope Hit(double attack, double decay, double release = 0.02)
{
    return Env(attack, decay, 0.0, release);
}

Note Tone(double start, double length, double hz, double amp, Wave wave, Envelope env)
{
    Note n;
    n.start = start;
    n.length = length;
    n.hz = hz;
    n.amp = amp;
    n.wave = wave;
    n.env = env;
    return n;
}

Note Glide(double start, double length, double hz, double toHz, double amp, Wave wave, Envelope env)
{
    Note n = Tone(start, length, hz, amp, wave, env);
    n.toHz = toHz;
    return n;
}

Noise Hiss(double start, double length, double hz, double toHz, double q, double amp, Envelope env,
           uint32_t seed)
{
    Noise n;
    n.start = start;
    n.length = length;
    n.hz = hz;
    n.toHz = toHz;
    n.q = q;
    n.amp = amp;
    n.env = env;
    n.seed = seed;
    return n;
}

Bell Glass(double start, double midi, double amp, double decay, double length)
{
    return Bell{start, NoteHz(midi), amp, length, GlassPartials(decay)};
}

// A brass-like note: band-limited saw with a soft attack and a gentle vibrato.
Note Brass(double start, double length, double midi, double amp)
{
    Note n = Tone(start, length, NoteHz(midi), amp, Wave::Saw, Env(0.025, 0.25, 0.7, 0.05));
    n.harmonics = 14;
    n.maxHz = 4500;
    n.vibratoHz = 5.5;
    n.vibratoCents = 12;
    return n;
}

// --- card table ----------------------------------------------------------

// A card flicked off the deck and landing on the cloth.
void MakeOutcard(Track& t)
{
    AddNoise(t, Hiss(0.0, 0.075, 1800, 5200, 0.8, 0.9, Env(0.004, 0.03, 0.0, 0.02), 11));
    AddNoise(t, Hiss(0.055, 0.05, 1300, 0, 1.5, 0.8, Hit(0.001, 0.012), 12));
    AddNote(t, Glide(0.055, 0.07, 170, 110, 0.35, Wave::Sine, Hit(0.002, 0.02)));
}

// A card picked up, or a question row chosen: a soft tap.
void MakeDown(Track& t)
{
    AddNote(t, Glide(0.0, 0.08, 880, 660, 0.6, Wave::Sine, Hit(0.002, 0.025)));
    Note body = Tone(0.0, 0.07, 440, 0.3, Wave::Triangle, Hit(0.002, 0.02));
    body.harmonics = 6;
    AddNote(t, body);
    AddNoise(t, Hiss(0.0, 0.025, 3000, 0, 2.0, 0.35, Hit(0.001, 0.006, 0.01), 21));
}

// A card or token dropped where it belongs: a bright two-note chime.
void MakeDropright(Track& t)
{
    AddBell(t, Glass(0.0, 88, 0.7, 0.18, 0.45));   // E6
    AddBell(t, Glass(0.06, 95, 0.45, 0.2, 0.45));  // B6
    AddReverb(t, 0.15, 0.3);
}

// A card sent back to where it came from: a soft falling "bonk".
void MakeDropwrong(Track& t)
{
    Note n = Glide(0.0, 0.24, 330, 200, 0.7, Wave::Triangle, Env(0.004, 0.08, 0.2, 0.06));
    n.harmonics = 7;
    AddNote(t, n);
    AddNote(t, Glide(0.0, 0.24, 165, 100, 0.35, Wave::Sine, Env(0.004, 0.1, 0.2, 0.06)));
    LowPass(t, 2500);
}

// Every card returned to its home: a quick ripple of cards being gathered.
void MakeReturn(Track& t)
{
    AddNoise(t, Hiss(0.0, 0.28, 2200, 700, 0.7, 0.3, Env(0.06, 1e9, 1.0, 0.15), 31));
    for (int i = 0; i < 4; ++i) {
        const double at = 0.02 + 0.05 * i;
        AddNoise(t, Hiss(at, 0.04, 2600 - 250 * i, 0, 1.4, 0.7, Hit(0.001, 0.01, 0.015), 32 + i));
        AddNote(t, Glide(at, 0.05, 200 - 15 * i, 130, 0.2, Wave::Sine, Hit(0.002, 0.015)));
    }
}

// "No solution" claimed wrongly, or the game is over: a gentle "uh-oh".
void MakeWrong(Track& t)
{
    Note first = Brass(0.0, 0.24, 67, 0.55);  // G4
    first.env = Env(0.02, 0.3, 0.6, 0.06);
    AddNote(t, first);
    Note second = Brass(0.26, 0.55, 63, 0.55);  // E flat 4, sagging a little
    second.toHz = NoteHz(62.3);
    second.env = Env(0.02, 0.4, 0.5, 0.22);
    second.vibratoCents = 25;
    AddNote(t, second);
    LowPass(t, 2200);
    AddReverb(t, 0.1, 0.2);
}

// A springy "boing": a sine gliding up with a fast wobble, its octave for
// small speakers, and a soft thump as the card meets the edge.
void MakeBoing(Track& t, double hz, double length)
{
    for (double octave : {1.0, 2.0}) {
        Note boing = Glide(0.0, length, hz * octave, hz * octave * 2, octave == 1 ? 0.6 : 0.18, Wave::Sine,
                           Env(0.003, length * 0.4, 0.1, 0.05));
        boing.vibratoHz = 20;
        boing.vibratoCents = 35;
        AddNote(t, boing);
    }
    AddNote(t, Glide(0.0, 0.06, 150, 90, 0.35, Wave::Sine, Hit(0.002, 0.02)));
}

// The celebrating card bouncing off the left or right edge.
void MakeRebound1(Track& t)
{
    MakeBoing(t, 420, 0.16);
}
// The celebrating card bouncing off the top or bottom edge: a lower bounce.
void MakeRebound2(Track& t)
{
    MakeBoing(t, 320, 0.18);
}

// --- boards ---------------------------------------------------------------

// A square selected: a short, soft blip.
void MakeSelect(Track& t)
{
    AddNote(t, Glide(0.0, 0.06, 1046.5, 1174.7, 0.6, Wave::Sine, Hit(0.002, 0.02, 0.015)));
    Note edge = Tone(0.0, 0.05, 1046.5, 0.15, Wave::Triangle, Hit(0.002, 0.012, 0.015));
    edge.harmonics = 3;
    AddNote(t, edge);
}

// New squares dropped onto the board: three rising bubbles.
void MakeAdd(Track& t)
{
    double hz = 480;
    for (int i = 0; i < 3; ++i) {
        AddNote(t, Glide(0.075 * i, 0.09, hz, hz * 1.6, 0.6, Wave::Sine, Hit(0.005, 0.04)));
        hz *= 1.26;
    }
}

// Two equal expressions eliminated: a sparkling rising arpeggio.
void MakeClear(Track& t)
{
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) AddBell(t, Glass(0.07 * i, notes[i], 0.55, 0.35, 0.7));
    AddNoise(t, Hiss(0.05, 0.5, 7500, 9500, 3.0, 0.12, Env(0.05, 0.15, 0.0, 0.1), 41));
    AddReverb(t, 0.2, 0.4);
}

// One square of an elimination fading away: a small sparkle.
void MakeClear2(Track& t)
{
    AddBell(t, Glass(0.0, 91, 0.6, 0.12, 0.25));  // G6
    AddNote(t, Glide(0.0, 0.05, 600, 1200, 0.3, Wave::Sine, Hit(0.002, 0.015)));
    AddReverb(t, 0.12, 0.15);
}

// A complete equation recognised: a two-tone rising chime.
void MakeExpReady(Track& t)
{
    AddBell(t, Glass(0.0, 79, 0.6, 0.3, 0.5));  // G5
    AddBell(t, Glass(0.1, 86, 0.6, 0.3, 0.5));  // D6
    AddReverb(t, 0.15, 0.3);
}

// A click refused: a soft double buzz.
void MakeError(Track& t)
{
    for (int i = 0; i < 2; ++i) {
        Note buzz = Tone(0.11 * i, 0.09, 150, 0.5, Wave::Square, Env(0.006, 1e9, 1.0, 0.03));
        buzz.harmonics = 11;
        buzz.maxHz = 2000;
        AddNote(t, buzz);
    }
    LowPass(t, 1800);
}

// A submitted selection that is no equation: a soft falling wobble.
void MakeHover(Track& t)
{
    Note wobble = Glide(0.0, 0.4, 660, 330, 0.6, Wave::Sine, Env(0.01, 0.25, 0.3, 0.12));
    wobble.vibratoHz = 9;
    wobble.vibratoCents = 60;
    AddNote(t, wobble);
    Note under = Glide(0.0, 0.4, 330, 165, 0.25, Wave::Triangle, Env(0.01, 0.25, 0.3, 0.12));
    under.harmonics = 5;
    AddNote(t, under);
}

// A falling square about to land: a soft wooden "tock" (two variants): a
// block's ringing partials over a low thump and a tiny click.
void MakeKnock(Track& t, double hz, uint32_t seed)
{
    AddNote(t, Glide(0.0, 0.11, hz, hz * 0.92, 0.5, Wave::Sine, Hit(0.001, 0.03)));
    AddNote(t, Tone(0.0, 0.05, hz * 2.7, 0.18, Wave::Sine, Hit(0.001, 0.01)));
    AddNote(t, Glide(0.0, 0.09, 150, 95, 0.45, Wave::Sine, Hit(0.002, 0.03)));
    AddNoise(t, Hiss(0.0, 0.025, hz * 2, 0, 1.5, 0.35, Hit(0.001, 0.005, 0.01), seed));
}
void MakeHit1(Track& t)
{
    MakeKnock(t, 640, 51);
}
void MakeHit2(Track& t)
{
    MakeKnock(t, 520, 52);
}

// --- screens --------------------------------------------------------------

// A screen sliding in (rising whoosh) or out (falling whoosh).
void MakeWhoosh(Track& t, double from, double to, uint32_t seed)
{
    AddNoise(t, Hiss(0.0, 0.6, from, to, 2.5, 1.0, Env(0.28, 1e9, 1.0, 0.3), seed));
    AddNoise(t, Hiss(0.0, 0.6, from * 2, to * 2, 2.0, 0.3, Env(0.3, 1e9, 1.0, 0.28), seed + 1));
}
void MakeSlipcome(Track& t)
{
    MakeWhoosh(t, 350, 3200, 61);
}
void MakeSlipgo(Track& t)
{
    MakeWhoosh(t, 3200, 350, 63);
}

// A game won: a short cheerful fanfare ending on a major chord with sparkles.
void MakeWin(Track& t)
{
    AddNote(t, Brass(0.00, 0.15, 67, 0.5));  // G4
    AddNote(t, Brass(0.14, 0.15, 72, 0.5));  // C5
    AddNote(t, Brass(0.28, 0.15, 76, 0.5));  // E5
    AddNote(t, Brass(0.42, 0.30, 79, 0.5));  // G5
    AddNote(t, Brass(0.72, 0.15, 76, 0.5));  // E5
    Note last = Brass(0.86, 0.9, 79, 0.5);   // G5, held
    last.env = Env(0.025, 0.5, 0.6, 0.35);
    AddNote(t, last);
    for (double midi : {72.0, 76.0}) {  // C5 and E5 under it
        Note chord = Brass(0.86, 0.9, midi, 0.3);
        chord.env = last.env;
        AddNote(t, chord);
    }
    LowPass(t, 5000);
    const double sparkles[] = {96, 100, 103, 108};  // C7 E7 G7 C8
    for (int i = 0; i < 4; ++i) AddBell(t, Glass(0.86 + 0.06 * i, sparkles[i], 0.12, 0.3, 0.6));
    AddReverb(t, 0.18, 0.5);
}

}  // namespace

const std::vector<Effect>& Effects()
{
    static const std::vector<Effect> effects = {
        {"add", "new squares dropped onto the board: three rising bubbles", -8, MakeAdd},
        {"clear", "two equal expressions eliminated: a sparkling rising arpeggio", -4, MakeClear},
        {"clear2", "one square of an elimination fading: a small sparkle", -6, MakeClear2},
        {"down", "a card picked up or a question chosen: a soft tap", -6, MakeDown},
        {"dropright", "an item dropped where it belongs: a bright two-note chime", -4, MakeDropright},
        {"dropwrong", "a card sent back to its place: a soft falling bonk", -7, MakeDropwrong},
        {"error", "a click refused: a soft double buzz", -12, MakeError},
        {"exp_ready", "a complete equation recognised: a two-tone rising chime", -4, MakeExpReady},
        {"hit1", "a falling square about to land: a soft wooden knock", -6, MakeHit1},
        {"hit2", "a falling square about to land: a lower wooden knock", -6, MakeHit2},
        {"hover", "a submitted selection that is no equation: a soft falling wobble", -9, MakeHover},
        {"outcard", "a card dealt from the deck: a flick and a light slap", -4, MakeOutcard},
        {"rebound1", "the celebrating card bouncing off a side: a soft boing", -7, MakeRebound1},
        {"rebound2", "the celebrating card bouncing off the top or bottom: a lower boing", -7, MakeRebound2},
        {"return", "everything returned home: a ripple of gathered cards", -6, MakeReturn},
        {"select", "a square selected: a short soft blip", -8, MakeSelect},
        {"slipcome", "a screen sliding in: a rising whoosh", -6, MakeSlipcome},
        {"slipgo", "a screen sliding out: a falling whoosh", -6, MakeSlipgo},
        {"win", "a game or mission won: a cheerful fanfare", -3, MakeWin},
        {"wrong", "a wrong claim or game over: a gentle uh-oh", -8, MakeWrong},
    };
    return effects;
}

Track Render(const Effect& effect)
{
    Track track;
    effect.make(track);
    Finish(track, effect.peakDb);
    return track;
}

}  // namespace soundgen
