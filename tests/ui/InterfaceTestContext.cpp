/*
 * Assembles a playable interface without a window or real assets, and steps it like the game loop.
 * The constructor sets the process-wide screen, random and navigation state, makes one template
 * per pool identifier, hands these to the managers and replaces the outside services with
 * recorders that append to calls. After that, tests queue input on script, and Frame carries it
 * through the input state and the interface into the world. Because the screen and navigation
 * state is static, the destructor resets it, and two contexts should not be alive at once.
 */
#include "ui/InterfaceTestContext.h"

#include "bots/Bot.h"
#include "combat/Car.h"
#include "combat/Pawn.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/WindowLayouts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "fx/AudioManager.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "match/Player.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"
#include "skills/SkillManager.h"
#include "uikit/tween/TweenRunner.h"

#include <array>
#include <cmath>

namespace Zindar::Testing {

namespace {

// Makes a template with just a root object and one T that carries its pool identifier. The lambda
// copies id and name because the prefab calls it later, long after these arguments are gone.
template <typename T> std::unique_ptr<Engine::Prefab> BarePrefab(const std::string &name, int id) {
    return std::make_unique<Engine::Prefab>(name, [id, name](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        root->AddComponent<T>()->SetId(id);
        return root;
    });
}

using Layouts = Content::Ui::WindowLayouts;
constexpr float kFrame = Engine::World::kHeadlessFrameTime;

} // namespace

InterfaceTestContext::InterfaceTestContext(const Options &options)
    : nickname(options.nickname),
      _gameMode({1.0f, 1.0f}, Quorv::GamedevKit::TimeAndDuration::Duration(options.modeSeconds), 15.0f,
                options.playerCount, 5.0f, 10, {100, 50, 25}) {
    Engine::Log::SetQuiet(true);
    Engine::Random::Seed(options.seed);
    Engine::UiScreen::ResetInternal();
    // The screen and the input state get the same size, so that a position computed from the
    // layout is also the right mouse position.
    Engine::UiScreen::SetWindowSize({1280.0f, 720.0f});
    input.SetWindowSizeInternal(glm::ivec2(1280, 720));
    ui = std::make_unique<Engine::UiSystem>(world);

    Engine::NavMeshGeometry floor;
    // A flat square at height zero, 40 units on each side, from -20 to 20 in x and z.
    floor.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    _navMesh.Build(floor, Engine::NavMeshBuildSettings{});
    // Navigation keeps a pointer to this member, so it has to be cleared before the context's
    // members are destroyed.
    Engine::Navigation::SetActive(&_navMesh);

    // the pool list, in identifier order
    _prefabs.resize(kPoolCount);
    // bare, with empty skill slots for the touch controls
    _prefabs[kPawn] = std::make_unique<Engine::Prefab>("Pawn", [](Engine::World &w, Engine::Transform *parent) {
        Engine::GameObject *root = w.CreateGameObject("Pawn", parent);
        Game::Pawn *pawn = root->AddComponent<Game::Pawn>();
        pawn->SetId(kPawn);
        pawn->SetSkills(std::make_unique<Game::SkillManager>());
        return root;
    });
    _prefabs[kCarA] = BarePrefab<Game::Car>("CarA", kCarA);
    _prefabs[kCarB] = BarePrefab<Game::Car>("CarB", kCarB);
    _prefabs[kControls] = Content::Ui::MakeControlsPrefab("Controls", kControls, nullptr);
    // This has to run before the loop below asks the layout for its three templates.
    _hudLayout.MakeTemplates(nullptr, kHud, kRespawn, kFullscreenText);
    _prefabs[kGeneric] = Layouts::MakeGenericPrefab("GenericWindow", kGeneric, nullptr, &clickSound);
    _prefabs[kPause] = Layouts::MakePausePrefab("PauseWindow", kPause, nullptr, &clickSound);
    _prefabs[kInputNickname] =
        Layouts::MakeInputNicknamePrefab("InputNicknameWindow", kInputNickname, nullptr, &clickSound);
    _prefabs[kEditNickname] =
        Layouts::MakeEditNicknamePrefab("EditNicknameWindow", kEditNickname, nullptr, &clickSound);
    std::vector<Pooling::PoolObject *> items(kPoolCount, nullptr);
    // Each template is turned into its asset object in the world and stored under its own
    // identifier, so that items[id] holds the pool object with that id. A prefab still null at
    // this point would be dereferenced, so a new PoolId needs either a slot filled above or a case
    // here.
    for (int id = 0; id < kPoolCount; ++id) {
        const Engine::Prefab *prefab = _prefabs[static_cast<std::size_t>(id)].get();
        if (id == kHud) prefab = _hudLayout.HudTemplate();
        if (id == kRespawn) prefab = _hudLayout.RespawnTemplate();
        if (id == kFullscreenText) prefab = _hudLayout.FullscreenTextTemplate();
        if (id == kTransition) prefab = _transitionLayout.Template(nullptr, kTransition);
        items[static_cast<std::size_t>(id)] = prefab->Asset(world)->GetComponent<Pooling::PoolObject>();
    }
    // The casts are unchecked and rely on BarePrefab having put a Car on each of these roots; the
    // pawn's cast further down relies on its factory in the same way. CarA comes first and is
    // therefore car 0 of the library.
    _carLibrary = Tuning::CarLibrary({static_cast<Game::Car *>(items[kCarA]), static_cast<Game::Car *>(items[kCarB])});

    {
        // All managers are created and given their authored data within this one scope, before the
        // first frame runs, so none of them is updated half configured.
        Engine::World::ConstructionScope scope(world);
        world.CreateGameObject("TweenRunner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
        pools = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
        pools->SetPoolItems(items);

        Engine::GameObject *audio = world.CreateGameObject("AudioManager");
        _effects = world.CreateGameObject("Effects", &audio->GetTransform())->AddComponent<Engine::AudioSource>();
        Managers::AudioManager::Authored sound;
        sound.effectsSource = _effects;
        audio->AddComponent<Managers::AudioManager>()->SetAuthored(sound);

        interface = world.CreateGameObject("UIManager")->AddComponent<Managers::UIManager>();
        Managers::UIManager::Authored templates;
        templates.controls = items[kControls];
        templates.fullscreenText = items[kFullscreenText];
        templates.hud = items[kHud];
        templates.inputNicknameWindow = items[kInputNickname];
        templates.pauseWindow = items[kPause];
        templates.respawn = items[kRespawn];
        templates.transition = items[kTransition];
        templates.editNicknameWindow = items[kEditNickname];
        templates.genericWindow = items[kGeneric];
        interface->SetAuthored(templates);

        manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        Managers::GameManager::Authored authored;
        authored.makeBot = &Players::Bot::Make;
        authored.botNamesText = "Ada\nBo\nCy\nDee\nEve\nFin\nGus\nHal";
        authored.gameModeData = &_gameMode;
        authored.carLibrary = &_carLibrary;
        authored.pawn = static_cast<Game::Pawn *>(items[kPawn]);
        manager->SetAuthored(authored);
    }

    // Both scenes must be registered before the first frames, since those already bring up the
    // main menu. The arena holds no more than a level controller and its play area.
    world.Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    world.Scenes().Register("Arena", [](Engine::World &world, Engine::Scene &) {
        Engine::GameObject *level = world.CreateGameObject("Level");
        auto *controller = level->AddComponent<Game::LevelController>();
        controller->SetPlayArea(level->AddComponent<Game::PlayArea>());
    });

    // This is a reference to the manager's own seams, so the assignments take effect directly. The
    // lambdas capture this context, which therefore has to outlive the manager's use of them.
    // Reading the nickname is not recorded, while saving it updates the member, so a later read
    // returns the new name.
    Managers::MatchSeams &seams = manager->Seams();
    seams.savedNickname = [this] { return nickname; };
    seams.setSavedNickname = [this](const std::string &n) {
        nickname = n;
        calls.emplace_back("setSavedNickname");
    };
    seams.writeSaveData = [this] { calls.emplace_back("writeSaveData"); };
    seams.logSignUp = [this] { calls.emplace_back("logSignUp"); };
    seams.requestBanner = [this] { calls.emplace_back("requestBanner"); }; // once per main-menu load
    seams.showPostGame = [this](const std::vector<Players::Player *> &) { calls.emplace_back("showPostGame"); };
    seams.showControls = [this] { calls.emplace_back("showControls"); }; // wired before the interface
    interface->WireSeams(seams);

    Frames(2); // the managers start; the main menu (or the nickname window) comes up
    // The count is checked first because a start may not have created a participant yet. Otherwise
    // the user gets CarA, as there is no car selection here to choose one.
    if (manager->PlayerCount() > 0) manager->GetPlayer(0)->SetCar(_carLibrary.Cars()[0]);
}

InterfaceTestContext::~InterfaceTestContext() {
    Engine::Navigation::SetActive(nullptr);
    Engine::UiScreen::ResetInternal();
}

// The order matters: scripted events reach the input state first, the interface handles them, the
// world ticks with their results, and the mesh is built last from what that tick left. A click's
// effect is therefore already part of the same frame's tick.
void InterfaceTestContext::Frame() {
    script.Update(input);
    ui->ProcessInput(input);
    world.Tick(kFrame);
    ui->Build(mesh);
}

void InterfaceTestContext::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void InterfaceTestContext::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

// Aims at the midpoint of two opposite corners: corners at (100, 50) and (300, 110) give (200,
// 80). The press goes to that position and not to the element itself, so whatever the interface
// finds there receives it. Press and release get a frame each, so that the button is seen held
// down in between.
void InterfaceTestContext::Click(const Engine::Behaviour &element) {
    ui->RefreshLayout(); // a window shown this frame has not been laid out yet
    std::array<glm::vec2, 4> corners;
    element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    script.MouseMove((corners[0] + corners[2]) * 0.5f);
    script.MouseButton(Engine::MouseButton::Left, true);
    Frame();
    script.MouseButton(Engine::MouseButton::Left, false);
    Frame();
}

void InterfaceTestContext::Type(const std::string &utf8) {
    script.Text(utf8);
    Frame();
}

void InterfaceTestContext::Tap(Engine::Key key) {
    script.KeyDown(key);
    script.KeyUp(key);
    Frame();
}

// Runs frames until play begins, but at most 1200, so a flow that gets stuck returns false and
// does not hang the test.
bool InterfaceTestContext::StartMatch() {
    manager->LoadGameScene();
    for (int i = 0; i < 1200 && manager->CurrentState() != Managers::GameManager::State::Game; ++i) Frame();
    return manager->CurrentState() == Managers::GameManager::State::Game;
}

int InterfaceTestContext::CountCalls(const std::string &name) const {
    int count = 0;
    for (const std::string &c : calls) count += c == name ? 1 : 0;
    return count;
}

std::size_t InterfaceTestContext::ClicksHeard() const { return _effects->OneShotsPlaying(); }

// True only if three things hold: the instance is a pool object with a known pool, its object is
// inactive, and it hangs directly under that pool's transform. A window that is merely hidden
// somewhere else does not count as returned.
bool InterfaceTestContext::IsInPool(const Engine::Behaviour &instance) const {
    const auto *poolObject = dynamic_cast<const Pooling::PoolObject *>(&instance);
    const Pooling::Pool *pool = poolObject ? pools->GetPool(poolObject->Id()) : nullptr;
    return pool && !instance.GetGameObject()->ActiveSelf() && instance.GetTransform()->Parent() == pool->Transform();
}

} // namespace Zindar::Testing
