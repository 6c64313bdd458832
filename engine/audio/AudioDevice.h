#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioClip;
class World;

// The one OpenAL output. Only the windowed game opens it; headless runs and
// ordinary tests never do, and sources and listeners then keep their
// bookkeeping without touching OpenAL. The device owns a fixed pool of OpenAL
// sources ("voices") that every AudioSource borrows while it sounds, and one
// buffer per clip, uploaded on first play or by Preload.
class AudioDevice {
public:
    enum class Kind {
        Speakers, // the default output
        Silent,   // no output could be opened: a device that is never mixed
        Loopback, // mixes only inside Render, so tests can measure the mix
    };

    using Voice = int;
    static constexpr Voice kNoVoice = -1;
    static constexpr int kMaxVoices = 64;
    static constexpr int kDefaultSampleRate = 44100;

    // The default output; without one, a silent device, said in one log line.
    // Null when even that fails or a device is already open.
    static std::unique_ptr<AudioDevice> Open();
    // Null, with a log line, when ALC_SOFT_loopback is missing.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = kDefaultSampleRate);
    static AudioDevice *Current(); // the open device of the active world (the one it was opened in), or null

    AudioDevice(const AudioDevice &) = delete;
    AudioDevice &operator=(const AudioDevice &) = delete;
    ~AudioDevice();

    Kind GetKind() const { return _kind; }
    int SampleRate() const { return _sampleRate; }
    // Differs for every opening, so holders of voices notice a reopened device.
    std::uint32_t Epoch() const { return _epoch; }

    // Uploads the clip now instead of at its first play.
    void Preload(const AudioClip &clip);
    std::size_t BufferCount() const { return _buffers.size(); }
    int VoiceCount() const { return static_cast<int>(_voiceSources.size()); }
    // Busy voices, after taking back the ones that have played out.
    int VoicesInUse();

    // Loopback only: mixes `frameCount` stereo frames, left then right, into
    // `interleaved` (2 * frameCount floats). False for other kinds.
    bool Render(float *interleaved, int frameCount);

    // Engine y is up and z forward with x to the right (left-handed); OpenAL
    // is right-handed, so z flips on the way in.
    static std::array<float, 3> ToDeviceSpace(glm::vec3 v) { return {v.x, v.y, -v.z}; }

    // ---- engine internals (AudioSource, AudioListener, AudioClip)
    Voice AcquireVoiceInternal();           // kNoVoice when all are busy
    void ReleaseVoiceInternal(Voice voice); // stops it and detaches its buffer
    void FinishVoiceInternal(Voice voice);  // taken back once it has played out
    unsigned VoiceSourceInternal(Voice voice) const { return _voiceSources[static_cast<std::size_t>(voice)]; }
    unsigned BufferInternal(const AudioClip &clip); // 0 for a clip that cannot sound
    void ForgetClipInternal(const AudioClip *clip);

private:
    struct Backend;

    AudioDevice(Kind kind, std::unique_ptr<Backend> backend, int sampleRate);
    static std::unique_ptr<AudioDevice> OpenLoopbackAs(Kind kind, int sampleRate, const char *&failure);
    unsigned Upload(const AudioClip &clip);
    void ReclaimFinished();

    struct Registration {
        AudioDevice *current = nullptr;
    };

    Kind _kind;
    std::unique_ptr<Backend> _backend;
    int _sampleRate;
    std::uint32_t _epoch;
    World *_home; // the world it was opened in; null: before any world
    bool _float32Buffers = false;
    bool _warnedVoicesBusy = false;
    std::vector<unsigned> _voiceSources;
    std::vector<Voice> _freeVoices; // capacity of every voice, so release never allocates
    std::vector<bool> _voiceBusy;
    std::vector<Voice> _finishing; // handed back by sources, still sounding their last samples
    std::unordered_map<const AudioClip *, unsigned> _buffers;
    std::vector<short> _shortScratch; // loopback without float output; uploads without float buffers
    std::vector<float> _floatScratch; // clips with non-finite samples
};

} // namespace Engine
