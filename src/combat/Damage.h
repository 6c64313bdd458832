#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quorv::Zindar::Game {

// One hit: who dealt it, with what, and how much. Two damages are the same
// hit when dealer and source match; the value takes no part, so a dealer
// hurts a pawn at most once per source in a physics step.
class Damage {
public:
    enum class Source : std::int32_t { Environment = -1, Cannon = 0, MachineGun = 1, Ram = 2, SawBlade = 3 };

    // Consistent with operator==: dealer and source only.
    struct Hash {
        std::size_t operator()(const Damage &damage) const noexcept;
    };

    Damage() = default;
    Damage(int playerId, Source source, float value) : playerId(playerId), source(source), value(value) {}

    bool operator==(const Damage &other) const { return playerId == other.playerId && source == other.source; }

    // A participant's nickname by identifier; none for nobody.
    using NicknameLookup = std::function<std::optional<std::string>(int playerId)>;

    // Diagnostics only; names the dealer through the lookup (the match's
    // roster), or by identifier where it names nobody.
    std::string ToString(const NicknameLookup &nicknameOf) const;

    int playerId = -1; // participant identifier of the dealer; -1 for arena hazards
    Source source = Source::Environment;
    float value = 0.0f; // already scaled by the receiver's directional zone
};

} // namespace Quorv::Zindar::Game
