/*
 * Checks the mixer by the sound it renders. The fixture opens a loopback device, from which the
 * tests pull exact stretches of samples, and these are compared with the decoded files or searched
 * for anything audible. Listen feeds the loops before each second it pulls, while
 * ListenWithoutFeeding leaves them to the mixer itself. The last test needs no loopback device: it
 * starts the real audio in a process of its own where no device can be opened.
 */
#include "Platform/Audio/CreateAudio.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Core/Resources.h"
#include "Support/Engine/TestEngine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

using namespace Platform;

namespace {

using Samples = std::vector<std::int16_t>;

constexpr int sampleRate = 48000;
constexpr int channelCount = 2;

/// The device dithers what it renders.
constexpr int tolerance = 3;

Sound Shipped(const std::string& name) {
    return {name, TestEngine::resourceFolder() + "/Sounds/" + name + ".ogg"};
}

Samples Decode(const Sound& sound) {
    // Nothing is converted here, so comparing index by index holds only for files with the
    // device's rate and channel count.
    return VorbisReader(sound.file).ReadToEnd();
}

bool IsAudible(int sample) {
    return std::abs(sample) > tolerance;
}

/// How many samples are not what `expected` gives for their index.
int Deviations(const Samples& heard, const auto& expected) {
    int count = 0;
    for (std::size_t index = 0; index < heard.size(); ++index) {
        // A heard 100 matches an expected 97, since they differ by 3, and counts against an
        // expected 96.
        count += IsAudible(heard[index] - expected(index));
    }
    return count;
}

int SampleOrSilence(const Samples& samples, std::size_t index) {
    return index < samples.size() ? samples[index] : 0;
}

/// A device that plays only when the test listens. It needs no sound server, and looking for one would start the
/// server's client library, whose threads share memory in ways that a thread checker cannot follow.
ALCdevice* OpenLoopbackDevice() {
    // This has to be set before OpenAL is first called, because it reads its settings once. The 1
    // overrides a value that the environment already has.
    setenv("ALSOFT_DRIVERS", "null", 1);
    return alcLoopbackOpenDeviceSOFT(nullptr);
}

/// A mixer whose device plays only when the test listens.
class MixerTest : public testing::Test {
protected:
    Samples ListenWithoutFeeding(double seconds) {
        // A frame holds one sample for each channel, so 0.1 seconds are 4800 frames and 9600
        // samples.
        const int frameCount = static_cast<int>(seconds * sampleRate);
        Samples heard(static_cast<std::size_t>(frameCount * channelCount));
        alcRenderSamplesSOFT(device, heard.data(), frameCount);
        return heard;
    }

    Samples Listen(int seconds) {
        Samples heard;
        for (int second = 0; second < seconds; ++second) {
            mixer.FeedLoops();
            const Samples part = ListenWithoutFeeding(1);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        return heard;
    }

    // Finding out takes a second of rendering, which moves on whatever is playing.
    bool IsSilent() { return std::ranges::none_of(Listen(1), IsAudible); }

    // Pairs of attribute and value that OpenAL reads up to a zero. The four pairs fill eight of
    // the nine places, and the last is zero by initialization. The limiter is off because it could
    // change the level of a loud mix, and the tests compare plain sums.
    static constexpr std::array<ALCint, 9> format{ALC_FORMAT_CHANNELS_SOFT,
                                                  ALC_STEREO_SOFT, //
                                                  ALC_FORMAT_TYPE_SOFT,
                                                  ALC_SHORT_SOFT, //
                                                  ALC_FREQUENCY,
                                                  sampleRate, //
                                                  ALC_OUTPUT_LIMITER_SOFT,
                                                  ALC_FALSE};

    const Sound chime = Shipped("notification");
    const Sound whoosh = Shipped("whoosh-in-3");

    // The order matters: the mixer starts on the device and the source comes from the mixer, and
    // they are destroyed the other way round.
    TestEngine app;
    ALCdevice* device = OpenLoopbackDevice();
    Mixer mixer{SoundDevice::Start(device, format.data())};
    std::unique_ptr<IAudioSource> source = mixer.CreateSource();
};

TEST_F(MixerTest, ALoopReplacesTheOneBeforeAndRepeatsWithoutAGap) {
    source->PlayLoop(chime);
    Listen(1);
    source->PlayLoop(whoosh);

    const Samples once = Decode(whoosh);
    // The index wraps at the end of the sound, so a gap or a lost sample at the seam would shift
    // all that follows and show up as deviations.
    EXPECT_EQ(Deviations(Listen(4), [&](std::size_t index) { return once[index % once.size()]; }), 0);
}

TEST_F(MixerTest, ALoopThatRanDryGoesOnWithNoHelpFromTheMainThread) {
    source->PlayLoop(Shipped("music-main-menu-loop"));
    ListenWithoutFeeding(3);

    // The loop is refilled on another thread, which needs real time and not rendered time. The
    // sleep gives it that, and the deadline turns a loop that never returns into a failure instead
    // of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::ranges::none_of(ListenWithoutFeeding(0.1), IsAudible)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(MixerTest, EffectsOverlapAtTheSourcesVolumeAndEnd) {
    source->SetVolume(0.5f);
    source->PlayOnce(chime, 1);
    source->PlayOnce(whoosh, 1);

    const Samples first = Decode(chime);
    const Samples second = Decode(whoosh);
    // Half volume halves the sum, so samples of 300 and 100 should be heard as 200. After its end
    // an effect adds nothing.
    const auto mix = [&](std::size_t index) {
        return (SampleOrSilence(first, index) + SampleOrSilence(second, index)) / 2;
    };
    EXPECT_EQ(Deviations(Listen(3), mix), 0);
}

TEST_F(MixerTest, EachEffectKeepsItsOwnPitch) {
    const auto audibleLength = [&] {
        const Samples heard = Listen(2);
        // Searching from the back gives the length up to the last audible sample, whatever quiet
        // there is before it, and 0 for silence.
        return static_cast<double>(heard.rend() - std::find_if(heard.rbegin(), heard.rend(), IsAudible));
    };
    source->PlayOnce(whoosh, 1);
    const double plainLength = audibleLength();

    source->PlayOnce(whoosh, 0.9f);
    source->PlayOnce(Shipped("click"), 1.1f);
    // At pitch 0.9 the sound lasts 1 / 0.9 times as long, so the plain length over the new one is
    // 0.9. Had the click's 1.1 reached the first effect, the ratio would be off.
    EXPECT_NEAR(plainLength / audibleLength(), 0.9, 0.01);
}

TEST_F(MixerTest, TheNewestEffectIsHeardHoweverManyCameBefore) {
    for (int count = 0; count < 300; ++count) {
        source->PlayOnce(Shipped("click"), 1);
    }
    source->PlayOnce(chime, 1);
    // The start is thrown away, since a click heard there would say nothing about the chime.
    ListenWithoutFeeding(0.2);
    EXPECT_FALSE(IsSilent());
}

TEST_F(MixerTest, PausingHoldsEverySoundWhereItIs) {
    source->PlayLoop(whoosh);
    source->PlayOnce(chime, 1);
    // Counts samples of both channels, 96000 for the second, which is also how the decoded sounds
    // are indexed.
    const std::size_t played = Listen(1).size();

    mixer.SetPaused(true);
    // This renders a second while paused, and that second must not show in the position from which
    // the rest is expected.
    EXPECT_TRUE(IsSilent());
    mixer.SetPaused(false);

    const Samples loop = Decode(whoosh);
    const Samples effect = Decode(chime);
    const auto rest = [&](std::size_t index) {
        return loop[(played + index) % loop.size()] + SampleOrSilence(effect, played + index);
    };
    EXPECT_EQ(Deviations(Listen(2), rest), 0);
}

TEST_F(MixerTest, ASourceIsSilencedByItsVolumeOrItsEnd) {
    source->PlayLoop(whoosh);
    source->PlayOnce(Shipped("game-end"), 1);
    source->SetVolume(0);
    EXPECT_TRUE(IsSilent());

    source->SetVolume(1);
    // Being heard again here proves that the silence below comes from the source's end and not
    // from its volume.
    EXPECT_FALSE(IsSilent());

    source.reset();
    EXPECT_TRUE(IsSilent());
}

TEST_F(MixerTest, ADamagedSoundIsLoggedAndSkipped) {
    const Sound damaged{"damaged", app.dataFolder() / "damaged.ogg"};
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is played.
    std::ofstream(damaged.file) << "OggS, but no more";

    app.ExpectError("damaged.ogg");
    source->PlayLoop(damaged);
    source->PlayOnce(damaged, 1);
    EXPECT_TRUE(IsSilent());
}

// In a fresh process, because OpenAL reads its settings only once.
TEST(CreateAudioDeathTest, WithNoDeviceTheAppRunsOnAndPrintsNothing) {
    // This style runs the test program anew for the child instead of going on from a fork, which
    // would inherit settings already read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithNoDevice = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        // With an empty configuration ALSA has no device to offer.
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const auto audio = CreateAudio();
        const auto source = audio->CreateSource();
        source->SetVolume(0.25f);
        source->PlayLoop(Shipped("music-main-menu-loop"));
        source->PlayOnce(Shipped("click"), 1);
        // A failed expectation in the child would not reach the parent, so the exit code carries
        // the result. Leaving this way also skips the destructors.
        std::_Exit(source->volume() == 0.25f ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(playWithNoDevice(), testing::ExitedWithCode(EXIT_SUCCESS), testing::Eq(std::string()));
}

} // namespace
