#include "content/Sounds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace Zindar::Content {

namespace {

constexpr int kRate = 22050;
constexpr float kTau = 6.2831853f;

// A small fixed-seed noise source: the sounds are the same on every run and
// do not touch the game's random source.
struct Noise {
    // Must not be zero: the shifts and XORs below would then yield zero for ever.
    std::uint32_t state = 0x12345678u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0 to 2, and the subtraction centres it on -1
        // to 1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

std::vector<float> Tone(float seconds, float frequency, float sweep, float decay, float noiseMix) {
    Noise noise;
    // The fraction is cut off: 0.25 seconds at 22050 samples gives 5512, not 5512.5.
    const int count = static_cast<int>(seconds * kRate);
    std::vector<float> samples(static_cast<std::size_t>(count));
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Phase is summed step by step so that a changing frequency bends the wave without jumps.
        // The explosion starts at 60 Hz and, at -30 Hz per second, nears 24 Hz after 1.2 seconds.
        phase += kTau * (frequency + sweep * t) / kRate;
        const float wave = std::sin(phase) * (1.0f - noiseMix) + noise.Next() * noiseMix;
        // The factor 0.5 keeps peaks within half of full scale. A decay of 0 holds the level
        // steady, as the engine sounds need.
        samples[static_cast<std::size_t>(i)] = 0.5f * wave * std::exp(-decay * t);
    }
    return samples;
}

std::vector<float> Melody(const std::vector<float> &notes, float noteSeconds) {
    std::vector<float> samples;
    for (float note : notes) {
        std::vector<float> part = Tone(noteSeconds, note, 0.0f, 2.0f, 0.0f);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

// `count` short beeps `interval` seconds apart, the last one higher: a countdown.
std::vector<float> Beeps(int count, float interval, float frequency) {
    std::vector<float> samples;
    for (int i = 0; i < count; ++i) {
        std::vector<float> beep = Tone(0.12f, i + 1 == count ? frequency * 1.5f : frequency, 0.0f, 20.0f, 0.0f);
        // Pads the beep with silence to a full interval, so beeps start evenly: at 1 second, some
        // 2646 sounding samples are followed by silence up to 22050. An interval shorter than the
        // beep would cut it off.
        beep.resize(static_cast<std::size_t>(interval * kRate), 0.0f);
        samples.insert(samples.end(), beep.begin(), beep.end());
    }
    return samples;
}

// ---------------------------------------------------------------- music

// The loops are written note by note into a buffer whose end wraps round to
// its start, so a note ringing past the last bar sounds on into the first and
// the loop has no seam. Oscillators read one sine table and envelopes decay
// by multiplication: the three loops take about ten milliseconds to make.
class Loop {
public:
    Loop(float bpm, int bars) : _beat(60.0f / bpm), _samples(static_cast<std::size_t>(bars * 4 * _beat * kRate)) {
        for (std::size_t i = 0; i < kTable; ++i)
            _sine[i] = std::sin(kTau * static_cast<float>(i) / static_cast<float>(kTable));
    }

    // A tone of `beats` length from `startBeat`: attack, then an exponential
    // decay, faded out over its last 20 ms. `harmonics` weighs partials 1, 2, 3 ...
    void Note(float startBeat, float beats, float frequency, float amplitude, float attack, float decay,
              std::initializer_list<float> harmonics) {
        const std::size_t start = static_cast<std::size_t>(startBeat * _beat * kRate);
        const int count = static_cast<int>(beats * _beat * kRate);
        const float release = 0.02f * kRate;
        const float step = frequency * static_cast<float>(kTable) / kRate;
        const float fall = std::exp(-decay / kRate); // the decay, one sample at a time
        const int attackSamples = static_cast<int>(attack * kRate);
        float decayed = amplitude;
        float phase = 0.0f;
        for (int i = 0; i < count; ++i) {
            float envelope = decayed;
            decayed *= fall;
            if (i < attackSamples) envelope *= static_cast<float>(i) / static_cast<float>(attackSamples);
            if (static_cast<float>(count - i) < release) envelope *= static_cast<float>(count - i) / release;
            float wave = 0.0f;
            float partial = 1.0f;
            for (float weight : harmonics) {
                wave += weight * Sine(phase * partial);
                partial += 1.0f;
            }
            At(start + static_cast<std::size_t>(i)) += envelope * wave;
            phase += step;
            if (phase >= static_cast<float>(kTable) * 64.0f) phase -= static_cast<float>(kTable) * 64.0f;
        }
    }

    // A drum: a sine sweeping down from `from` to `to` Hz with noise on top.
    void Drum(float startBeat, float seconds, float from, float to, float amplitude, float decay, float noiseMix) {
        const std::size_t start = static_cast<std::size_t>(startBeat * _beat * kRate);
        const int count = static_cast<int>(seconds * kRate);
        const float fall = std::exp(-decay / kRate);
        const float sweepFall = std::exp(-30.0f / kRate);
        float envelope = amplitude;
        float sweep = from - to;
        float phase = 0.0f;
        for (int i = 0; i < count; ++i) {
            phase += (to + sweep) * static_cast<float>(kTable) / kRate;
            const float wave = Sine(phase) * (1.0f - noiseMix) + _noise.Next() * noiseMix;
            At(start + static_cast<std::size_t>(i)) += envelope * wave;
            envelope *= fall;
            sweep *= sweepFall;
        }
    }

    std::vector<float> Take() { return std::move(_samples); }

private:
    static constexpr std::size_t kTable = 2048;

    float Sine(float phase) const { return _sine[static_cast<std::size_t>(phase) & (kTable - 1)]; }
    // notes are shorter than the loop, so one wrap is enough
    float &At(std::size_t i) { return _samples[i < _samples.size() ? i : i - _samples.size()]; }

    float _beat; // seconds
    std::vector<float> _samples;
    std::array<float, kTable> _sine{};
    Noise _noise;
};

// Equal temperament from A4 = 440 Hz; `semitones` above or below it.
float Pitch(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

// Chords as semitones from A4: root, third, fifth.
struct Chord {
    int root, third, fifth;
};

// The menu: an easy C major loop (C, Am, F, G twice) at 96 beats a minute,
// a soft pad under a plucked arpeggio and a round bass.
std::vector<float> MenuTrack() {
    const Chord chords[] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    Loop loop(96.0f, 8);
    for (int bar = 0; bar < 8; ++bar) {
        const Chord &c = chords[bar % 4];
        const float at = static_cast<float>(bar * 4);
        for (int note : {c.root, c.third, c.fifth}) loop.Note(at, 4.0f, Pitch(note), 0.035f, 0.4f, 0.2f, {1.0f, 0.25f});
        loop.Note(at, 2.0f, Pitch(c.root - 24), 0.11f, 0.01f, 1.5f, {1.0f, 0.4f, 0.15f});
        loop.Note(at + 2.0f, 2.0f, Pitch(c.root - 24), 0.09f, 0.01f, 1.5f, {1.0f, 0.4f, 0.15f});
        const int arpeggio[] = {c.root, c.third, c.fifth, c.root + 12, c.fifth, c.third, c.fifth, c.root + 12};
        for (int step = 0; step < 8; ++step)
            loop.Note(at + 0.5f * static_cast<float>(step), 0.9f, Pitch(arpeggio[step] + 12), 0.045f, 0.005f, 5.0f,
                      {1.0f, 0.2f});
        for (int beat = 0; beat < 4; ++beat)
            loop.Drum(at + static_cast<float>(beat) + 0.5f, 0.05f, 8000.0f, 6000.0f, 0.012f, 60.0f, 1.0f);
    }
    return loop.Take();
}

// The match: a driving A minor loop (Am, F, C, G twice) at 128 beats a
// minute, eighth-note bass, kick on every beat, snare on two and four, and a
// short lead figure over the second half.
std::vector<float> MatchTrack() {
    const Chord chords[] = {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}};
    Loop loop(128.0f, 8);
    for (int bar = 0; bar < 8; ++bar) {
        const Chord &c = chords[bar % 4];
        const float at = static_cast<float>(bar * 4);
        for (int step = 0; step < 8; ++step)
            loop.Note(at + 0.5f * static_cast<float>(step), 0.5f, Pitch(c.root - 24 + (step % 4 == 3 ? 12 : 0)), 0.09f,
                      0.004f, 4.0f, {1.0f, 0.5f, 0.33f, 0.25f});
        for (int note : {c.root, c.third, c.fifth})
            loop.Note(at, 4.0f, Pitch(note - 12), 0.022f, 0.05f, 0.4f, {1.0f, 0.5f, 0.3f});
        for (int beat = 0; beat < 4; ++beat) {
            loop.Drum(at + static_cast<float>(beat), 0.3f, 150.0f, 45.0f, 0.16f, 12.0f, 0.05f);
            if (beat % 2 == 1) loop.Drum(at + static_cast<float>(beat), 0.18f, 220.0f, 180.0f, 0.07f, 18.0f, 0.7f);
            loop.Drum(at + static_cast<float>(beat) + 0.5f, 0.04f, 9000.0f, 7000.0f, 0.015f, 80.0f, 1.0f);
        }
        if (bar >= 4) {
            const int figure[] = {c.fifth + 12, c.third + 12, c.root + 12, c.third + 12};
            for (int step = 0; step < 4; ++step)
                loop.Note(at + static_cast<float>(step), 0.75f, Pitch(figure[step]), 0.035f, 0.01f, 3.0f,
                          {1.0f, 0.3f, 0.1f});
        }
    }
    return loop.Take();
}

// The arena: a crowd murmur and wind, band-limited noise that swells twice a
// loop. The filters run round the buffer twice so the end meets the start.
std::vector<float> ArenaAmbience() {
    constexpr float kSeconds = 8.0f;
    const std::size_t count = static_cast<std::size_t>(kSeconds * kRate);
    std::vector<float> white(count);
    Noise noise;
    for (float &sample : white) sample = noise.Next();
    std::vector<float> samples(count);
    float low = 0.0f;  // the wind, below about 150 Hz
    float band = 0.0f; // the murmur, about 300 Hz to 1 kHz
    float bandLow = 0.0f;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < count; ++i) {
            low += 0.04f * (white[i] - low);
            band += 0.25f * (white[i] - band);
            bandLow += 0.08f * (band - bandLow);
            const float t = static_cast<float>(i) / kRate;
            const float swell = 0.75f + 0.25f * std::sin(kTau * 2.0f * t / kSeconds);
            samples[i] = swell * (0.35f * low + 0.12f * (band - bandLow));
        }
    return samples;
}

} // namespace

Sounds::Sounds(bool withMusic) {
    explosion = Add("explosion", Tone(1.2f, 60.0f, -30.0f, 3.0f, 0.85f));
    engineIdle = Add("engineIdle", Tone(1.0f, 45.0f, 0.0f, 0.0f, 0.2f));
    engineRun = Add("engineRun", Tone(1.0f, 90.0f, 0.0f, 0.0f, 0.25f));
    drifting = Add("drifting", Tone(1.0f, 900.0f, 0.0f, 0.0f, 0.7f));
    kill = Add("kill", Tone(0.3f, 880.0f, 600.0f, 6.0f, 0.0f));
    endGame = Add("endGame", Melody({523.0f, 392.0f, 262.0f}, 0.25f));
    win = Add("win", Melody({523.0f, 659.0f, 784.0f, 1047.0f}, 0.2f));
    shot = Add("shot", Tone(0.25f, 200.0f, -400.0f, 12.0f, 0.6f));
    ram = Add("ram", Tone(0.4f, 120.0f, -100.0f, 8.0f, 0.5f));
    pickup = Add("pickup", Tone(0.2f, 660.0f, 800.0f, 8.0f, 0.0f));
    drop = Add("drop", Tone(0.2f, 440.0f, -600.0f, 8.0f, 0.0f));
    click = Add("click", Tone(0.05f, 1500.0f, -800.0f, 60.0f, 0.15f));
    countdown = Add("countdown", Beeps(8, 1.0f, 660.0f));      // the tuned eight-second respawn wait
    flame = Add("flame", Tone(2.0f, 30.0f, 0.0f, 0.0f, 0.9f)); // mostly noise: a roar, not a note
    if (!withMusic) return;
    mainMenuMusic = Add("mainMenuMusic", MenuTrack());
    gameplayMusic = Add("gameplayMusic", MatchTrack());
    ambience = Add("ambience", ArenaAmbience());
}

const Engine::AudioClip *Sounds::Add(const std::string &name, std::vector<float> samples) {
    // Each clip has its own allocation, so the pointers already handed out stay valid when the
    // vector grows. They live as long as this Sounds object.
    _clips.push_back(std::make_unique<Engine::AudioClip>(name, std::move(samples), kRate));
    return _clips.back().get();
}

const Engine::AudioClip *Sounds::Get(const std::string &name) const {
    // The first match wins, so a second clip added under the same name could not be reached by
    // name.
    for (const auto &clip : _clips)
        if (clip->Name() == name) return clip.get();
    return nullptr;
}

} // namespace Zindar::Content
