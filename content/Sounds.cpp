/*
 * Synthesises the game's sounds as sample buffers when a Sounds object is constructed. Tone makes
 * a single decaying sweep mixed with noise, while Melody and Beeps string several tones together.
 * The constructor passes each buffer to Add, which stores the clip and returns the pointer kept in
 * the public field. The same clips can be found by name through Get, which is how tuning files
 * refer to them.
 */
#include "content/Sounds.h"

#include <cmath>
#include <cstdint>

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

} // namespace

Sounds::Sounds() {
    explosion = Add("explosion", Tone(1.2f, 60.0f, -30.0f, 3.0f, 0.85f));
    engineIdle = Add("engineIdle", Tone(1.0f, 45.0f, 0.0f, 0.0f, 0.2f));
    engineRun = Add("engineRun", Tone(1.0f, 90.0f, 0.0f, 0.0f, 0.25f));
    drifting = Add("drifting", Tone(1.0f, 900.0f, 0.0f, 0.0f, 0.7f));
    kill = Add("kill", Tone(0.3f, 880.0f, 600.0f, 6.0f, 0.0f));
    endGame = Add("endGame", Melody({523.0f, 392.0f, 262.0f}, 0.25f));
    win = Add("win", Melody({523.0f, 659.0f, 784.0f, 1047.0f}, 0.2f));
    mainMenuMusic = Add("mainMenuMusic", Melody({262.0f, 330.0f, 392.0f, 330.0f}, 0.5f));
    gameplayMusic = Add("gameplayMusic", Melody({196.0f, 196.0f, 233.0f, 262.0f}, 0.4f));
    ambience = Add("ambience", Tone(2.0f, 30.0f, 0.0f, 0.0f, 0.9f));
    shot = Add("shot", Tone(0.25f, 200.0f, -400.0f, 12.0f, 0.6f));
    ram = Add("ram", Tone(0.4f, 120.0f, -100.0f, 8.0f, 0.5f));
    pickup = Add("pickup", Tone(0.2f, 660.0f, 800.0f, 8.0f, 0.0f));
    drop = Add("drop", Tone(0.2f, 440.0f, -600.0f, 8.0f, 0.0f));
    click = Add("click", Tone(0.05f, 1500.0f, -800.0f, 60.0f, 0.15f));
    countdown = Add("countdown", Beeps(8, 1.0f, 660.0f)); // the tuned eight-second respawn wait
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
