#include "app/WindowSession.h"

#include "app/DisplayWidth.h"
#include "app/EffectLights.h"
#include "app/HazardMoment.h"
#include "app/MainMenuEntry.h"
#include "bots/Autopilot.h"
#include "bots/BotData.h"
#include "combat/Car.h"
#include "fx/CameraController.h"
#include "combat/FollowCamera.h"
#include "combat/Pawn.h"
#include "content/GameBootstrap.h"
#include "content/Layers.h"
#include "content/art/ArtBook.h"
#include "content/ui/FpsCounterLayout.h"
#include "content/ui/HintLayout.h"
#include "content/ui/SignInLayout.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/MatchControls.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"
#include "fx/AudioManager.h"
#include "fx/GraphicsManager.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "data/DataManager.h"
#include "ui/FirstMatchHints.h"
#include "ui/Controls.h"
#include "ui/HudController.h"
#include "ui/CarSelection.h"
#include "ui/AdInterstitial.h"
#include "ui/Generic.h"
#include "ui/InputNickname.h"
#include "ui/MainMenu.h"
#include "ui/MainMenuCompositor.h"
#include "ui/Pause.h"
#include "ui/Settings.h"
#include "ui/PostGame.h"
#include "ui/PostGame.h"
#include "ui/SignIn.h"
#include "ui/UIManager.h"
#include "engine/input/Key.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/FpsCounter.h"
#include "ui/FullscreenText.h"
#include "ui/Killfeed.h"
#include "ui/PawnInfo.h"
#include "ui/DamageMarkers.h"
#include "ui/EnemyArrows.h"
#include "ui/ThreatHud.h"

#include <fmt/format.h>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ostream>
#include <sched.h>
#include <thread>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;
using Clock = std::chrono::steady_clock;

namespace {

// The step used wherever the world is run without following the clock: starting a match,
// screenshots and the benchmark.
constexpr float kFrameTime = Engine::World::kHeadlessFrameTime;
// Turns seconds into a number of steps, so it has to agree with kFrameTime for those seconds to be
// true game time.
constexpr int kFramesPerSecond = 60;
constexpr int kStartFrames = 600; // frames the count-in may take before play is given up on
constexpr glm::vec3 kOverviewPosition{0.0f, 55.0f, -70.0f}; // the camera before the first pawn
constexpr int kBenchWarmFrames = 60;       // first drawn frames upload meshes; not measured
constexpr int kBenchPoolWarmSeconds = 180; // of a first match, simulated undrawn before the measured retry

// Counts the time of all threads of the process, so the difference of two readings can be larger
// than the wall time between them.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy because it sorts, which leaves the caller's frames in order. The rank is
// rounded to the nearest: for 100 values and 0.95 it is 94.05, so index 94, the 95th smallest. An
// empty list gives 0.
double Percentile(std::vector<double> sorted, double fraction) {
    if (sorted.empty()) return 0.0;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t index = std::min(sorted.size() - 1, static_cast<std::size_t>(fraction * (sorted.size() - 1) + 0.5));
    return sorted[index];
}

} // namespace

WindowSession::WindowSession(const Options &options) : _options(options) {}

WindowSession::~WindowSession() {
    // The game ends its world's objects (ours too) while what they point at
    // stands, then goes before the device objects they were drawn and heard with.
    _game.reset();
    _ui.reset();
    _renderer.reset();
    _input.Close();
    _window.Close();
}

// Without a window or a renderer the start fails with a message; without input it goes on with a
// warning. The window comes first because the renderer works on its OpenGL.
bool WindowSession::Open(std::ostream &err) {
    Engine::WindowSettings settings;
    settings.width = _options.width;
    settings.height = _options.height;
    settings.fullscreen = _options.fullscreen;
    settings.vsync = _options.vsync;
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
    // Leans about 30 degrees off straight down: roughly 0.57 sideways for each 1 down.
    light.sunDirection = {-0.45f, -1.0f, 0.35f};
    light.sunIntensity = 1.7f;
    light.ambientIntensity = 0.55f;
    _renderer->Settings().exposure = 0.8f;
    // the first frame goes up before the game is built, so the window never shows garbage
    _renderer->Render(_world, 1.0f);
    _window.SwapBuffers();
    // Counted from _created to the first swap, before the game is built. Bench passes the figure
    // on in its result.
    _firstFrameMs = MsSince(_created);
    Engine::Log::Info("Window: first frame after {:.0f} ms", _firstFrameMs);
    if (!_input.Open()) Engine::Log::Warn("Input: no keyboard or pad events; the game can only be watched");
    if (_options.sound) _audio = Engine::AudioDevice::Open();
    BuildGame();
    // BuildGame drops _game again when the main menu cannot be entered, so this is where that
    // failure reaches the caller.
    return _game != nullptr;
}

void WindowSession::BuildGame() {
    Engine::Random::Seed(_options.seed);
    _ui = std::make_unique<Engine::UiSystem>(_world);
    Engine::SdlInputBackend *input = &_input;
    _ui->SetTextInputRequest([input](bool on) { input->SetTextInputActive(on); });
    UpdateScreen();
    _art = std::make_unique<Content::Art::ArtBook>();
    Content::GameBootstrap::Options boot;
    boot.dataFolder = _options.dataFolder;
    boot.cloudFolder = _options.cloudFolder;
    boot.playerCount = _options.players;
    boot.durationSeconds = _options.duration;
    boot.arenaLayout = _options.arena;
    boot.art = _art.get();
    boot.music = _options.sound;
    // a person's folder keeps the bots' level and the hints; a game of its own plays the bots as they are
    const bool ownFolder = !_options.dataFolder.empty();
    _playSettings = ownFolder ? PlaySettings::Load(_options.dataFolder) : PlaySettings::ForReturningPlayer();
    if (_options.difficulty && *_options.difficulty != _playSettings.difficulty) {
        _playSettings.difficulty = *_options.difficulty;
        if (ownFolder) _playSettings.Save(_options.dataFolder);
    }
    boot.difficulty = _playSettings.difficulty;
    _game = std::make_unique<Content::GameBootstrap>(_world, boot);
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
        _world.DontDestroyOnLoad(cameraObject);
        _fpsLayout = std::make_unique<Content::Ui::FpsCounterLayout>(_game->Atlas());
        _fpsCounter = _fpsLayout->Build(_world);
        _hintLayout = std::make_unique<Content::Ui::HintLayout>(_game->Atlas());
        _hints = _hintLayout->Build(_world);
        if (!_playSettings.hintsDone) {
            _hints->Begin();
            const std::string folder = _options.dataFolder;
            PlaySettings *settings = &_playSettings;
            _hints->SetOnFinished([settings, folder] {
                settings->hintsDone = true;
                if (!folder.empty()) settings->Save(folder);
            });
        }
        if (_options.autopilot) {
            _autopilot = _world.CreateGameObject("Autopilot")->AddComponent<Players::Autopilot>();
            _autopilot->SetBotData(&_game->UserDriver(_options.userModel));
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
    _world.SetFixedStepHook([renderer, world, follow] {
        renderer->CapturePhysicsState(*world);
        follow->CaptureTargetInternal();
    });
    ApplyQualityOption();
    // a person types a nickname on a first start; a watched or measured game signs up itself
    const bool signUp = !_options.firstStart && (_options.autopilot || _options.startInMatch);
    if (!EnterMainMenu(_world, *_game, signUp, _options.nickname, _options.nicknameGiven)) {
        _game.reset(); // the camera's object went with the game's
        _world.SetFixedStepHook({});
        _camera = nullptr;
        _follow = nullptr;
        _autopilot = nullptr;
    }
}

void WindowSession::ApplyQualityOption() {
    if (_options.quality < 0) return;
    // wherever the start-up reads or makes the preferences, the level asked for stands in the saved one's place
    Managers::MatchSeams &seams = _game->Manager()->Seams();
    Managers::DataManager *data = _game->Data();
    const int quality = _options.quality;
    auto override = [data, quality] {
        Game::UserPreferences preferences = data->Preferences();
        preferences.qualityLevel = quality;
        data->SetPreferences(preferences);
    };
    auto read = seams.tryReadPreferences;
    seams.tryReadPreferences = [read, override] {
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
    seams.setQualityLevel = [setLevel, quality](int) {
        if (setLevel) setLevel(quality);
    };
}

void WindowSession::ApplySwapInterval() {
    const int interval = Engine::QualitySettings::VSyncCount() > 0 ? 1 : 0;
    if (interval == _swapInterval) return;
    _swapInterval = interval;
    _window.SetVsync(interval > 0);
}

// Answers null for a dead user even if the player object still holds a pawn.
Game::Pawn *WindowSession::UserPawn() const {
    if (!_game) return nullptr;
    Players::Player *user = _game->Manager()->GetPlayer(0);
    if (!user || user->CurrentState() != Players::Player::State::Alive) return nullptr;
    return user->CurrentPawn();
}

// Projects a world point to window pixels counted from the top left. In a 1280x720 window, ndc
// (0.5, 0.5) becomes x = 0.75 * 1280 = 960 and y = 0.25 * 720 = 180. A point beyond the window's
// edges still answers true, with a pixel outside the window.
bool WindowSession::ScreenPoint(glm::vec3 world, glm::vec2 &pixel) const {
    const float width = static_cast<float>(_window.Width());
    const float height = static_cast<float>(_window.Height());
    const glm::mat4 viewProjection = _camera->ProjectionMatrix(width / height) * _camera->ViewMatrix();
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // At or behind the camera's plane the division would fail or mirror the point into view, so
    // pixel is left untouched.
    if (clip.w <= 0.0f) return false;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    pixel = {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height};
    return true;
}

// Loads the arena and steps through the whole count-in undrawn, so the caller continues at the
// first moment of play. False when there is no player 0 or play has not begun within kStartFrames.
bool WindowSession::StartMatch() {
    Managers::GameManager &manager = *_game->Manager();
    if (!manager.GetPlayer(0)) return false;
    manager.LoadGameScene();
    for (int f = 0; f < kStartFrames && manager.CurrentState() != State::Game; ++f) StepWorld(kFrameTime);
    if (manager.CurrentState() != State::Game) return false;
    WarmShaders();
    return true;
}

void WindowSession::WarmShaders() {
    // The driver builds each program for the states it meets on first use; a
    // first blast mid-match would stall that frame. Draw the arena once with
    // a flash (far away, no light) and once without, undisplayed.
    Engine::PointLight dark;
    dark.position = glm::vec3(0.0f, -1000.0f, 0.0f);
    dark.intensity = 0.0f;
    dark.range = 0.01f;
    // Cleared before and after, so the dark light is the only one in the first render and no light
    // is left for the second.
    _renderer->ClearPointLights();
    _renderer->AddPointLight(dark);
    _renderer->Render(_world, _world.FixedStepFraction());
    _renderer->ClearPointLights();
    _renderer->Render(_world, _world.FixedStepFraction());
}

// Runs once while building and again in every Draw, so a resized window takes effect with the next
// picture.
void WindowSession::UpdateScreen() {
    const int width = _window.Width();
    const int height = _window.Height();
    Engine::Input::SetWindowSizeInternal(width, height);
    Engine::UiScreen::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
    const glm::ivec4 &in = _options.safeInsets; // left, top, right, bottom from the window's edges
    if (in == glm::ivec4(0)) {
        Engine::UiScreen::ClearSafeArea();
        return;
    }
    // the interface counts from the bottom-left
    Engine::UiRect area;
    // For a 1000x500 window with insets 50, 20, 30, 10 the area starts at (50, 10) and measures
    // 920x470. The top inset only shortens the height, because the origin is at the bottom.
    area.min = {static_cast<float>(in.x), static_cast<float>(in.w)};
    area.size = {static_cast<float>(width - in.x - in.z), static_cast<float>(height - in.y - in.w)};
    Engine::UiScreen::SetSafeArea(area);
}

// The order lets input act in the same step: interface first, then the driving controls, then the
// tick. It does not read the devices itself; a caller that steps many times without updating the
// input repeats the same input state.
void WindowSession::StepWorld(float frameSeconds) {
    // the interface's screen is set where the frame is drawn (and at the start)
    if (_ui) _ui->ProcessInput(Engine::Input::State());
    // keys and pad drive through the touch controls, which know the live pawn
    if (!_autopilot)
        if (UI::Controls *controls = _game->Interface()->Controls())
            controls->ApplyKeys(Engine::MatchControls::Read(Engine::Input::State(), _follow->Yaw()), frameSeconds);
    _world.Tick(frameSeconds);
}

// Starts a match and plays it for the given time, rounded to whole frames: 8 s are 480. False when
// play ends before that.
bool WindowSession::StepToPlaySeconds(float seconds) {
    if (!_game || !StartMatch()) return false;
    Managers::GameManager &manager = *_game->Manager();
    const int frames = static_cast<int>(seconds * kFramesPerSecond + 0.5f);
    for (int f = 0; f < frames; ++f) {
        if (manager.CurrentState() != State::Game) return false;
        StepWorld(kFrameTime);
        // Nothing is drawn here, yet the camera is moved on each frame, so it has followed the car
        // by the time the picture is taken.
        _follow->Place(_world.FixedStepFraction(), kFrameTime);
    }
    return true;
}

void WindowSession::Draw(float frameSeconds) {
    const int width = _window.Width();
    const int height = _window.Height();
    UpdateScreen();
    _renderer->SetViewportSize(width, height);
    if (height > 0) _camera->SetScreenAspect(static_cast<float>(width) / static_cast<float>(height));
    _follow->Place(_world.FixedStepFraction(), frameSeconds);
    UI::PawnInfo::PlaceAll(*_camera, _world.FixedStepFraction()); // after the camera, at the drawn poses
    UI::ThreatHud::PlaceAll(*_camera, {static_cast<float>(width), static_cast<float>(height)});
    _overlay.Draw(*_renderer, _game ? _game->Manager() : nullptr, _times,
                  _game ? _game->Bots().SkillDetectionRange() : 0.0f);
    EffectLights::Gather(*_renderer);
    if (_ui) {
        _ui->Build(_uiMesh);
        _renderer->SetUiMesh(&_uiMesh);
    }
    _renderer->Render(_world, _world.FixedStepFraction());
}

void WindowSession::HandleWindowKeys(const Engine::InputState &state) {
    if (state.KeyPressed(Engine::Key::F11)) _window.ToggleFullscreen();
    if (state.KeyPressed(Engine::Key::F3)) _overlay.Toggle();
    if (state.KeyPressed(Engine::Key::F2)) {
        Engine::GameObject *counter = _fpsCounter->GetGameObject();
        counter->SetActive(!counter->ActiveSelf());
    }
    Managers::GameManager &manager = *_game->Manager();
    // a match left for another window waits for the player, as on a phone
    if (_options.pauseWhenAway && state.FocusLost() && manager.CurrentState() == State::Game && !manager.Paused())
        if (UI::HUDController *hud = _game->Interface()->HUD()) hud->OnPauseButtonClicked();
    const Engine::MatchControls controls = Engine::MatchControls::Read(state, _follow->Yaw());
    // Escape is the interface's back key (the HUD pauses and resumes on it);
    // P and the pad's Start do the same
    if (controls.pause.pressed && !state.KeyPressed(Engine::Key::Escape))
        if (UI::HUDController *hud = _game->Interface()->HUD()) {
            if (manager.Paused()) {
                if (Windows::Pause *open = _world.FindObjectOfType<Windows::Pause>()) open->OnResumeButtonClicked();
            } else if (manager.CurrentState() == State::Game) {
                hud->OnPauseButtonClicked();
            }
        }
    if (manager.Paused() != _titlePaused) UpdateTitle();
    // R or Enter is the standings window's retry, so the coins are credited as by a click
    if (manager.CurrentState() == State::PostGame &&
        (state.KeyPressed(Engine::Key::R) || state.KeyPressed(Engine::Key::Enter)))
        if (Windows::PostGame *standings = _world.FindObjectOfType<Windows::PostGame>())
            standings->OnRetryButtonClicked();
    if (manager.CurrentState() != State::PostGame && _standingsShown) {
        _standingsShown = false;
        UpdateTitle();
    }
}

bool WindowSession::Paused() const { return _game && _game->Manager()->Paused(); }

// While the standings are shown and nothing is paused the title is left alone, as ShowStandings
// has put the results there.
void WindowSession::UpdateTitle() {
    _titlePaused = Paused();
    if (_titlePaused)
        _window.SetTitle("Zindar (paused: Escape or P resumes)");
    else if (!_standingsShown)
        _window.SetTitle("Zindar");
}

// Play calls this on the first frame of PostGame; the flag set here keeps the table from being
// printed again on each later frame.
void WindowSession::ShowStandings(std::ostream &out) {
    _standingsShown = true;
    const auto &standings = _game->Manager()->SortedPlayers();
    std::string title = "Zindar - final standings:";
    out << "Final standings\n";
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const Players::Player &p = *standings[i];
        std::string name;
        DisplayWidth::AppendClean(p.Nickname(), name);
        const std::string car = p.GetCar() ? p.GetCar()->Data().Name() : std::string("-");
        // The user's own row, index 0, starts with '>'. The place is padded to three characters,
        // which keeps the names in line.
        out << fmt::format("{}{:>3}. {} ({}) {} kills, {} coins\n", p.Index() == 0 ? '>' : ' ', i + 1, name, car,
                           p.KillCount(), p.CoinsEarned());
        // Only the first five places go into the title; the printed table has them all.
        if (i < 5) title += fmt::format(" {}. {} {}", i + 1, name, p.KillCount());
    }
    title += " | R: retry";
    _window.SetTitle(title);
    out.flush();
}

int WindowSession::Play(std::ostream &out, std::ostream &err, const std::function<void(int)> &beforeFrame) {
    if (!_game) return 1;
    // a person starts in the main menu; watching starts in the arena
    if ((_options.autopilot || _options.startInMatch) && !StartMatch()) {
        err << "zindar: the match did not start\n";
        return 1;
    }
    bool shadersWarm = _game->Manager()->CurrentState() == State::Game;
    UpdateTitle();
    Clock::time_point last = Clock::now();
    for (int frame = 0;; ++frame) {
        if (beforeFrame) beforeFrame(frame);
        const Clock::time_point frameStart = Clock::now();
        const float frameSeconds = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        Engine::Input::UpdateInternal(_input);
        const Engine::InputState &state = Engine::Input::State();
        if (state.QuitRequested()) break;
        HandleWindowKeys(state);
        StepWorld(frameSeconds);
        const double simulationMs = MsSince(frameStart);
        const Clock::time_point drawStart = Clock::now();
        Draw(frameSeconds);
        _window.SwapBuffers();
        const double drawingMs = MsSince(drawStart);
        // a smoothed readout: single frames jump too much to read
        _times.frameMs += (static_cast<float>(frameSeconds * 1000.0f) - _times.frameMs) * 0.1f;
        _times.simulationMs += (static_cast<float>(simulationMs) - _times.simulationMs) * 0.1f;
        _times.drawingMs += (static_cast<float>(drawingMs) - _times.drawingMs) * 0.1f;
        if (_game->Manager()->CurrentState() == State::PostGame && !_standingsShown) ShowStandings(out);
        if (!shadersWarm && _game->Manager()->CurrentState() == State::Game) {
            WarmShaders();
            shadersWarm = true;
        }
        // the graphics settings pace the frames: vertical sync off, a sleep up to the target rate
        ApplySwapInterval();
        _limiter.Wait(_swapInterval > 0 ? 0 : Engine::QualitySettings::TargetFrameRate());
        // minimised or unfocused without vsync or a target: no need to spin a core
        if (!state.HasFocus() && _swapInterval == 0 && Engine::QualitySettings::TargetFrameRate() <= 0 &&
            frameSeconds < 0.01f)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
}

// Fixed steps without a picture. The camera is placed each time, since its smoothing depends on
// being called every frame.
void WindowSession::StepFrames(int frames) {
    for (int f = 0; f < frames; ++f) {
        StepWorld(kFrameTime);
        _follow->Place(_world.FixedStepFraction(), kFrameTime);
    }
}

// Tests before each step and once more after the last, so at most the given number of frames is
// stepped. A done that counts its calls therefore counts frames.
bool WindowSession::StepUntil(const std::function<bool()> &done, int frames) {
    for (int f = 0; f < frames; ++f) {
        if (done()) return true;
        StepFrames(1);
    }
    return done();
}

namespace {

// The count-in's number on screen, or 0.
int CountInShown(const Engine::World &world) {
    // Several full-screen texts may exist at once, so all are searched for one that is active and
    // shows a single digit. "2" gives 2; a word, "10" or a hidden label is passed over.
    std::vector<UI::FullscreenText *> texts;
    world.FindObjectsOfType(texts);
    for (const UI::FullscreenText *text : texts) {
        const Engine::Text *label = text->GetText();
        if (!label || !label->GetGameObject()->ActiveInHierarchy()) continue;
        const std::string &shown = label->GetText();
        if (shown.size() == 1 && shown[0] >= '1' && shown[0] <= '9') return shown[0] - '0';
    }
    return 0;
}

// Opens the shop view and moves the carousel on to the first car the user
// does not own; false when the menu is not up or every car is owned.
bool OpenShopOnLockedCar(Engine::World &world) {
    auto *compositor = world.FindObjectOfType<UI::MainMenuCompositor>();
    auto *selection = world.FindObjectOfType<UI::CarSelection>();
    if (!compositor || !selection) return false;
    compositor->ShowShopMenu();
    const std::vector<bool> &owned = selection->UnlockedCars();
    // Looks for the lowest unowned index and clicks forward to it: from 0 to index 3 takes three
    // clicks. The inner loop ends only because a click raises CurrentIndex. A carousel already
    // past that car is not moved back.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i]) continue;
        while (selection->CurrentIndex() < static_cast<int>(i)) selection->OnNextButtonClicked();
        return true;
    }
    return false;
}

// A window object can exist without being on display, so finding it is not enough.
template <typename W> bool WindowShown(const Engine::World &world) {
    const W *window = world.FindObjectOfType<W>();
    return window && window->Shown();
}

std::size_t KillfeedLines(const Engine::World &world) {
    const UI::Killfeed *feed = world.FindObjectOfType<UI::Killfeed>();
    return feed ? feed->ActiveEntries().size() : 0;
}

} // namespace

int WindowSession::Screenshot(const std::string &path, ScreenState state, std::optional<float> atSeconds,
                              std::ostream &out, std::ostream &err) {
    if (!_game) return 1;
    Managers::GameManager &manager = *_game->Manager();
    const std::string_view name = ScreenStates::Name(state);
    auto user = [&manager] { return manager.GetPlayer(0); };
    auto playSeconds = [this, &manager] {
        const auto left = manager.CurrentModeDuration();
        const auto length = _game->GameMode().ModeDuration();
        return (length.Minute() - left.Minute()) * 60.0f + (length.Second() - left.Second());
    };
    auto userIs = [&user](Players::Player::State wanted) {
        const Players::Player *u = user();
        return u && u->CurrentState() == wanted;
    };
    auto frames = [](float seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5f); };
    bool reached = false;
    switch (state) {
    case ScreenState::Nickname:
        // the window is up from the first frames; its opening settles first
        StepFrames(atSeconds ? frames(*atSeconds) : 30);
        reached = manager.CurrentState() == State::MainMenu;
        break;
    case ScreenState::CountIn:
        manager.LoadGameScene();
        if (atSeconds) {
            StepFrames(frames(*atSeconds)); // from the load
            reached = manager.CurrentState() == State::PreGame;
        } else {
            // a third of the way through the "2"
            reached = StepUntil([this] { return CountInShown(_world) == 2; }, kStartFrames);
            StepFrames(20);
        }
        break;
    case ScreenState::Match:
        if (atSeconds) {
            reached = StepToPlaySeconds(*atSeconds);
            break;
        }
        // some way in, with kills in the feed and the user's car a while on the road
        reached = StartMatch() && StepUntil(
                                      [&, aliveFrames = 0]() mutable {
                                          aliveFrames = userIs(Players::Player::State::Alive) ? aliveFrames + 1 : 0;
                                          return playSeconds() >= 15.0f && KillfeedLines(_world) >= 2 &&
                                                 aliveFrames >= 3 * kFramesPerSecond;
                                      },
                                      frames(180.0f));
        break;
    case ScreenState::Respawn:
        // a second into the countdown after the user's next death
        reached = (atSeconds ? StepToPlaySeconds(*atSeconds) : StartMatch()) &&
                  StepUntil([&] { return userIs(Players::Player::State::Dead); }, frames(240.0f));
        if (reached) {
            StepFrames(kFramesPerSecond);
            reached = userIs(Players::Player::State::Dead);
        }
        break;
    case ScreenState::Pause:
        reached = StepToPlaySeconds(atSeconds ? *atSeconds : 8.0f);
        if (reached) {
            manager.Pause();
            StepFrames(20);
        }
        break;
    case ScreenState::Settings:
        StepFrames(30);
        if (auto *menu = _world.FindObjectOfType<UI::MainMenu>()) menu->OnSettingsButtonClicked();
        StepFrames(atSeconds ? frames(*atSeconds) : 20);
        reached = WindowShown<Windows::Settings>(_world);
        break;
    case ScreenState::PauseSettings:
        reached = StepToPlaySeconds(atSeconds ? *atSeconds : 8.0f);
        if (reached) {
            manager.Pause();
            StepFrames(20);
            if (auto *pause = _world.FindObjectOfType<Windows::Pause>()) pause->OnSettingsButtonClicked();
            StepFrames(20);
            reached = WindowShown<Windows::Settings>(_world) && WindowShown<Windows::Pause>(_world);
        }
        break;
    case ScreenState::MainMenu:
        StepFrames(atSeconds ? frames(*atSeconds) : 30);
        reached = _world.FindObjectOfType<UI::MainMenu>() != nullptr;
        break;
    case ScreenState::CarShop:
    case ScreenState::BuyConfirm:
        // a player some matches in, with the coins for the next car
        _game->Data()->SetCoins(1500);
        StepFrames(30);
        reached = OpenShopOnLockedCar(_world);
        if (reached && state == ScreenState::BuyConfirm) {
            StepFrames(30);
            _world.FindObjectOfType<UI::CarSelection>()->OnBuyButtonClicked();
            reached = WindowShown<Windows::Generic>(_world);
        }
        StepFrames(atSeconds ? frames(*atSeconds) : 40); // the panels have slid into place
        break;
    case ScreenState::SignIn: {
        // the start-up has gone by (and its first save's upload has landed):
        // a sign-in screen is put up again, its service held so the sign-in
        // stays under way for the shot
        StepFrames(90);
        _game->Services().SetAnswerFrames(1 << 20);
        static Content::Ui::SignInLayout fallback; // until the interface manager has the screen's template
        Engine::GameObject *screen = _game->Interface()->SignIn();
        if (!screen) screen = fallback.Template(_game->Atlas())->Instantiate(_world, nullptr);
        if (auto *signIn = screen->GetComponent<UI::SignIn>()) {
            signIn->SetOnLoadMainMenu([] {});
            signIn->TrySignIn();
        }
        StepFrames(atSeconds ? frames(*atSeconds) : 20); // the ring has turned a little
        reached = _world.FindObjectOfType<UI::SignIn>() != nullptr;
        break;
    }
    case ScreenState::Fps:
        // a full graph: sixty readings of eleven frames each
        _fpsCounter->detailedLog = true;
        _fpsCounter->GetGameObject()->SetActive(true);
        reached = StepToPlaySeconds(atSeconds ? *atSeconds : 12.0f);
        break;
    case ScreenState::Hazards:
        reached = (atSeconds ? StepToPlaySeconds(*atSeconds) : StartMatch()) &&
                  HazardMoment::Stage(*_game, _world,
                                      [this] {
                                          StepWorld(kFrameTime);
                                          _follow->Place(_world.FixedStepFraction(), kFrameTime);
                                      },
                                      frames(120.0f));
        // the camera settles behind the car, the blasts bloom
        for (int f = 0; reached && f < 12; ++f) {
            StepWorld(kFrameTime);
            _follow->Place(_world.FixedStepFraction(), kFrameTime);
        }
        break;
    case ScreenState::Hint:
        // the first hint, faded in, early in a first match
        _hints->Begin();
        reached = StartMatch() &&
                  StepUntil([this] { return _hints->Showing(); }, frames(10.0f));
        if (reached) StepFrames(atSeconds ? frames(*atSeconds) : 25);
        reached = reached && _hints->Showing();
        break;
    case ScreenState::Threats: {
        // the user's car just hit by someone, with a car it detects out of view
        const auto shown = [this] {
            const UI::ThreatHud *hud = _world.FindObjectOfType<UI::ThreatHud>();
            if (!hud || !hud->GetParts().markers || !hud->GetParts().arrows) return false;
            UI::ThreatHud::PlaceAll(*_camera, {static_cast<float>(_window.Width()), static_cast<float>(_window.Height())});
            const UI::DamageMarkers &markers = *hud->GetParts().markers;
            bool fresh = false;
            for (int i = 0; i < UI::DamageMarkers::kMarkers; ++i) fresh = fresh || markers.Alpha(i) > 0.6f;
            return fresh && hud->GetParts().arrows->Shown() > 0;
        };
        reached = (atSeconds ? StepToPlaySeconds(*atSeconds) : StartMatch()) && StepUntil(shown, frames(240.0f));
        break;
    }
    case ScreenState::Standings:
    case ScreenState::StandingsTwice: {
        // the whole match (--duration shortens it), then the table once it has settled
        const float length = _game->GameMode().ModeDuration().Minute() * 60.0f + _game->GameMode().ModeDuration().Second();
        reached = StartMatch() && StepUntil([this] { return WindowShown<Windows::PostGame>(_world); },
                                            frames(length + 30.0f));
        if (reached && state == ScreenState::StandingsTwice) {
            // the 2x button, its ad watched and closed as a player does
            StepFrames(30);
            _world.FindObjectOfType<Windows::PostGame>()->OnTwiceRewardButtonClicked();
            reached = StepUntil([this] { return _world.FindObjectOfType<UI::AdInterstitial>()->Shown(); }, 120);
            StepFrames(30);
            if (reached) _world.FindObjectOfType<UI::AdInterstitial>()->OnCloseButtonClicked();
            reached = reached && StepUntil([this] { return WindowShown<Windows::Generic>(_world); }, 60);
        }
        if (reached) StepFrames(atSeconds ? frames(*atSeconds) : 30);
        break;
    }
    case ScreenState::NicknameRefused: {
        // spaces typed and Enter pressed, as a newcomer might
        StepFrames(30);
        std::vector<Windows::InputNickname *> windows;
        _world.FindObjectsOfType(windows);
        for (Windows::InputNickname *window : windows)
            if (window->Shown()) {
                window->NicknameField()->SetText("   ");
                window->OnNicknameFieldSubmitted(window->NicknameField()->GetText());
            }
        StepFrames(atSeconds ? frames(*atSeconds) : 30);
        reached = WindowShown<Windows::Generic>(_world);
        break;
    }
    }
    if (!reached) {
        err << fmt::format("zindar: the match did not reach the {} state{}\n", name,
                           atSeconds ? fmt::format(" at {} s", *atSeconds) : std::string());
        return 1;
    }
    Draw(0.0f); // the camera was placed by every frame stepped; no extra smoothing
    if (!_renderer->SaveScreenshot(path)) {
        err << fmt::format("zindar: cannot write the screenshot {}\n", path);
        return 1;
    }
    const bool playing = manager.CurrentState() == State::Game || manager.CurrentState() == State::PostGame;
    out << fmt::format("wrote {} ({}x{}, seed {}, state {}{})\n", path, _window.Width(), _window.Height(),
                       _options.seed, name,
                       playing ? fmt::format(", {:.2f} s of play", std::max(0.0f, playSeconds())) : std::string());
    return 0;
}

int WindowSession::Bench(int frames, BenchResult &result, std::ostream &err) {
    result = {};
    if (!_game) return 1;
    if (!StartMatch()) {
        err << "zindar: the match did not start\n";
        return 1;
    }
    Managers::GameManager &manager = *_game->Manager();
    // A first match sizes the pools at its peaks; a retry starts with them
    // topped up, as every match after the first does. Measured frames are of
    // the retry, so what they allocate is what play allocates.
    for (int f = 0; f < kBenchPoolWarmSeconds * kFramesPerSecond && manager.CurrentState() == State::Game; ++f)
        StepWorld(kFrameTime);
    manager.ReloadGame();
    for (int f = 0; f < kStartFrames && manager.CurrentState() != State::Game; ++f) StepWorld(kFrameTime);
    if (manager.CurrentState() != State::Game) {
        err << "zindar: the retried match did not start\n";
        return 1;
    }
    WarmShaders();
    _frameMs.clear();
    _frameMs.reserve(static_cast<std::size_t>(frames));
    double simulationCpu = 0.0, drawingCpu = 0.0, simulationWall = 0.0, drawingWall = 0.0;
    std::uint64_t allocationsAtStart = 0;
    for (int f = 0; f < kBenchWarmFrames + frames; ++f) {
        if (f == kBenchWarmFrames && _countAllocations) allocationsAtStart = _countAllocations();
        const Clock::time_point start = Clock::now();
        const double cpu0 = ProcessCpuMs();
        Engine::Input::UpdateInternal(_input);
        if (Engine::Input::State().QuitRequested()) break;
        if (manager.CurrentState() == State::Game) StepWorld(kFrameTime);
        const double cpu1 = ProcessCpuMs();
        const Clock::time_point drawStart = Clock::now();
        Draw(kFrameTime);
        _window.SwapBuffers();
        const double cpu2 = ProcessCpuMs();
        if (f < kBenchWarmFrames) continue;
        _frameMs.push_back(MsSince(start));
        simulationWall += std::chrono::duration<double, std::milli>(drawStart - start).count();
        drawingWall += MsSince(drawStart);
        simulationCpu += cpu1 - cpu0;
        drawingCpu += cpu2 - cpu1;
    }
    if (_countAllocations) result.totalAllocations = static_cast<std::int64_t>(_countAllocations() - allocationsAtStart);
    result.frames = static_cast<int>(_frameMs.size());
    if (result.frames == 0) return 1;
    const double n = result.frames;
    result.medianMs = Percentile(_frameMs, 0.5);
    result.p95Ms = Percentile(_frameMs, 0.95);
    double total = 0.0;
    for (double ms : _frameMs) total += ms;
    result.framesPerSecond = total > 0.0 ? 1000.0 * n / total : 0.0;
    result.simulationCpuMs = simulationCpu / n;
    result.drawingCpuMs = drawingCpu / n;
    result.simulationWallMs = simulationWall / n;
    result.drawingWallMs = drawingWall / n;
    result.drawCalls = _renderer->DrawCalls();
    result.players = manager.PlayerCount();
    result.firstFrameMs = _firstFrameMs;
    result.qualityLevel = Engine::QualitySettings::GetQualityLevel();
    result.cores = UsableCores();
    return 0;
}

int WindowSession::UsableCores() {
    // the cores this process may run on (a container or taskset narrows them), not the machine's
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
    const unsigned machine = std::thread::hardware_concurrency();
    return machine > 0 ? static_cast<int>(machine) : 1;
}

void WindowSession::WriteBench(const BenchResult &r, const Options &options, std::ostream &out) {
    out << fmt::format("{} frames of a retried match at {}x{}, {} players, seed {}, quality {}, {} {} usable\n",
                       r.frames, options.width, options.height, r.players, options.seed, r.qualityLevel, r.cores,
                       r.cores == 1 ? "core" : "cores");
    out << fmt::format("frame time: median {:.2f} ms, 95th percentile {:.2f} ms, {:.1f} frames per second\n",
                       r.medianMs, r.p95Ms, r.framesPerSecond);
    out << fmt::format("per frame: simulation {:.2f} ms wall / {:.2f} ms CPU, drawing {:.2f} ms wall / {:.2f} ms "
                       "CPU (all threads)\n",
                       r.simulationWallMs, r.simulationCpuMs, r.drawingWallMs, r.drawingCpuMs);
    if (r.totalAllocations < 0)
        out << "allocations per frame: not counted\n";
    else
        out << fmt::format("allocations per frame: {:.2f} ({} over the measured frames)\n",
                           static_cast<double>(r.totalAllocations) / r.frames, r.totalAllocations);
    out << fmt::format("draw calls in the last frame: {}\n", r.drawCalls);
    out << fmt::format("first frame on screen {:.0f} ms after launch\n", r.firstFrameMs);
}

} // namespace Zindar::App
