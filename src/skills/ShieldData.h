#pragma once

namespace Quorv::Zindar::Tuning {

// Shield tuning, authored; read-only to the game.
class ShieldData {
public:
    ShieldData() = default;
    ShieldData(float duration, float damageReduction) : _duration(duration), _damageReduction(damageReduction) {}

    float Duration() const { return _duration; }               // seconds a shield lasts
    float DamageReduction() const { return _damageReduction; } // fraction of each damage removed, 0 ... 1

private:
    float _duration = 10.0f;
    float _damageReduction = 0.2f;
};

} // namespace Quorv::Zindar::Tuning
