#include "Controllers/Audio/AudioController.h"
#include "KorvelUtilities/BGEngine/Controllers/Audio/AudioPlayer.h"
#include "Support/Engine/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using KorvelUtilities::BGEngine::AudioPlayer;

TEST(Music, AVolumeChosenDuringALongFadeInHolds) {
    TestEngine device;
    AudioPlayer::SetMusicVolumeSetting(1);
    Platform::Node::Create("AudioPlayer").AddComponent<AudioPlayer>();
    AudioController::PlayMainMenuMusicUponEnteringGame(3);
    device.RunFor(1);

    AudioPlayer::SetMusicVolumeSetting(0.25f);
    device.Settle();
    EXPECT_EQ(device.audio.loopVolume(), 0.25f);
}

} // namespace
