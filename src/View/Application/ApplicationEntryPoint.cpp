/*
 * Brings the app up in one pass through Awake. Awake builds the dependencies and makes them
 * active, and the later steps read the stored settings from them, so language, window and sound
 * must follow LoadStoredData. Crash reporting and push notifications wait a frame, and the first
 * scene waits until the intro has loaded.
 */
#include "View/Application/ApplicationEntryPoint.h"

#include "Controllers/AppDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Audio/AudioPlayer.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "KorvelUtilities/Threading/MainThread.h"
#include "Platform/Core/Services/ICrashReports.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Core/Services/ISystem.h"
#include "Texts/Texts.h"
#include "View/UIUtils/Objects.h"

using KorvelUtilities::BGEngine::AudioPlayer;
using KorvelUtilities::Threading::MainThread;

namespace {

void InitializeCrashReporting() {
    ICrashReports& crashReports = Engine::Current().services().crashReports;
    crashReports.CheckDependencies([&crashReports](const ICrashReports::Availability& answer) {
        // Without a usable crash service, uncaught exceptions are not hooked and the crash logger
        // is not started; the log keeps the reason and the app goes on.
        if (!answer.isAvailable) {
            KVLog::LogError("CrashReportingUnavailable", "Crash reports cannot be kept: " + answer.status);
            return;
        }
        crashReports.ReportUncaughtExceptionsAsFatal();
        KorvelUtilities::Logging::CrashReportingLogger::Initialize();
        KVLog::Log("Crash reporting is initialised.");
    });
}

} // namespace

void ApplicationEntryPoint::Awake() {
    // A second entry point stops here before it builds anything, so the services and settings of
    // the first stay in force.
    if (instance) {
        node().Destroy();
        return;
    }
    instance = this;
    node().SurviveSceneChanges();
    MainThread::AssignCurrentContextAsMain();

    dependencies_ = AppDependencies::Create();
    // Scene navigation reads AppDependencies::active(), so this must come before it starts.
    dependencies_->MakeActive();
    InitializeThirdPartyDependencies();
    LoadGamesAndSettings();
    InitializeSound();
    Engine::Current().SetTargetFrameRate(60);
    sceneNavigationService.InitializeFirstSceneWhenAppFinishesLoading();
}

void ApplicationEntryPoint::OnDestroy() {
    // Added last, so that the services outlive every scene and every app-wide subscription.
    Objects::permanentDisposeBag().Add([services = std::move(dependencies_)]() mutable { services.reset(); });
}

void ApplicationEntryPoint::InitializeThirdPartyDependencies() {
    NextFrame().Subscribe(this, [this] {
        InitializeCrashReporting();
        dependencies_->pushNotificationsController.Initialize();
    });
}

void ApplicationEntryPoint::LoadGamesAndSettings() {
    dependencies_->LoadStoredData();
    Texts::LoadTexts(dependencies_->settingsStore.language());
    RestoreScreen();
}

void ApplicationEntryPoint::RestoreScreen() const {
    if (!VarnelSettings::isDesktopPlatform()) {
        return;
    }
    const VarnelSettingsStore& settings = dependencies_->settingsStore;
    IDisplay& display = Engine::Current().services().display;
    // A resolution is set only when one is stored and the system has not been given a screen size,
    // which takes precedence.
    if (const auto resolution = settings.screenResolution();
        resolution && !Engine::Current().services().system.isScreenSizeGiven()) {
        display.SetResolution(*resolution);
    }
    if (settings.fullScreen()) {
        display.SetFullScreen(true);
    }
}

void ApplicationEntryPoint::InitializeSound() {
    // The volumes go in before the player is created, so that it starts out with the stored
    // levels.
    AudioPlayer::SetMusicVolumeSetting(dependencies_->settingsStore.musicVolume());
    AudioPlayer::SetEffectsVolumeSetting(dependencies_->settingsStore.soundEffectsVolume());
    Node::Create("AudioPlayer").AddComponent<AudioPlayer>();
    LayeredInput::escapeHeard().Subscribe(this, [] { AudioController::PlayDefaultClick(); });
}
