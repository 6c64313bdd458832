#include "app/HeadlessRunner.h"

#include "content/GameBootstrap.h"
#include "combat/Car.h"
#include "combat/CarLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "match/GameManager.h"
#include "match/Player.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ostream>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;

namespace {

std::string CarName(const Players::Player &player) {
    return player.GetCar() ? player.GetCar()->GetGameObject()->Name() : std::string("-");
}

} // namespace

int HeadlessRunner::Run(const Options &options, std::ostream &out) {
    const auto wallStart = std::chrono::steady_clock::now(); // reported only, never used by the game
    Engine::Log::SetQuiet(true);
    Engine::Random::Seed(options.seed);
    Engine::World world;
    Content::GameBootstrap::Options bootOptions;
    bootOptions.nickname = options.nickname;
    bootOptions.playerCount = options.players;
    bootOptions.durationSeconds = options.duration;
    Content::GameBootstrap game(world, bootOptions);
    Managers::GameManager *manager = game.Manager();

    // into the main menu, where the user's car is the first of the library
    world.RunFrames(2);
    const auto &cars = manager->CarLibrary()->Cars();
    if (!cars.empty()) manager->GetPlayer(0)->SetCar(cars.front());

    nlohmann::ordered_json report;
    report["seed"] = options.seed;
    report["matches"] = nlohmann::ordered_json::array();
    const int maxFrames = static_cast<int>((game.GameMode().ModeDuration().Minute() * 60.0f +
                                            game.GameMode().ModeDuration().Second() + 60.0f) * 60.0f);
    for (int match = 0; match < options.matches; ++match) {
        if (match == 0)
            manager->LoadGameScene();
        else
            manager->ReloadGame();
        world.Tick(Engine::World::kHeadlessFrameTime);
        for (int frame = 0; frame < maxFrames && manager->CurrentState() != State::PostGame; ++frame)
            world.Tick(Engine::World::kHeadlessFrameTime);
        while (manager->CurrentState() != State::PostGame && manager->CurrentState() != State::Game)
            world.Tick(Engine::World::kHeadlessFrameTime);
        if (manager->CurrentState() != State::PostGame) {
            Engine::Log::Error("match {} did not end", match + 1);
            return 1;
        }
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        if (!options.json) out << fmt::format("Match {}\n", match + 1);
        const auto &standings = manager->SortedPlayers();
        for (std::size_t rank = 0; rank < standings.size(); ++rank) {
            const Players::Player &p = *standings[rank];
            if (options.json) {
                rows.push_back({{"rank", rank + 1},
                                {"nickname", p.Nickname()},
                                {"car", CarName(p)},
                                {"kills", p.KillCount()},
                                {"damageDealt", p.DamageDealt()},
                                {"coinsEarned", p.CoinsEarned()}});
            } else {
                out << fmt::format("{:>3}  {:<16} {:<10} kills {:>3}  damage {:>8.1f}  coins {:>4}\n", rank + 1,
                                   p.Nickname(), CarName(p), p.KillCount(), p.DamageDealt(), p.CoinsEarned());
            }
        }
        report["matches"].push_back({{"match", match + 1}, {"standings", rows}});
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double simulated = world.TimeSinceStart();
    if (options.json) {
        report["summary"] = {{"simulatedSeconds", simulated},
                             {"frames", world.FrameCount()},
                             {"physicsSteps", world.FixedStepCount()},
                             {"wallSeconds", wallSeconds}};
        out << report.dump() << "\n";
    } else {
        out << fmt::format("Summary: simulated {:.2f} s, {} frames, {} physics steps, wall {:.3f} s\n", simulated,
                           world.FrameCount(), world.FixedStepCount(), wallSeconds);
    }
    return 0;
}

} // namespace Zindar::App
