#pragma once

#include "engine/core/Behaviour.h"
#include "engine/files/DataFolder.h"
#include "engine/physics/PhysicsWorld.h"

#include <string>
#include <vector>

namespace Zindar::Testing {

// Notes, as it ends, whether the game it lives in still stands: the game's
// physics still serving the world and the game's data folder still the
// current one. An object that ends after its game would touch freed memory.
class EndWitness : public Engine::Behaviour {
public:
    EndWitness(std::vector<std::string> &journal, std::string gameFolder)
        : _journal(journal), _gameFolder(std::move(gameFolder)) {}
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string &what) {
        const bool standing =
            Engine::PhysicsWorld::Of(GetWorld()) != nullptr && Engine::DataFolder::Current() == _gameFolder;
        _journal.push_back(what + (standing ? " in the game" : " after the game"));
    }
    std::vector<std::string> &_journal;
    std::string _gameFolder;
};

} // namespace Zindar::Testing
