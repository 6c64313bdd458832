#pragma once

#include "bots/BotData.h"

#include <memory>

namespace Quorv::Zindar::BehaviourNodes {
class IsAnyPawnInFront;
}
namespace Quorv::Zindar::Game {
class Pawn;
}
namespace Quorv::Zindar::Players {
class Bot;
}

namespace Zindar::Testing {

// Plays a bot model the way a person plays: through the keys. Its steering
// becomes the one of the eight WASD holds that comes nearest to it as seen
// through the follow camera, and its wish to use a skill a tap of Space, or
// of E while a picked-up skill is held. The model's tree steers a pawn the
// keys then take over; its own skill use is off, so every skill goes by key.
class ModelKeys {
public:
    struct Keys {
        bool w = false, a = false, s = false, d = false;
        bool space = false, e = false;
    };

    explicit ModelKeys(const Quorv::Zindar::Tuning::BotData &model);
    ~ModelKeys();
    ModelKeys(const ModelKeys &) = delete;
    ModelKeys &operator=(const ModelKeys &) = delete;

    // The keys held through the next frame, for `pawn` (none without one);
    // call once before each frame is stepped.
    Keys Decide(Quorv::Zindar::Game::Pawn *pawn, float cameraYaw);
    int SkillTaps() const { return _taps; }

private:
    Quorv::Zindar::Tuning::BotData _model;
    Quorv::Zindar::Tuning::BotData _steering; // the model without its own skill use
    std::unique_ptr<Quorv::Zindar::Players::Bot> _driver;
    std::unique_ptr<Quorv::Zindar::BehaviourNodes::IsAnyPawnInFront> _ahead;
    Quorv::Zindar::Game::Pawn *_lastPawn = nullptr;
    bool _tapped = false; // a tap is let go for a frame before the next
    int _taps = 0;
};

} // namespace Zindar::Testing
