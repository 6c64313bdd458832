/*
 * Builds a small headless game for match tests: a flat floor with navigation, three prefabs whose
 * assets serve as templates, the two managers and two scenes. The constructor wires these up in
 * the order they depend on each other, replaces the match flow's seams with lambdas that mostly
 * just note their names in calls, then ticks twice to reach the main menu. StartMatch goes on from
 * there into the arena. The active navigation mesh is global, so two contexts must not overlap:
 * destroying one clears it for the other as well.
 */
#include "support/MatchTestContext.h"

#include "bots/Bot.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace Zindar::Testing {

namespace {
// The builder can run long after this function has returned, so it captures the name and id by
// value.
template <typename T> Engine::Prefab MakePrefab(const std::string &name, int id) {
    return Engine::Prefab(name, [id, name](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject(name, parent);
        root->AddComponent<T>()->SetId(id);
        return root;
    });
}
} // namespace

MatchTestContext::MatchTestContext(const Options &options)
    : gameMode(options.carChances, Quorv::GamedevKit::TimeAndDuration::Duration(options.modeSeconds), 15.0f,
               options.playerCount, options.respawnDuration, 10, options.coinRewards),
      nickname(options.nickname) {
    Engine::Log::SetQuiet(true);
    Engine::NavMeshGeometry floor;
    floor.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    _navMesh.Build(floor, Engine::NavMeshBuildSettings{});
    Engine::Navigation::SetActive(&_navMesh);

    _prefabs.reserve(3); // templates point at their prefab: no reallocation
    _prefabs.push_back(MakePrefab<Game::Pawn>("Pawn", 0));
    _prefabs.push_back(MakePrefab<Game::Car>("CarA", 1));
    _prefabs.push_back(MakePrefab<Game::Car>("CarB", 2));
    _pawnTemplate = _prefabs[0].Asset(world)->GetComponent<Game::Pawn>();
    _carTemplates = {_prefabs[1].Asset(world)->GetComponent<Game::Car>(),
                     _prefabs[2].Asset(world)->GetComponent<Game::Car>()};
    carLibrary = Tuning::CarLibrary(_carTemplates);

    {
        Engine::World::ConstructionScope scope(world);
        pools = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
        pools->SetPoolItems({_pawnTemplate, _carTemplates[0], _carTemplates[1]});
        manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        Managers::GameManager::Authored authored;
        authored.makeBot = &Players::Bot::Make;
        authored.botNamesText = options.botNames;
        authored.gameModeData = &gameMode;
        authored.carLibrary = &carLibrary;
        authored.pawn = _pawnTemplate;
        manager->SetAuthored(authored);
    }

    // Both scenes have to be registered before the first tick below, which loads the main menu.
    world.Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    world.Scenes().Register("Arena", [](Engine::World &world, Engine::Scene &) {
        Engine::GameObject *level = world.CreateGameObject("Level");
        auto *controller = level->AddComponent<Game::LevelController>();
        controller->SetPlayArea(level->AddComponent<Game::PlayArea>());
    });

    Managers::MatchSeams &seams = manager->Seams();
    // The inner lambda keeps just the pointer, so record must be given string literals, which live
    // as long as the program.
    auto record = [this](const char *name) { return [this, name] { calls.emplace_back(name); }; };
    seams.savedNickname = [this] { return nickname; };
    seams.setSavedNickname = [this](const std::string &n) { nickname = n; };
    seams.showNicknameWindow = record("showNicknameWindow");
    seams.showControls = record("showControls");
    seams.hideControls = record("hideControls");
    seams.showHud = record("showHud");
    seams.hideHud = record("hideHud");
    seams.showRespawnPanel = record("showRespawnPanel");
    seams.hideRespawnPanel = record("hideRespawnPanel");
    seams.showBanner = record("showBanner");
    seams.hideBanner = record("hideBanner");
    seams.showPauseWindow = record("showPauseWindow");
    seams.logLevelStart = record("logLevelStart");
    seams.logLevelEnd = record("logLevelEnd");
    seams.showPostGame = [this](const std::vector<Players::Player *> &) { calls.emplace_back("showPostGame"); };
    // Runs the follow-up at once, so the flow does not wait for a window.
    seams.showTimeUp = [this](Managers::MatchSeams::Then done) {
        calls.emplace_back("showTimeUp");
        if (done) done();
    };
    // With holdCountIn set, the follow-up is parked in pendingCountIn until the test calls it;
    // otherwise the count-in is over as soon as it begins.
    seams.startCountIn = [this](Managers::MatchSeams::Then done) {
        calls.emplace_back("startCountIn");
        if (holdCountIn)
            pendingCountIn = std::move(done);
        else if (done)
            done();
    };
    seams.playMusic = [this](const Engine::AudioClip *, bool) { calls.emplace_back("playMusic"); };
    seams.playGlobalEffect = [this](const Engine::AudioClip *) { calls.emplace_back("playGlobalEffect"); };
    seams.setQualityLevel = [this](int) { calls.emplace_back("setQualityLevel"); };

    world.Tick(Engine::World::kHeadlessFrameTime); // managers start; the main menu loads
    world.Tick(Engine::World::kHeadlessFrameTime);
    if (manager->PlayerCount() > 0) manager->GetPlayer(0)->SetCar(_carTemplates[0]); // as the car shop does
}

MatchTestContext::~MatchTestContext() { Engine::Navigation::SetActive(nullptr); }

void MatchTestContext::StartMatch() {
    // Stops as soon as the match runs and gives up silently after ten ticks, so a test that needs
    // the Game state has to check CurrentState itself.
    manager->LoadGameScene();
    for (int i = 0; i < 10 && manager->CurrentState() != Managers::GameManager::State::Game; ++i)
        world.Tick(Engine::World::kHeadlessFrameTime);
}

int MatchTestContext::CountCalls(const std::string &name) const {
    int count = 0;
    // Names are compared whole: after showHud, hideHud, showHud the count for showHud is 2 and for
    // Hud 0.
    for (const std::string &c : calls) count += c == name ? 1 : 0;
    return count;
}

} // namespace Zindar::Testing
