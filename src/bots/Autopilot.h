#pragma once

#include "bots/Bot.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace Quorv::Zindar::Players {

// Drives the user's pawn with the bots' behaviour tree, so that every car of
// a headless match plays. The user's participant stays a HumanPlayer; the
// tree belongs to a driver that is no participant of its own.
class Autopilot : public Engine::Behaviour {
public:
    void SetBotData(const Tuning::BotData *data) { _data = data; }
    void Update() override;

private:
    const Tuning::BotData *_data = nullptr;
    std::unique_ptr<Bot> _driver;
    Game::Pawn *_lastPawn = nullptr;
};

} // namespace Quorv::Zindar::Players
