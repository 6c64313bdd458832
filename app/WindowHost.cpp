/*
 * Runs the game in a window: opens the window, renderer, input and sound, builds the game on a
 * world held by the host, and steps and draws its frames. Open must succeed before the rest is
 * used, since BuildGame makes the camera, the follow camera and the game that stepping and drawing
 * reach through raw pointers. A frame goes through StepWorld, which feeds input to the interface
 * and the controls router and ticks the world, then through Draw, which places the camera and
 * renders without presenting. The game reaches the camera and the listener through callbacks set
 * on its manager's seams, so it needs no knowledge of the window.
 */
#include "app/WindowHost.h"

#include "app/EffectLights.h"
#include "app/MainMenuEntry.h"
#include "bots/Autopilot.h"
#include "combat/FollowCamera.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "content/Layers.h"
#include "content/art/ArtBook.h"
#include "content/ui/FpsCounterLayout.h"
#include "content/ui/HintLayout.h"
#include "data/DataManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/ControlsRouter.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/MatchControls.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "fx/AudioManager.h"
#include "fx/CameraController.h"
#include "fx/GraphicsManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/FirstMatchHints.h"
#include "ui/FpsCounter.h"
#include "ui/PawnInfo.h"
#include "ui/ThreatHud.h"
#include "ui/UIManager.h"

#include <glm/mat4x4.hpp>

#include <chrono>
#include <string>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrameTime = WindowHost::kFrameTime;
constexpr int kFramesPerSecond = WindowHost::kFramesPerSecond;
constexpr int kStartFrames = WindowHost::kStartFrames;
// Looking at the origin from here, the camera is about 89 units away and tilted some 38 degrees
// down, well inside the 400-unit far plane set in BuildGame.
constexpr glm::vec3 kOverviewPosition{0.0f, 55.0f, -70.0f}; // the camera before the first pawn

} // namespace

// Only copies the requests; no device is touched until Open. The clock for the first-frame time
// starts here, through the initialiser of _created.
WindowHost::WindowHost(const Content::MatchSettings &settings, const WindowRequest &request)
    : _settings(settings), _request(request) {}

WindowHost::~WindowHost() {
    // The game ends its world's objects (ours too) while what they point at
    // stands, then goes before the device objects they were drawn and heard with.
    _game.reset();
    // Left to the members' own order, the interface would go before the game, as it is declared
    // after it; the explicit resets turn that round. It still has to go before the renderer,
    // because its fonts hold textures.
    _ui.reset();
    _renderer.reset();
    _input.Close();
    _window.Close();
}

// A failed window or renderer ends the start with a message, while failed input only logs a
// warning. Later steps rely on earlier ones: the renderer needs the window's OpenGL, and the game
// is built last, on top of them all.
bool WindowHost::Open(std::ostream &err) {
    Engine::WindowSettings settings;
    settings.width = _request.width;
    settings.height = _request.height;
    settings.fullscreen = _request.fullscreen;
    settings.vsync = _request.vsync;
    if (!_window.Open(settings)) {
        err << "zindar: no window could be opened (no display, or no OpenGL 3.3); "
               "run with --headless to play without one\n";
        return false;
    }
    _renderer = std::make_unique<Engine::GLRenderer>();
    if (!_renderer->Initialise()) {
        err << "zindar: the renderer could not start on this display's OpenGL; "
               "run with --headless to play without a window\n";
        return false;
    }
    _renderer->SetViewportSize(_window.Width(), _window.Height());
    // the arena's light: a warm sun a little off the vertical, a cool sky,
    // exposed so the mid-grey floor stays grey and the car colours stay strong
    Engine::Lighting &light = _renderer->GetLighting();
    light.sunDirection = {-0.45f, -1.0f, 0.35f};
    light.sunIntensity = 1.7f;
    light.ambientIntensity = 0.55f;
    _renderer->Settings().exposure = 0.8f;
    // the first frame goes up before the game is built, so the window never shows garbage
    _renderer->Render(_world, 1.0f);
    _window.SwapBuffers();
    // Taken after the swap, so it covers opening the window and starting the renderer but not
    // building the game.
    _firstFrameMs = MsSince(_created);
    Engine::Log::Info("Window: first frame after {:.0f} ms", _firstFrameMs);
    if (!_input.Open()) Engine::Log::Warn("Input: no keyboard or pad events; the game can only be watched");
    if (_request.sound) _audio = Engine::AudioDevice::Open();
    BuildGame();
    // BuildGame returns nothing; it reports failure by leaving _game null.
    return _game != nullptr;
}

// Order matters here: the interface and its screen size come before the game, the camera before
// the seams that capture it, and every seam before EnterMainMenu runs the start-up.
void WindowHost::BuildGame() {
    // Seeded before anything is built, so random draws made during construction follow the seed
    // too.
    Engine::Random::Seed(_settings.seed);
    _ui = std::make_unique<Engine::UiSystem>(_world);
    Engine::SdlInputBackend *input = &_input;
    // The callback holds the address of a member. That stays valid because the host can be neither
    // copied nor moved.
    _ui->SetTextInputRequest([input](bool on) { input->SetTextInputActive(on); });
    UpdateScreen();
    _art = std::make_unique<Content::Art::ArtBook>();
    // a person's folder keeps the bots' level and the hints; a game of its own plays the bots as they are
    const bool ownFolder = !_settings.dataFolder.empty();
    _playSettings = ownFolder ? PlaySettings::Load(_settings.dataFolder) : PlaySettings::ForReturningPlayer();
    // A difficulty asked for explicitly wins over the saved one and, in a person's own folder,
    // replaces it for later starts as well. Without a folder it lasts for this run only.
    if (_settings.difficulty && *_settings.difficulty != _playSettings.difficulty) {
        _playSettings.difficulty = *_settings.difficulty;
        if (ownFolder) _playSettings.Save(_settings.dataFolder);
    }
    // The game gets a copy with the difficulty settled above; _settings keeps what was originally
    // asked for.
    Content::MatchSettings settings = _settings;
    settings.difficulty = _playSettings.difficulty;
    _game = std::make_unique<Content::GameBootstrap>(_world, settings,
                                                     Content::GameBootstrap::Presentation{_art.get(), _request.sound});
    {
        Engine::World::ConstructionScope scope(_world);
        Engine::GameObject *cameraObject = _world.CreateGameObject("MainCamera");
        _camera = cameraObject->AddComponent<Engine::Camera>();
        _camera->SetFieldOfView(60.0f);
        _camera->SetClipPlanes(0.3f, 400.0f);
        _camera->SetCullingMask(Content::Layers::ViewMask()); // the minimap's icons are for its own camera
        Game::CameraController *controller = cameraObject->AddComponent<Game::CameraController>();
        if (auto *graphics = Managers::GraphicsManager::Instance()) graphics->SetCameraController(controller);
        _follow = cameraObject->AddComponent<Game::FollowCamera>();
        _follow->SetObstacleMask(Content::Layers::Mask(Content::Layers::Arena));
        cameraObject->GetTransform().SetPosition(kOverviewPosition);
        cameraObject->GetTransform().LookAt(glm::vec3(0.0f));
        // The camera has to survive the scene change in StartMatch, since _camera, _follow and the
        // seams below keep raw pointers to it.
        _world.DontDestroyOnLoad(cameraObject);
        _fpsLayout = std::make_unique<Content::Ui::FpsCounterLayout>(_game->Atlas());
        _fpsCounter = _fpsLayout->Build(_world);
        _hintLayout = std::make_unique<Content::Ui::HintLayout>(_game->Atlas());
        _hints = _hintLayout->Build(_world);
        if (!_playSettings.hintsDone) {
            _hints->Begin();
            const std::string folder = _settings.dataFolder;
            PlaySettings *settings = &_playSettings;
            // The folder is captured by value and the settings by address; _playSettings is
            // declared before _world, so it outlives the hints that hold this callback. With no
            // folder, the hints are marked done in memory only.
            _hints->SetOnFinished([settings, folder] {
                settings->hintsDone = true;
                if (!folder.empty()) settings->Save(folder);
            });
        }
        // A non-null _autopilot is also what makes StepWorld leave the keyboard and pad out of the
        // driving.
        if (_settings.autopilot) {
            _autopilot = _world.CreateGameObject("Autopilot")->AddComponent<Players::Autopilot>();
            _autopilot->SetBotData(&_game->UserDriver(_settings.userModel));
            _world.DontDestroyOnLoad(_autopilot->GetGameObject());
            _game->Interface()->SetUserDrives(false);
        }
    }
    Managers::MatchSeams &seams = _game->Manager()->Seams();
    Game::FollowCamera *follow = _follow;
    seams.followCameraTarget = [follow](Engine::Transform *target) { follow->SetTarget(target); };
    Engine::Camera *camera = _camera;
    seams.cameraAspect = [camera] { return camera->Aspect(); };
    // without a pawn to sit on, the ears go with the eyes
    Engine::Transform *cameraTransform = &camera->GetGameObject()->GetTransform();
    seams.attachListenerTo = [cameraTransform](Engine::Transform *t) {
        if (auto *audio = Managers::AudioManager::Instance()) audio->AttachListenerTo(t ? t : cameraTransform);
    };
    Engine::GLRenderer *renderer = _renderer.get();
    Engine::World *world = &_world;
    // The renderer and the follow camera record their state in the same fixed step, so the
    // fraction Draw passes to both refers to the same pair of moments.
    _world.SetFixedStepHook([renderer, world, follow] {
        renderer->CapturePhysicsState(*world);
        follow->CaptureTargetInternal();
    });
    ApplyQualityOption();
    // a person types a nickname on a first start; a watched or measured game signs up itself
    const bool signUp = !_request.firstStart && (_settings.autopilot || _request.startInMatch);
    if (!EnterMainMenu(_world, *_game, signUp, _settings.nickname, _settings.nicknameGiven)) {
        _game.reset(); // the camera's object went with the game's
        // The hook captured the follow camera, which has just been destroyed; a later tick would
        // call into it.
        _world.SetFixedStepHook({});
        _camera = nullptr;
        _follow = nullptr;
        _autopilot = nullptr;
    }
}

// Wraps three of the manager's seams around the functions already there, so it must run after the
// game is built and before the start-up uses them. A negative quality leaves them untouched.
void WindowHost::ApplyQualityOption() {
    if (_request.quality < 0) return;
    // wherever the start-up reads or makes the preferences, the level asked for stands in the saved one's place
    Managers::MatchSeams &seams = _game->Manager()->Seams();
    Managers::DataManager *data = _game->Data();
    const int quality = _request.quality;
    // Changes one field of a copy and puts it back, so the other preferences keep their values.
    auto override = [data, quality] {
        Game::UserPreferences preferences = data->Preferences();
        preferences.qualityLevel = quality;
        data->SetPreferences(preferences);
    };
    auto read = seams.tryReadPreferences;
    seams.tryReadPreferences = [read, override] {
        // The wrapped reader's own answer is returned, not the fact that a level was forced, so
        // the caller can still tell that no preferences were saved.
        const bool found = read && read();
        override();
        return found;
    };
    auto writeDefaults = seams.writeDefaultPreferences;
    seams.writeDefaultPreferences = [writeDefaults, override] {
        if (writeDefaults) writeDefaults();
        override();
    };
    auto setLevel = seams.setQualityLevel;
    // The level passed in is ignored: with quality 2 asked for, a call with 0 still sets 2.
    seams.setQualityLevel = [setLevel, quality](int) {
        if (setLevel) setLevel(quality);
    };
}

// Player 0 is the user. The answer is null without a game, without that player, or while the
// player is not alive, so callers must check it on each use.
Game::Pawn *WindowHost::UserPawn() const {
    if (!_game) return nullptr;
    Players::Player *user = _game->Manager()->GetPlayer(0);
    if (!user || user->CurrentState() != Players::Player::State::Alive) return nullptr;
    return user->CurrentPawn();
}

// Needs the camera, so a built game. A true result does not mean the point is inside the window:
// in a 1280-pixel width, an ndc.x of 0 gives 640, but 1.5 gives 1600.
bool WindowHost::ScreenPoint(glm::vec3 world, glm::vec2 &pixel) const {
    const float width = static_cast<float>(_window.Width());
    const float height = static_cast<float>(_window.Height());
    const glm::mat4 viewProjection = _camera->ProjectionMatrix(width / height) * _camera->ViewMatrix();
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // At or behind the camera plane the divide below would fail or mirror the point to the wrong
    // side; pixel is left unchanged.
    if (clip.w <= 0.0f) return false;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // ndc.y points up while pixels count down, hence the minus: in a 720-pixel height, 1 gives 0
    // and -1 gives 720.
    pixel = {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height};
    return true;
}

// Must not be called without a game. The count-in is stepped undrawn, and kStartFrames bounds the
// wait so a match that never reaches Game returns false instead of looping for ever.
bool WindowHost::StartMatch() {
    Managers::GameManager &manager = *_game->Manager();
    if (!manager.GetPlayer(0)) return false;
    manager.LoadGameScene();
    for (int f = 0; f < kStartFrames && manager.CurrentState() != State::Game; ++f) StepWorld(kFrameTime);
    if (manager.CurrentState() != State::Game) return false;
    WarmShaders();
    return true;
}

void WindowHost::WarmShaders() {
    // The driver builds each program for the states it meets on first use; a
    // first blast mid-match would stall that frame. Draw the arena once with
    // a flash (far away, no light) and once without, undisplayed.
    Engine::PointLight dark;
    dark.position = glm::vec3(0.0f, -1000.0f, 0.0f);
    dark.intensity = 0.0f;
    dark.range = 0.01f;
    // Emptying the list first leaves exactly one light for the first draw and none for the second,
    // and no dark light stays behind.
    _renderer->ClearPointLights();
    _renderer->AddPointLight(dark);
    _renderer->Render(_world, _world.FixedStepFraction());
    _renderer->ClearPointLights();
    _renderer->Render(_world, _world.FixedStepFraction());
}

void WindowHost::UpdateScreen() {
    const int width = _window.Width();
    const int height = _window.Height();
    Engine::Input::SetWindowSizeInternal(width, height);
    Engine::UiScreen::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
    const glm::ivec4 &in = _request.safeInsets; // left, top, right, bottom from the window's edges
    // Clears any area set before, so zero insets mean the whole window.
    if (in == glm::ivec4(0)) {
        Engine::UiScreen::ClearSafeArea();
        return;
    }
    // the interface counts from the bottom-left
    Engine::UiRect area;
    // The bottom inset becomes the lower edge. In 1280x720, insets of 40, 20, 40, 10 give a corner
    // at (40, 10) and a size of 1200 by 690.
    area.min = {static_cast<float>(in.x), static_cast<float>(in.w)};
    area.size = {static_cast<float>(width - in.x - in.z), static_cast<float>(height - in.y - in.w)};
    Engine::UiScreen::SetSafeArea(area);
}

// Does not poll the devices: it uses the input state as last updated, so undrawn steps in a row
// see the same keys unless the caller updates it between them.
void WindowHost::StepWorld(float frameSeconds) {
    // the interface's screen is set where the frame is drawn (and at the start)
    if (_ui) _ui->ProcessInput(Engine::Input::State());
    // keys and pad drive through the game's controls router, as the touch controls do
    if (!_autopilot) {
        // Does nothing if a caller has already read the controls in this world frame; ApplyKeys
        // then works from that same reading.
        ReadControls();
        _game->Controls().ApplyKeys(frameSeconds);
    }
    _world.Tick(frameSeconds);
}

const Engine::MatchControls &WindowHost::ReadControls() {
    Engine::ControlsRouter &router = _game->Controls();
    // The marker starts at the largest 64-bit value, so the very first call, at frame 0, still
    // reads the keys.
    if (_controlsReadAt != _world.FrameCount()) {
        _controlsReadAt = _world.FrameCount();
        router.ReadKeys(Engine::Input::State(), _follow->Yaw());
    }
    return router.State().keys;
}

bool WindowHost::StepToPlaySeconds(float seconds) {
    if (!_game || !StartMatch()) return false;
    Managers::GameManager &manager = *_game->Manager();
    // The half rounds to the nearest frame: 0.33 s is 19.8 frames and becomes 20, where plain
    // truncation would give 19.
    const int frames = static_cast<int>(seconds * kFramesPerSecond + 0.5f);
    for (int f = 0; f < frames; ++f) {
        // Checked before each step, so a match that ends on the very last step still counts as
        // reached.
        if (manager.CurrentState() != State::Game) return false;
        StepWorld(kFrameTime);
        _follow->Place(_world.FixedStepFraction(), kFrameTime);
    }
    return true;
}

// The camera is placed before anything positioned from it, and the interface mesh is built after
// those elements have moved. The caller swaps the buffers, or reads the frame back instead.
void WindowHost::Draw(float frameSeconds) {
    const int width = _window.Width();
    const int height = _window.Height();
    UpdateScreen();
    _renderer->SetViewportSize(width, height);
    // A window of zero height would divide by zero; the camera keeps its last aspect.
    if (height > 0) _camera->SetScreenAspect(static_cast<float>(width) / static_cast<float>(height));
    _follow->Place(_world.FixedStepFraction(), frameSeconds);
    UI::PawnInfo::PlaceAll(*_camera, _world.FixedStepFraction()); // after the camera, at the drawn poses
    UI::ThreatHud::PlaceAll(*_camera, {static_cast<float>(width), static_cast<float>(height)});
    _overlay.Draw(*_renderer, _game ? _game->Manager() : nullptr, _times,
                  _game ? _game->Bots().SkillDetectionRange() : 0.0f);
    EffectLights::Gather(*_renderer);
    if (_ui) {
        _ui->Build(_uiMesh);
        // The renderer is given a pointer, so the mesh is a member and not a local; it is rebuilt
        // in each Draw.
        _renderer->SetUiMesh(&_uiMesh);
    }
    _renderer->Render(_world, _world.FixedStepFraction());
}

bool WindowHost::Paused() const { return _game && _game->Manager()->Paused(); }

void WindowHost::StepFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
        StepWorld(kFrameTime);
        _follow->Place(_world.FixedStepFraction(), kFrameTime);
    }
}

// The condition is asked once more after the last frame, so one met by that frame still counts. It
// may run frames + 1 times, and once even when frames is 0.
bool WindowHost::StepUntil(const std::function<bool()> &done, int frames) {
    for (int f = 0; f < frames; ++f) {
        if (done()) return true;
        StepFrames(1);
    }
    return done();
}

} // namespace Zindar::App
