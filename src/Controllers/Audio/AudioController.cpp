/*
 * Forwards sound requests to the engine's AudioPlayer, choosing the bundle sound for the click and
 * for each music loop. FadeOutMusic fades the ambience along with the music.
 */
#include "Controllers/Audio/AudioController.h"

#include "Bundle/Sounds.h"
#include "KorvelUtilities/BGEngine/Controllers/Audio/AudioPlayer.h"

using KorvelUtilities::BGEngine::AudioPlayer;

void AudioController::PlayEffect(const KorvelUtilities::Bundle::BundleSound& sound, bool randomizePitch) {
    AudioPlayer::PlayEffect(sound, randomizePitch);
}

void AudioController::PlayDefaultClick(bool randomizePitch) {
    PlayEffect(BundleAssets::Sound::click, randomizePitch);
}

void AudioController::FadeOutMusic(float fadeDuration) {
    AudioPlayer::FadeOutMusic(fadeDuration);
    AudioPlayer::FadeOutAmbience(fadeDuration);
}

void AudioController::PlayMainMenuMusic(float fadeDuration) {
    AudioPlayer::PlayMusicLoop(BundleAssets::Sound::MainMenu::music, fadeDuration);
}

void AudioController::PlayInGameMusic(float fadeDuration) {
    AudioPlayer::PlayMusicLoop(BundleAssets::Sound::Game::music, fadeDuration);
}

void AudioController::PlayMainMenuMusicUponEnteringGame(float fadeDuration) {
    // The old music is cut before the new loop is requested; in the reverse order the cut would
    // hit the new loop.
    AudioPlayer::FadeOutMusic(0).Complete();
    PlayMainMenuMusic(fadeDuration);
}
