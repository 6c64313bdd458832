#pragma once

#include "combat/Car.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class Prefab;
} // namespace Engine

namespace Zindar::Content {

// The car models: tuning files and the template of each car.
class CarTemplates {
public:
    struct Clips {
        const Engine::AudioClip *explode = nullptr;
        const Engine::AudioClip *engineIdle = nullptr;
        const Engine::AudioClip *engineRun = nullptr;
        const Engine::AudioClip *drifting = nullptr;
    };

    // Reads a car tuning file; problems are logged, defaults stand in.
    static Quorv::Zindar::Tuning::CarData LoadCarData(const std::string &path, const Clips &clips,
                                                      Quorv::Zindar::Game::Car::Type &type);

    // Which of the cars read from `paths` the game offers, by index in
    // order: a car whose identifier an earlier car already has is left out
    // (logged, naming both files), as the save and the shop tell cars apart
    // by it. The first car always stays, so the game keeps a car to play.
    static std::vector<std::size_t> DistinctCars(const std::vector<Quorv::Zindar::Tuning::CarData> &cars,
                                                 const std::vector<std::string> &paths);

    // A car's template: body, wheels on steering nodes, attachment socket,
    // engine sound and skid trails.
    static std::unique_ptr<Engine::Prefab> MakePrefab(const std::string &name, int poolId,
                                                      const Quorv::Zindar::Tuning::CarData &data,
                                                      Quorv::Zindar::Game::Car::Type type);
};

} // namespace Zindar::Content
