#include "combat/Damage.h"

#include <charconv>

namespace Quorv::Zindar::Game {

namespace {

const char *SourceName(Damage::Source source) {
    switch (source) {
    case Damage::Source::Environment:
        return "Environment";
    case Damage::Source::Cannon:
        return "Cannon";
    case Damage::Source::MachineGun:
        return "MachineGun";
    case Damage::Source::Ram:
        return "Ram";
    case Damage::Source::SawBlade:
        return "SawBlade";
    }
    return "Unknown";
}

// Hazards (-1) and identifiers from an older roster name nobody: the
// identifier stands in, since the text is only read in logs.
std::string DealerName(int playerId, const Damage::NicknameLookup &nicknameOf) {
    std::optional<std::string> nickname = nicknameOf ? nicknameOf(playerId) : std::nullopt;
    return nickname ? std::move(*nickname) : std::to_string(playerId);
}

// Shortest text that reads back as the same float: 30 -> "30", 12.5 -> "12.5".
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::size_t Damage::Hash::operator()(const Damage &damage) const noexcept {
    const std::uint64_t id = static_cast<std::uint32_t>(damage.playerId);
    const std::uint64_t source = static_cast<std::uint32_t>(damage.source);
    return static_cast<std::size_t>((id << 32 | source) * 0x9E3779B97F4A7C15ull);
}

std::string Damage::ToString(const NicknameLookup &nicknameOf) const {
    return "Damage from: " + DealerName(playerId, nicknameOf) + "; Source: " + SourceName(source) +
           "; value: " + FloatText(value);
}

} // namespace Quorv::Zindar::Game
