/*
 * Checks how sources, clips and the device share buffers and voices, and what survives when the
 * device is closed or replaced. The tests step time with Advance and compare the level it returns
 * with kSounding and kSilent, or read the device's buffer and voice counts directly. A short
 * Advance often comes before a measurement, so that a start or stop has settled by then. Sources
 * live in the world and keep their own play state, which is why they can outlast a device.
 */
#include "engine/core/Log.h"
#include "tests/engine/audio/LoopbackAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace Zindar::Testing;
using Engine::AudioClip;
using Engine::AudioDevice;
using Engine::AudioSource;

namespace {

// Captures log lines for one scope.
struct LogCapture {
    // Clearing on entry makes Count cover this scope alone. Capture is one switch for the whole
    // log, so an inner scope would turn it off for an outer one.
    LogCapture() {
        Engine::Log::SetCapture(true);
        Engine::Log::ClearCaptured();
    }
    ~LogCapture() {
        Engine::Log::SetCapture(false);
        Engine::Log::ClearCaptured();
    }
    std::size_t Count(const char *text) const {
        const std::string &log = Engine::Log::Captured();
        std::size_t count = 0;
        // The search resumes one character past each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }
};

} // namespace

using AudioDeviceLoopback = LoopbackAudioTest;

TEST_F(AudioDeviceLoopback, AClipIsUploadedOnceAndAReassignedOrDestroyedClipDropsItsBuffer) {
    AudioClip clip = Tone("tone", 1.0f);
    device->Preload(clip);
    EXPECT_EQ(device->BufferCount(), 1u);
    AudioSource &first = AddSource("first");
    AudioSource &second = AddSource("second");
    // The order covers both ways to reuse a buffer: a second source with the same clip, then the
    // first source playing it again.
    for (AudioSource *source : {&first, &second, &first}) {
        source->SetClip(&clip);
        source->Play();
        Advance(0.05f);
    }
    EXPECT_EQ(device->BufferCount(), 1u) << "every play reuses the one buffer";
    first.Stop();
    second.Stop();

    // The sources still point at this clip, so a buffer looked up by address alone would go on
    // sounding the tone. The count must drop on the assignment itself, before any frame runs.
    clip = AudioClip("hush", std::vector<float>(44100, 0.0f)); // new samples at the same address
    EXPECT_EQ(device->BufferCount(), 0u);
    first.Play();
    Advance(0.05f);
    EXPECT_LT(Advance(0.1f).Both(), kSilent) << "the old tone's buffer is not played for the new samples";
    first.Stop();

    // Held by pointer so that the test picks the moment of destruction. The second buffer counted
    // below is this clip's; the first belongs to the silent samples that replaced the tone.
    auto passing = std::make_unique<AudioClip>(Tone("passing", 0.2f));
    second.SetClip(passing.get());
    second.Play();
    Advance(0.05f);
    EXPECT_EQ(device->BufferCount(), 2u);
    second.Stop();
    // The source is stopped and lets go of the clip before it is destroyed, so it is not left
    // pointing at freed memory.
    second.SetClip(nullptr);
    passing.reset();
    EXPECT_EQ(device->BufferCount(), 1u) << "a destroyed clip takes its buffer with it";
}

TEST_F(AudioDeviceLoopback, EmptyAndBrokenClipsPlayAsSilenceWithOneLogLine) {
    LogCapture log;
    const AudioClip empty("empty", {});
    std::vector<float> broken(4410, 0.25f);
    broken[100] = std::numeric_limits<float>::quiet_NaN();
    broken[200] = std::numeric_limits<float>::infinity();
    const AudioClip brokenClip("broken", broken);

    AudioSource &source = AddSource("source");
    source.SetClip(&empty);
    source.Play();
    source.PlayOneShot(&empty);
    EXPECT_LT(Advance(0.1f).Both(), kSilent);
    // The same length and level as the broken clip without its two bad samples, which gives the
    // reference for the comparison below.
    const AudioClip cleanClip("clean", std::vector<float>(4410, 0.25f));
    source.PlayOneShot(&cleanClip);
    const float clean = Advance(0.1f).Both();
    // Lets the clean shot run out so that it adds nothing to the next measurement.
    Advance(0.05f);
    // Two identical shots started together add sample by sample, hence twice the clean level.
    // Playing the clip twice also shows that the log line comes once per clip and not once per
    // play.
    source.PlayOneShot(&brokenClip);
    source.PlayOneShot(&brokenClip);
    const float twice = Advance(0.1f).Both();
    EXPECT_TRUE(std::all_of(mix.begin(), mix.end(), [](float s) { return std::isfinite(s); }))
        << "the bad samples did not reach the mix";
    EXPECT_NEAR(twice, 2.0f * clean, 0.1f * clean) << "the rest of the clip plays as written";
    EXPECT_EQ(log.Count("'broken' has non-finite samples"), 1u) << Engine::Log::Captured();
}

TEST_F(AudioDeviceLoopback, SourcesWaitingForAVoiceSoundOnceOneIsFree) {
    LogCapture log;
    const AudioClip hum = Tone("hum", 1.0f);
    std::vector<AudioSource *> sources;
    const int extra = 6;
    for (int i = 0; i < device->VoiceCount() + extra; ++i) {
        AudioSource &source = AddSource("crowd");
        source.SetClip(&hum);
        // Looping keeps any source from ending by itself and freeing a voice early.
        source.SetLoop(true);
        source.Play();
        sources.push_back(&source);
    }
    Advance(0.05f);
    EXPECT_EQ(device->VoicesInUse(), device->VoiceCount());
    EXPECT_EQ(log.Count("voices are busy"), 1u) << "said once, not every frame";
    EXPECT_TRUE(std::all_of(sources.begin(), sources.end(), [](AudioSource *s) { return s->IsPlaying(); }))
        << "the bookkeeping plays on without a voice";

    // As many sources stop as there are voices, which leaves exactly the six extra ones playing.
    // One frame must be enough for them to take voices.
    for (int i = 0; i < device->VoiceCount(); ++i) sources[static_cast<std::size_t>(i)]->Stop();
    Advance(1.0f / 60.0f);
    EXPECT_EQ(device->VoicesInUse(), extra) << "the waiting sources took voices";
    EXPECT_GT(Advance(0.1f).Both(), kSounding);
}

TEST_F(AudioDeviceLoopback, AReopenedDevicePicksUpWhatWasPlaying) {
    const AudioClip music = Tone("music", 0.5f);
    AudioSource &source = AddSource("music");
    source.SetClip(&music);
    source.SetLoop(true);
    source.Play();
    EXPECT_GT(Advance(0.1f).Both(), kSounding);

    // alGetError reads the current context, so it has to be asked while the old device still
    // exists.
    ASSERT_EQ(alGetError(), AL_NO_ERROR);
    device.reset();
    world->RunFrames(30); // no device: bookkeeping only
    EXPECT_TRUE(source.IsPlaying());

    device = AudioDevice::OpenLoopback(kRate);
    ASSERT_NE(device, nullptr);
    EXPECT_GT(Advance(0.1f).Both(), kSounding) << "the loop sounds on the new device without a new Play";
    EXPECT_EQ(device->VoicesInUse(), 1) << "one voice, not the old device's index reused blindly";
    listener->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    Advance(0.05f);
}

TEST_F(AudioDeviceLoopback, TheDefaultOutputOpensOrFallsBackToASilentDevice) {
    // The fixture's own device goes first, so that the one opened below can be the current device.
    device.reset();
    std::unique_ptr<AudioDevice> output;
    {
        LogCapture log;
        output = AudioDevice::Open();
        ASSERT_NE(output, nullptr) << "with loopback available there is always at least a silent device";
        // Either outcome passes, since it depends on the machine: a silent device must say so once
        // in the log, and anything else must be real speakers.
        if (output->GetKind() == AudioDevice::Kind::Silent)
            EXPECT_EQ(log.Count("runs silent"), 1u) << Engine::Log::Captured();
        else
            EXPECT_EQ(output->GetKind(), AudioDevice::Kind::Speakers);
    }
    EXPECT_EQ(AudioDevice::Current(), output.get());
    float scratch[2];
    EXPECT_FALSE(output->Render(scratch, 1)) << "only a loopback device renders on demand";

    const AudioClip blip = Tone("blip", 0.1f);
    AudioSource &source = AddSource("source");
    for (int i = 0; i < 3; ++i) source.PlayOneShot(&blip);
    // Twelve frames are 0.2 s, twice the length of the shots, so all three must have ended
    // whichever kind of device was opened.
    world->RunFrames(12);
    EXPECT_EQ(source.OneShotsPlaying(), 0u);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    // The world and its sources go before the device, so no source is left when the device closes.
    world.reset();
    output.reset();
    EXPECT_EQ(AudioDevice::Current(), nullptr);
}
