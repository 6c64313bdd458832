#pragma once

#include "match/Player.h"

namespace Quorv::Zindar::Players {

// The user's participant; always identifier 0.
class HumanPlayer : public Player {
public:
    HumanPlayer(int index, std::string nickname) : Player(index, std::move(nickname)) {}
};

} // namespace Quorv::Zindar::Players
