#pragma once

#include "match/Player.h"

namespace Quorv::Zindar::Tuning {
class BotData;
}

namespace Quorv::Zindar::Players {

// A computer-driven participant.
class Bot : public Player {
public:
    Bot(int index, std::string nickname, Game::Car *car, const Tuning::BotData *botData);

    const Tuning::BotData *Data() const { return _botData; }

private:
    const Tuning::BotData *_botData;
};

} // namespace Quorv::Zindar::Players
