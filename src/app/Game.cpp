/*
 * Puts the host's devices, the platform's systems and the content together into a running game.
 * The constructor publishes the folders and the screen size through the shared Application, opens
 * a window if there is any output, adds the systems, then registers the scenes and loads one. The
 * order matters, because later steps read what earlier ones set. Run then repeats input,
 * simulation, drawing and a wait until the Application is asked to quit.
 */
#include "app/Game.h"

#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MainScene.h"
#include "content/services/LiveServices.h"
#include "content/services/PlaceholderScreens.h"
#include "foundation/startup/ApplicationStart.h"
#include "host/bullet/BulletPhysics.h"
#include "host/curl/CurlTransport.h"
#include "host/files/DiskFiles.h"
#include "host/freetype/FreeTypeFonts.h"
#include "host/gles/GlesRenderer.h"
#include "host/local_services/LocalServices.h"
#include "host/openal/OpenAlDevice.h"
#include "host/recast/RecastNavMesh.h"
#include "host/sdl/SdlWindow.h"
#include "host/stb/StbPictureDecoder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/drawing/DrawingSystem.h"
#include "platform/input/ColliderButtonSystem.h"
#include "platform/localization/Localization.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/storage/StorageSystem.h"
#include "platform/streams/Scheduler.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/WebSystem.h"
#include "services/SdkStartUp.h"

#include <random>
#include <thread>

namespace tb {
namespace {

using Output = GameOptions::Output;

void Describe(const GameOptions& options) {
    Application& application = Application::Current();
    application.dataFolder = options.data;
    application.assetsFolder = options.assets.empty() ? Game::DefaultAssets() : options.assets;
    // Needs the assets folder set just above: with no settings given, the file is
    // services/default.json inside whichever assets folder was chosen.
    application.servicesFile =
        options.services.empty() ? application.assetsFolder / "services/default.json" : options.services;
    application.screenSize = options.size;
}

} // namespace

Game::Game(const GameOptions& options) {
    // Comes before AddSystems, which takes the services file from the Application.
    Describe(options);
    // The test is whether a seed was given, not its value, so a seed of 0 counts and gives a
    // repeatable run.
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.output != Output::None)
        m_Window = std::make_unique<SdlWindow>(
            SdlWindow::Options{options.size, options.output == Output::Offscreen, options.touch});
    AddSystems(options);

    if (options.scene)
        Scenes::Register({"Proving Scene", options.scene});
    else
        StartUp();
    Scenes::Load(0);
}

// Defined here because the header only declares SdlWindow, and unique_ptr needs the whole type to
// delete it.
Game::~Game() = default;

std::filesystem::path Game::DefaultAssets() { return TILLBROOK_ASSETS; }

// Systems take their turns in this order.
void Game::AddSystems(const GameOptions& options) {
    // Storage
    m_Engine.Add<StorageSystem>(options.files ? options.files : std::make_shared<DiskFiles>());

    // Input
    InputSystem& input = m_Engine.Add<InputSystem>();
    if (options.touch)
        input.Current().device = InputDevice::Touch;

    // Physics, navigation, animation and audio
    m_Engine.Add<PhysicsSystem>(MakeBulletPhysics());
    m_Engine.Add<ColliderButtonSystem>();
    m_Engine.Add<NavigationSystem>(MakeRecastNavMesh());
    // An offscreen game draws but gets no audio device, just like one without output.
    m_Engine.Add<AudioSystem>(options.output == Output::Window ? OpenAudioDevice() : nullptr);

    // Text and UI
    Localization::Load();
    m_Engine.Add<FreeTypeFonts>();
    m_Engine.Add<UiSystem>();

    // Live services
    m_Engine.Add<Scheduler>();
    m_Engine.Add<WebSystem>(MakeCurlTransport());
    m_Engine.Add<Services>(ServiceSettings::Load(Application::Current().servicesFile),
                           MakeLocalServices(MakePlaceholderScreens()));

    // Drawing
    m_Engine.Add<StbPictureDecoder>();
    if (m_Window)
        m_Engine.Add<DrawingSystem>(MakeGlesRenderer());
}

void Game::StartUp() {
    Scenes::Register(LoadingScene());
    Scenes::Register(MainScene());
    Scenes::Register(MainMenuScene());
    RegisterServiceResources();
    StartSdkLayer();
    ApplicationStart::OnStartBeforeSceneLoad();
}

// The engine hears of it first, so that a preference set in answer to the news is still in the
// file that Save writes.
void Game::AnnounceQuit() {
    m_Engine.AnnounceQuit();
    StorageSystem::Instance().Preferences().Save();
}

// Uses the window without a check, so the options must have asked for an output other than None.
void Game::Run() {
    using Clock = std::chrono::steady_clock;
    const Application& application = Application::Current();
    Clock::time_point frameStart = Clock::now();
    // The first frame has none before it to measure, so it counts as one physics step.
    float frameSeconds = Time::kPhysicsStep;
    while (!application.quitRequested) {
        m_Window->Pump(InputSystem::Instance());
        Simulate(frameSeconds);
        Draw();
        m_Window->Present();

        // A little early, so that a screen of this very rate sets the pace and not the sleep.
        const std::chrono::duration<float> shortest(0.97f / float(std::max(application.targetFrameRate, 1)));
        // At a target of 60 the shortest frame is 0.97 / 60 s, about 16.2 ms; if the work took 10
        // ms, this sleeps for about 6.2 ms. After a slower frame the difference is negative and
        // the sleep returns at once.
        std::this_thread::sleep_for(shortest - (Clock::now() - frameStart));
        const Clock::time_point now = Clock::now();
        // The exchange moves frameStart on to now and hands back the old start, so the time covers
        // the whole frame with its sleep, and no time is lost between frames.
        frameSeconds = std::chrono::duration<float>(now - std::exchange(frameStart, now)).count();
    }
    AnnounceQuit();
}

} // namespace tb
