/*
 * Assembles a small playable game in memory and lets a test drive it from the main menu into a
 * match. The constructor builds the prefabs, then the managers that use them, then wires the seams
 * of the match flow, and last steps a few frames so the menu is up. After that, control runs
 * through Frame(): scripted mouse to input, input to the interface, then the world. Some seams
 * note their name in a shared list, so a test can check what the flow called and in what order.
 */
#include "ui/MenuTestContext.h"

#include "bots/Bot.h"
#include "combat/Car.h"
#include "combat/MaterialEditor.h"
#include "combat/Pawn.h"
#include "content/ui/PostGameLayout.h"
#include "content/ui/WindowLayouts.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/DataFolder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/Navigation.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "kit/SerializableGuid.h"
#include "match/LevelController.h"
#include "match/PlayArea.h"
#include "match/Player.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "skills/SkillManager.h"
#include "ui/CarSelection.h"
#include "ui/MainMenu.h"
#include "ui/PostGame.h"
#include "uikit/tween/TweenRunner.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace Zindar::Testing {

namespace {

// One number serves as pool identifier, index into _prefabs and index into the item list: pawn 0,
// cars 1 to 3, generic window 4, nickname window 5, entry 6, post-game window 7, eight in all. The
// "+ 3" reserves a slot for each library car, so a fourth car needs a change here and in the loops
// that count to 3.
enum PoolId : int { kPawn, kFirstCar, kGeneric = kFirstCar + 3, kEditNickname, kEntry, kPostGame, kPoolCount };
constexpr float kFrame = Engine::World::kHeadlessFrameTime;
using Layouts = Content::Ui::WindowLayouts;

} // namespace

MenuTestContext::MenuTestContext(const Options &options)
    : _gameMode({1.0f, 1.0f, 1.0f}, Quorv::GamedevKit::TimeAndDuration::Duration(options.modeSeconds), 15.0f,
                options.playerCount, 5.0f, options.coinRewardPerKill, options.coinRewards) {
    Engine::Log::SetQuiet(true);
    // A fixed seed makes runs repeat the same draws.
    Engine::Random::Seed(1);
    // Comes before the services and the data manager are made, so that they start with the scratch
    // folder already current.
    Engine::DataFolder::SetCurrent(scratch.path.string());
    services = std::make_unique<Engine::OnlineServices>(
        Engine::OnlineServices::Settings{.cloudFolder = (scratch.path / "cloud").string(),
                                         .account = "tester",
                                         .eventsFile = (scratch.path / "analytics.jsonl").string()});
    Engine::UiScreen::ResetInternal();
    Engine::UiScreen::SetWindowSize({1280.0f, 720.0f});
    // Must match the screen size set just above, because Click() turns layout corners straight
    // into mouse positions.
    input.SetWindowSizeInternal(glm::ivec2(1280, 720));
    ui = std::make_unique<Engine::UiSystem>(world);
    services->Ads().SetHouseAds({"Jeep"});

    Engine::NavMeshGeometry floor;
    // A flat square 40 units on a side at height 0, centred on the origin.
    floor.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    _navMesh.Build(floor, Engine::NavMeshBuildSettings{});
    // The active mesh is a process-wide pointer to a member of this object, so the destructor has
    // to clear it.
    Engine::Navigation::SetActive(&_navMesh);

    // the pool list, in identifier order
    _prefabs.resize(kPoolCount);
    _prefabs[kPawn] = std::make_unique<Engine::Prefab>("Pawn", [](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject("Pawn", parent);
        Game::Pawn *pawn = root->AddComponent<Game::Pawn>();
        // The identifier has to equal the slot in _prefabs; IsInPool() finds an instance's pool by
        // it.
        pawn->SetId(kPawn);
        pawn->SetSkills(std::make_unique<Game::SkillManager>());
        return root;
    });
    for (int i = 0; i < 3; ++i) {
        Engine::Material *material = &_carMaterials[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        // The builder runs after this loop step has ended, so it captures the index and the
        // material pointer by value. The pointer leads into a member array, which keeps its
        // address.
        _prefabs[static_cast<std::size_t>(kFirstCar + i)] = std::make_unique<Engine::Prefab>(
            kCarNames[index], [i, index, material](Engine::World &world, Engine::Transform *parent) {
                Engine::GameObject *root = world.CreateGameObject(kCarNames[index], parent);
                Tuning::CarData::Values values;
                values.guid = Quorv::GamedevKit::Core::SerializableGuid(std::string_view(kCarGuids[index]));
                values.name = kCarNames[index];
                values.price = kCarPrices[index];
                // The three cars get (1, 3, 5), (2, 3, 4) and (3, 3, 3): different stats with the
                // same sum of 9.
                values.stat = Game::Stat(i + 1, 3, 5 - i);
                auto *car = root->AddComponent<Game::Car>();
                car->SetId(kFirstCar + i);
                Game::Car::Authored authored;
                authored.data = Tuning::CarData(values);
                car->SetAuthored(authored);
                // every copy of a car shares its material, as drawn cars do
                auto *look = root->AddComponent<Game::MaterialEditor>();
                look->SetMaterials({material});
                look->SetDisabledColor(kLockedColor);
                return root;
            });
    }
    _prefabs[kGeneric] = Layouts::MakeGenericPrefab("GenericWindow", kGeneric, nullptr, &clickSound);
    _prefabs[kEditNickname] =
        Layouts::MakeEditNicknamePrefab("EditNicknameWindow", kEditNickname, nullptr, &clickSound);
    _prefabs[kEntry] = Content::Ui::PostGameLayout::MakeEntryPrefab("LeaderboardsEntry", kEntry, nullptr);
    // Takes a plain pointer to the entry prefab, so that one has to be made first and stay alive
    // in _prefabs.
    _prefabs[kPostGame] = Content::Ui::PostGameLayout::MakePostGamePrefab("PostGameWindow", kPostGame, nullptr,
                                                                          &clickSound, _prefabs[kEntry].get());
    std::vector<Pooling::PoolObject *> items;
    // Keeps the order of _prefabs, which is why the PoolId values can index this list below. A
    // prefab without a PoolObject component would break that use.
    for (const auto &prefab : _prefabs) items.push_back(prefab->Asset(world)->GetComponent<Pooling::PoolObject>());
    // The casts to Car hold because slots 1 to 3 were built above with a Car as their pool object.
    std::vector<Game::Car *> cars;
    for (int i = 0; i < 3; ++i)
        cars.push_back(static_cast<Game::Car *>(items[static_cast<std::size_t>(kFirstCar + i)]));
    _carLibrary = Tuning::CarLibrary(cars);

    {
        // The managers are added and given their authored values while this scope is open. Set up
        // a new manager inside it too, before the first frame runs.
        Engine::World::ConstructionScope scope(world);
        // Inside this block the name means the game object and hides the member that holds the
        // online services.
        Engine::GameObject *services = world.CreateGameObject("Services");
        services->AddComponent<Engine::OnlineServicesUpdater>();
        services->AddComponent<Managers::AnalyticsManager>();
        services->AddComponent<AdsIntegration::AdManager>();
        world.CreateGameObject("TweenRunner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
        pools = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
        pools->SetPoolItems(items);

        data = world.CreateGameObject("DataManager")->AddComponent<Managers::DataManager>();
        Managers::DataManager::Authored saved;
        saved.defaultCarUnlocks = {cars[0]->Data().Guid()};
        saved.userData.nickname = std::string("Tester");
        saved.userData.coins = options.coins;
        // The first car is unlocked both by default and in the saved user data, which leaves the
        // cars at 500 and 1200 coins to be bought.
        saved.userData.carUnlocks->emplace_back(cars[0]->Data().Guid());
        data->SetAuthored(std::move(saved));

        adCard = _ads.Build(world, nullptr, &clickSound).interstitial;
        interface = world.CreateGameObject("UIManager")->AddComponent<Managers::UIManager>();
        Managers::UIManager::Authored templates;
        templates.genericWindow = items[kGeneric];
        templates.editNicknameWindow = items[kEditNickname];
        templates.postGameWindow = items[kPostGame];
        interface->SetAuthored(templates);

        manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        Managers::GameManager::Authored authored;
        authored.makeBot = &Players::Bot::Make;
        authored.botNamesText = "Ada\nBo\nCy\nDee\nEve\nFin\nGus\nHal\nIvy\nJo";
        // The game mode and the library are passed by address and stay owned by this context.
        authored.gameModeData = &_gameMode;
        authored.carLibrary = &_carLibrary;
        authored.pawn = static_cast<Game::Pawn *>(items[kPawn]);
        manager->SetAuthored(authored);
    }

    // Only registers a builder; the menu objects come into being when the flow loads the scene by
    // this name.
    world.Scenes().Register("MainMenu", [this](Engine::World &world, Engine::Scene &) {
        _mainMenu.Build(world, nullptr, &clickSound, true);
    });
    world.Scenes().Register("Arena", [](Engine::World &world, Engine::Scene &) {
        Engine::GameObject *level = world.CreateGameObject("Level");
        auto *controller = level->AddComponent<Game::LevelController>();
        controller->SetPlayArea(level->AddComponent<Game::PlayArea>());
    });

    // the data and analytics behind the match flow, as the game wires them
    Managers::MatchSeams &seams = manager->Seams();
    // A plain copy of the pointer lets the seams that only touch saved data do without capturing
    // the whole context.
    Managers::DataManager *saved = data;
    // A user without a nickname reaches the match flow as an empty string, not as a missing value.
    seams.savedNickname = [saved] { return saved->Nickname().value_or(std::string()); };
    seams.setSavedNickname = [saved](const std::string &n) { saved->SetNickname(n); };
    seams.savedCoins = [saved] { return saved->Coins(); };
    seams.setSavedCoins = [this, saved](int coins) {
        // Noted before the value is passed on, so the list shows the order in which the flow made
        // its calls.
        calls.emplace_back("setSavedCoins");
        saved->SetCoins(coins);
    };
    seams.writeSaveData = [this, saved] {
        calls.emplace_back("writeSaveData");
        saved->WriteSaveData();
    };
    seams.logCoinsEarned = [this](int coins) {
        calls.emplace_back("logCoinsEarned");
        Managers::AnalyticsManager::LogCoinsEarned(coins);
    };
    // Recorded under another name than the seam's own: look for "loadMainMenu" in the list, as
    // "requestBanner" is not in it.
    seams.requestBanner = [this] { calls.emplace_back("loadMainMenu"); }; // once per main-menu load
    interface->WireSeams(seams);
    // after the interface: covering the screen is the first step towards the next screen
    seams.showTransition = [this](const Managers::MatchSeams::Then &then) {
        calls.emplace_back("showTransition");
        // Continues at once in the same call, so no test has to wait for a cover to close.
        if (then) then();
    };

    // Has to stay last: the scenes and seams must be in place when the menu loads.
    Frames(4); // the managers start, the main menu loads and shows its first car
}

// The body runs before the members are destroyed, so the navigation pointer is cleared while the
// mesh still exists.
MenuTestContext::~MenuTestContext() {
    Engine::Navigation::SetActive(nullptr);
    Engine::UiScreen::ResetInternal();
    Engine::DataFolder::SetCurrent("");
}

// Input goes to the interface before the world ticks, so a click is handled ahead of that frame's
// updates. The mesh is built last and shows the state after the tick.
void MenuTestContext::Frame() {
    script.Update(input);
    ui->ProcessInput(input);
    world.Tick(kFrame);
    ui->Build(mesh);
}

void MenuTestContext::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds to the nearest frame, since a float quotient may fall just short: 49.9999 still gives 50
// frames, where a plain cast would give 49. Less than half a frame runs none.
void MenuTestContext::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void MenuTestContext::Click(const Engine::Behaviour &element) {
    // Brings the corners up to date first, or the mouse could go to where the element used to be.
    ui->RefreshLayout();
    std::array<glm::vec2, 4> corners;
    element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre. The element needs a
    // RectTransform.
    script.MouseMove((corners[0] + corners[2]) * 0.5f);
    script.MouseButton(Engine::MouseButton::Left, true);
    Frame();
    script.MouseButton(Engine::MouseButton::Left, false);
    Frame();
}

// Takes steps + 2 frames. With 4 steps from x 0 to x 100 the mouse is pressed at 0, moves to 25,
// 50, 75 and 100, then is released there. With 0 steps it is released where it was pressed.
void MenuTestContext::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    ui->RefreshLayout();
    script.MouseMove(from);
    script.MouseButton(Engine::MouseButton::Left, true);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        script.MouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    script.MouseButton(Engine::MouseButton::Left, false);
    Frame();
}

bool MenuTestContext::StartMatch() {
    manager->LoadGameScene();
    // The limit of 600 frames turns a match that does not start into a false result instead of an
    // endless loop.
    for (int i = 0; i < 600 && manager->CurrentState() != Managers::GameManager::State::Game; ++i) Frame();
    return manager->CurrentState() == Managers::GameManager::State::Game;
}

// Being hidden is not enough: the instance must also hang under the pool that its own identifier
// names. Anything that is not a pool object, or has no pool, gives false.
bool MenuTestContext::IsInPool(const Engine::Behaviour &instance) const {
    const auto *poolObject = dynamic_cast<const Pooling::PoolObject *>(&instance);
    const Pooling::Pool *pool = poolObject ? pools->GetPool(poolObject->Id()) : nullptr;
    return pool && !instance.GetGameObject()->ActiveSelf() && instance.GetTransform()->Parent() == pool->Transform();
}

// Compare two results to check order, after ruling out -1, which would otherwise count as
// earliest. For the calls A, B, A this gives 0 for A, while CountCalls() gives 2.
int MenuTestContext::CallIndex(const std::string &name) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i] == name) return static_cast<int>(i);
    return -1;
}

int MenuTestContext::CountCalls(const std::string &name) const {
    int count = 0;
    for (const std::string &c : calls) count += c == name ? 1 : 0;
    return count;
}

UI::MainMenu *MenuTestContext::Menu() const { return world.FindObjectOfType<UI::MainMenu>(); }
UI::CarSelection *MenuTestContext::Selection() const { return world.FindObjectOfType<UI::CarSelection>(); }

Windows::PostGame *MenuTestContext::ShownPostGame() const {
    Windows::PostGame *window = world.FindObjectOfType<Windows::PostGame>();
    // A window that exists but is not shown counts as none, so callers must be ready for null.
    return window && window->Shown() ? window : nullptr;
}

std::string MenuTestContext::SaveFileText() const {
    // Binary mode keeps the bytes as written. If the file cannot be opened the result is an empty
    // string, the same as for an empty file.
    std::ifstream in(data->SaveDataPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace Zindar::Testing
