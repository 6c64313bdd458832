/*
 * Opens the process's OpenAL output, lends its sources out as voices and keeps one buffer per clip
 * address. Both openers make a context current before the constructor runs, since it creates the
 * sources there. A voice goes from the free list to a borrower, then back at once through release,
 * or through the finishing list, which is swept when a voice is acquired or counted. Buffers
 * appear on first request and stay until their clip is forgotten or the device closes.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {

// OpenAL's current context is the process's: one device open at a time,
// whichever world it serves.
AudioDevice *g_open = nullptr;
// Incremented before use, so the first device gets epoch 1 and differs from the 0 an AudioSource
// starts with.
std::uint32_t g_lastEpoch = 0;

const char *AlErrorName(ALenum error) {
    switch (error) {
    case AL_INVALID_NAME:
        return "invalid name";
    case AL_INVALID_ENUM:
        return "invalid enum";
    case AL_INVALID_VALUE:
        return "invalid value";
    case AL_INVALID_OPERATION:
        return "invalid operation";
    case AL_OUT_OF_MEMORY:
        return "out of memory";
    default:
        return "unknown error";
    }
}

short ToShort(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<short>(std::lround(clamped * 32767.0f));
}

} // namespace

// Owns the device and context from the moment each is created, so an opener can return early at
// any step and leave the cleanup to the destructor. renderSamples stays null for the speaker
// output, which mixes by itself.
struct AudioDevice::Backend {
    ALCdevice *device = nullptr;
    ALCcontext *context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    ALCenum renderType = ALC_FLOAT_SOFT;

    // The order matters: a context must stop being current before it is destroyed, and must be
    // gone before its device closes.
    ~Backend() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

// ---- opening and closing

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (g_open) {
        assert(!"an audio device is already open");
        Log::Error("AudioDevice: a device is already open; close it before opening another");
        return nullptr;
    }
    auto backend = std::make_unique<Backend>();
    backend->device = alcOpenDevice(nullptr);
    if (backend->device) {
        backend->context = alcCreateContext(backend->device, nullptr);
        if (backend->context && alcMakeContextCurrent(backend->context)) {
            const ALCchar *name = alcGetString(backend->device, ALC_DEVICE_SPECIFIER);
            // Preset so that a failed rate query still leaves a usable value.
            ALCint rate = kDefaultSampleRate;
            alcGetIntegerv(backend->device, ALC_FREQUENCY, 1, &rate);
            Log::Info("AudioDevice: playing through '{}'", name ? name : "default output");
            return std::unique_ptr<AudioDevice>(new AudioDevice(Kind::Speakers, std::move(backend), rate));
        }
    }
    // Closes whatever half of the default output did open before the fallback creates a device and
    // context of its own.
    backend.reset();

    const char *failure = nullptr;
    std::unique_ptr<AudioDevice> silent = OpenLoopbackAs(Kind::Silent, kDefaultSampleRate, failure);
    if (silent)
        Log::Warn("AudioDevice: no sound output could be opened; the game runs silent");
    else
        Log::Warn("AudioDevice: no sound output could be opened and no silent device either ({}); sound is off",
                  failure);
    return silent;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (g_open) {
        assert(!"an audio device is already open");
        Log::Error("AudioDevice: a device is already open; close it before opening another");
        return nullptr;
    }
    const char *failure = nullptr;
    std::unique_ptr<AudioDevice> device = OpenLoopbackAs(Kind::Loopback, sampleRate, failure);
    if (!device) Log::Warn("AudioDevice: no loopback device ({})", failure);
    return device;
}

// Shared by both openers, which check g_open first; nothing here does. Each null return sets
// `failure` for the caller's log line, and success leaves it untouched.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopbackAs(Kind kind, int sampleRate, const char *&failure) {
    if (sampleRate <= 0) sampleRate = kDefaultSampleRate;
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        failure = "OpenAL lacks ALC_SOFT_loopback";
        return nullptr;
    }
    auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto isFormatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto backend = std::make_unique<Backend>();
    backend->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !isFormatSupported || !backend->renderSamples) {
        failure = "ALC_SOFT_loopback functions are missing";
        return nullptr;
    }
    backend->device = openLoopback(nullptr);
    if (!backend->device) {
        failure = "the loopback device did not open";
        return nullptr;
    }
    // Float is preferred because Render can then mix straight into the caller's array; with shorts
    // it has to convert.
    if (isFormatSupported(backend->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
        backend->renderType = ALC_FLOAT_SOFT;
    else if (isFormatSupported(backend->device, sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT))
        backend->renderType = ALC_SHORT_SOFT;
    else {
        failure = "no stereo render format at this rate";
        return nullptr;
    }
    // plain stereo panning, so what tests measure does not hang on a user's HRTF setting
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 backend->renderType,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    backend->context = alcCreateContext(backend->device, attributes);
    if (!backend->context || !alcMakeContextCurrent(backend->context)) {
        failure = "no context on the loopback device";
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(kind, std::move(backend), sampleRate));
}

// Needs the new context to be current already. The world is remembered in _home so that the
// destructor clears the registration there, even if another world is active by then.
AudioDevice::AudioDevice(Kind kind, std::unique_ptr<Backend> backend, int sampleRate)
    : _kind(kind), _backend(std::move(backend)), _sampleRate(sampleRate), _epoch(++g_lastEpoch),
      _home(World::CurrentOrNull()) {
    g_open = this;
    World::Local<Registration>().current = this;
    // Drops any stale error, which the first check in the loop below would otherwise take for a
    // failed source.
    alGetError();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0.0f); // sources carry no velocity; speed is heard through pitch
    _float32Buffers = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;

    _voiceSources.reserve(kMaxVoices);
    for (int i = 0; i < kMaxVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break; // the device has fewer sources: keep what it gave
        _voiceSources.push_back(source);
    }
    if (_voiceSources.size() < static_cast<std::size_t>(kMaxVoices))
        Log::Warn("AudioDevice: only {} of {} voices available", _voiceSources.size(), kMaxVoices);
    _voiceBusy.assign(_voiceSources.size(), false);
    _freeVoices.reserve(_voiceSources.size());
    _finishing.reserve(_voiceSources.size());
    // Pushed in descending order because voices are taken from the back: with 64 sources the list
    // runs 63 to 0 and voice 0 goes out first.
    for (int i = static_cast<int>(_voiceSources.size()) - 1; i >= 0; --i) _freeVoices.push_back(i);
}

// Every OpenAL call here needs the context, so the backend goes only after sources and buffers.
// Sources let go of their buffers first, since an attached buffer cannot be deleted.
AudioDevice::~AudioDevice() {
    for (ALuint source : _voiceSources) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!_voiceSources.empty()) alDeleteSources(static_cast<ALsizei>(_voiceSources.size()), _voiceSources.data());
    for (const auto &[clip, buffer] : _buffers)
        if (buffer) alDeleteBuffers(1, &buffer);
    _backend.reset();
    if (g_open == this) g_open = nullptr;
    if (WorldLocals *locals = World::LocalsOfInternal(_home)) {
        // Cleared only if it still points here, so another device's registration in that world
        // survives.
        Registration &registration = locals->Get<Registration>();
        if (registration.current == this) registration.current = nullptr;
    }
}

AudioDevice *AudioDevice::Current() {
    // a device opened before any world serves every world that has none of its own
    if (AudioDevice *own = World::Local<Registration>().current) return own;
    return World::LocalsOfInternal(nullptr)->Get<Registration>().current;
}

// ---- mixing

bool AudioDevice::Render(float *interleaved, int frameCount) {
    if (_kind != Kind::Loopback || !interleaved || frameCount <= 0) return false;
    if (_backend->renderType == ALC_FLOAT_SOFT) {
        _backend->renderSamples(_backend->device, interleaved, frameCount);
        return true;
    }
    // Two samples per frame: 512 frames need 1024 shorts. The scratch is shared with Upload and
    // holds nothing between calls.
    const std::size_t count = static_cast<std::size_t>(frameCount) * 2;
    if (_shortScratch.size() < count) _shortScratch.resize(count);
    _backend->renderSamples(_backend->device, _shortScratch.data(), frameCount);
    // Dividing by 32768 maps the lowest short, -32768, to exactly -1.0, while 32767 lands just
    // below 1.0.
    for (std::size_t i = 0; i < count; ++i) interleaved[i] = static_cast<float>(_shortScratch[i]) / 32768.0f;
    return true;
}

// ---- voices

AudioDevice::Voice AudioDevice::AcquireVoiceInternal() {
    // Voices that have played out return to the free list only in this sweep, so it must run
    // before the pool is judged full.
    ReclaimFinished();
    if (_freeVoices.empty()) {
        if (!_warnedVoicesBusy)
            Log::Warn("AudioDevice: all {} voices are busy; new sounds are dropped until one ends", VoiceCount());
        _warnedVoicesBusy = true;
        return kNoVoice;
    }
    const Voice voice = _freeVoices.back();
    _freeVoices.pop_back();
    _voiceBusy[static_cast<std::size_t>(voice)] = true;
    return voice;
}

// The busy check makes a second release do nothing; without it the voice would enter the free list
// twice and be lent to two borrowers. kNoVoice falls out at the range check. Releasing also rearms
// the warning about busy voices.
void AudioDevice::ReleaseVoiceInternal(Voice voice) {
    if (voice < 0 || voice >= VoiceCount() || !_voiceBusy[static_cast<std::size_t>(voice)]) return;
    const ALuint source = VoiceSourceInternal(voice);
    // Stopped first, because OpenAL refuses to change the buffer of a playing source.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    _voiceBusy[static_cast<std::size_t>(voice)] = false;
    _freeVoices.push_back(voice);
    _warnedVoicesBusy = false;
}

// The voice stays marked busy while its tail sounds, so nobody else can acquire it until
// ReclaimFinished sees it stopped.
void AudioDevice::FinishVoiceInternal(Voice voice) {
    if (voice < 0 || voice >= VoiceCount() || !_voiceBusy[static_cast<std::size_t>(voice)]) return;
    if (_kind == Kind::Silent) { // never mixed, so it would never play out
        ReleaseVoiceInternal(voice);
        return;
    }
    alSourcei(VoiceSourceInternal(voice), AL_LOOPING, AL_FALSE); // or it would never end
    _finishing.push_back(voice);
}

// Walks backwards so an ended entry can be overwritten by the last one, which was already checked.
// With {4, 7, 9} and 7 ended, 9 moves into slot 1 and the walk goes on to 4. Paused voices are
// kept, as they still have samples to play.
void AudioDevice::ReclaimFinished() {
    for (std::size_t i = _finishing.size(); i-- > 0;) {
        ALint state = AL_STOPPED;
        alGetSourcei(VoiceSourceInternal(_finishing[i]), AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING || state == AL_PAUSED) continue;
        ReleaseVoiceInternal(_finishing[i]);
        _finishing[i] = _finishing.back();
        _finishing.pop_back();
    }
}

int AudioDevice::VoicesInUse() {
    ReclaimFinished();
    return VoiceCount() - static_cast<int>(_freeVoices.size());
}

// ---- clips

void AudioDevice::Preload(const AudioClip &clip) { BufferInternal(clip); }

// The key is the clip's address, not its contents, so this relies on AudioClip calling
// ForgetClipInternal when it is reassigned, moved from or destroyed.
unsigned AudioDevice::BufferInternal(const AudioClip &clip) {
    auto it = _buffers.find(&clip);
    if (it != _buffers.end()) return it->second;
    const unsigned buffer = Upload(clip);
    _buffers.emplace(&clip, buffer); // a failed upload is remembered too, so it is tried and logged once
    return buffer;
}

unsigned AudioDevice::Upload(const AudioClip &clip) {
    const std::vector<float> &samples = clip.Samples();
    if (samples.empty()) return 0;
    const float *data = samples.data();
    if (!std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); })) {
        Log::Warn("AudioDevice: clip '{}' has non-finite samples; they play as silence", clip.Name());
        _floatScratch.assign(samples.begin(), samples.end());
        for (float &s : _floatScratch)
            if (!std::isfinite(s)) s = 0.0f;
        data = _floatScratch.data();
    }

    // Cleared so the check at the end reports only errors from this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (_float32Buffers) {
        // OpenAL takes the size in bytes: one second at 44100 Hz is 176400 bytes as floats and
        // 88200 as shorts.
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, data, static_cast<ALsizei>(samples.size() * sizeof(float)),
                     clip.SampleRate());
    } else {
        _shortScratch.resize(samples.size());
        std::transform(data, data + samples.size(), _shortScratch.begin(), ToShort);
        alBufferData(buffer, AL_FORMAT_MONO16, _shortScratch.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(short)), clip.SampleRate());
    }
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("AudioDevice: clip '{}' could not be uploaded ({}); it plays as silence", clip.Name(),
                   AlErrorName(error));
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

// The entry is erased before the zero check, so a failed or empty upload is forgotten too and new
// samples at that address get a fresh try. Voices cut off here stay busy; their borrower still has
// to release them.
void AudioDevice::ForgetClipInternal(const AudioClip *clip) {
    auto it = _buffers.find(clip);
    if (it == _buffers.end()) return;
    const ALuint buffer = it->second;
    _buffers.erase(it);
    if (!buffer) return;
    // a buffer still queued on a source cannot be deleted
    for (ALuint source : _voiceSources) {
        ALint attached = 0;
        alGetSourcei(source, AL_BUFFER, &attached);
        if (static_cast<ALuint>(attached) != buffer) continue;
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteBuffers(1, &buffer);
}

} // namespace Engine
