#pragma once

namespace Quorv::Zindar::Tuning {

// Bot tuning, authored; read-only to the game.
class BotData {
public:
};

} // namespace Quorv::Zindar::Tuning
