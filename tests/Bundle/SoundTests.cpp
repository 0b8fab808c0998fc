/*
 * Decodes every sound of the bundle and measures its length, level and edges. Recording holds the
 * interleaved samples and does the measuring; the two Expect functions hold the limits, one for
 * the looping music and one for effects. The test picks between them by record.
 */
#include "Bundle/CatalogueListing.h"
#include "Bundle/Sounds.h"
#include "KorvelUtilities/Bundle/BundleLoader.h"
#include "Platform/Audio/VorbisReader.h"
#include "Platform/Core/Resources.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>

using namespace KorvelUtilities::Bundle;
using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::Lt;

namespace {

/// A decoded sound and what can be measured of it. Amplitudes are fractions of full scale.
class Recording {
public:
    // ReadToEnd comes last, in the order in which the members are declared. The rate counts the
    // samples of all channels, so stereo at 44100 Hz gives 88200 per second.
    explicit Recording(Platform::VorbisReader reader)
        : channelCount_(static_cast<std::size_t>(reader.channelCount())),
          samplesPerSecond_(reader.channelCount() * reader.sampleRate()), samples_(reader.ReadToEnd()) {}

    double seconds() const { return static_cast<double>(samples_.size()) / samplesPerSecond_; }
    double peak() const { return PeakOf(samples_); }
    double firstFrame() const { return PeakOf(std::span(samples_).first(channelCount_)); }
    double lastFrame() const { return PeakOf(std::span(samples_).last(channelCount_)); }

    /// The level in decibels of each stretch of this length. A shorter sound is one stretch, filled up with silence.
    std::vector<double> Levels(double stretchSeconds) const {
        const auto stretch = static_cast<std::size_t>(stretchSeconds * samplesPerSecond_);
        std::vector<double> levels;
        // The first stretch is taken even if the sound is shorter. After it only whole stretches
        // count: 10 seconds in stretches of 4 give two levels, and the last 2 seconds go
        // unmeasured.
        for (std::size_t start = 0; start == 0 || start + stretch <= samples_.size(); start += stretch) {
            double energy = 0;
            for (const double sample : std::span(samples_).subspan(start, std::min(stretch, samples_.size()))) {
                energy += sample * sample;
            }
            // Dividing by the full stretch, not by the samples present, is what fills a short
            // sound up with silence. A steady amplitude of a tenth of full scale gives -20; pure
            // silence gives minus infinity and so fails any lower limit.
            levels.push_back(20 * std::log10(std::sqrt(energy / static_cast<double>(stretch)) / fullScale));
        }
        return levels;
    }

    /// The step from the last frame to the first, over the largest step in the hundredth of a second on either side.
    double JoinStepRatio() const {
        const auto side = static_cast<std::size_t>(samplesPerSecond_ / 100);
        const auto all = std::span(samples_);
        // Two frames, the last one followed by the first, as they meet when the music repeats.
        std::vector<std::int16_t> join(all.last(channelCount_).begin(), all.end());
        join.insert(join.end(), all.begin(), all.first(channelCount_).end());
        return LargestStep(join) / std::max(LargestStep(all.first(side)), LargestStep(all.last(side)));
    }

private:
    static constexpr double fullScale = 32768;

    static double PeakOf(std::span<const std::int16_t> samples) {
        int peak = 0;
        // Widened to int because the absolute value of -32768 does not fit into 16 bits.
        for (const int sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak / fullScale;
    }

    double LargestStep(std::span<const std::int16_t> samples) const {
        int largest = 0;
        // Steps are taken between samples of the same channel, so the distance is one frame and
        // the first frame has no predecessor.
        for (std::size_t index = channelCount_; index < samples.size(); ++index) {
            largest = std::max(largest, std::abs(samples[index] - samples[index - channelCount_]));
        }
        return largest;
    }

    std::size_t channelCount_;
    int samplesPerSecond_;
    std::vector<std::int16_t> samples_;
};

void ExpectACalmSeamlessLoop(const Recording& music) {
    EXPECT_GE(music.seconds(), 60);
    // Every stretch must keep within these 10 decibels, so one quiet or loud passage is enough to
    // fail.
    EXPECT_THAT(music.Levels(4), Each(AllOf(Gt(-32), Lt(-22))));
    EXPECT_LT(music.JoinStepRatio(), 1.5);
}

void ExpectAShortCleanEffect(const Recording& effect) {
    EXPECT_LT(effect.seconds(), 8);
    // Only the loudest tenth of a second counts, since an effect may fade out.
    EXPECT_THAT(std::ranges::max(effect.Levels(0.1)), AllOf(Gt(-27), Lt(-14)));
    // A sound that starts or stops far from zero makes an audible jump. The limits are about 655
    // and 65 in sample values.
    EXPECT_LT(effect.firstFrame(), 0.02);
    EXPECT_LT(effect.lastFrame(), 0.002);
}

TEST(ShippedSounds, AreAudibleUnclippedEvenInLoudnessAndFreeOfClicks) {
    const TestEngine engine;
    for (const BundleSound& record : BundleAssets::AllSounds()) {
        SCOPED_TRACE(record.path.text());
        const Platform::Sound* sound = BundleLoader::Load(record);
        ASSERT_TRUE(sound);

        const Recording recording(Platform::VorbisReader(sound->file));
        EXPECT_LT(recording.peak(), 0.9);
        // Music is recognised by these two records alone; a further piece would be held to the
        // limits for effects until it is named here.
        if (record == BundleAssets::Sound::MainMenu::music || record == BundleAssets::Sound::Game::music) {
            ExpectACalmSeamlessLoop(recording);
        } else {
            ExpectAShortCleanEffect(recording);
        }
    }
}

} // namespace
