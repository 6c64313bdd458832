#pragma once

namespace Quorv::Zindar::Tuning {

// Bot tuning, authored, shared by every bot of a match; read-only. The
// defaults are the shipped content/tuning/bot.json.
class BotData {
public:
    struct Values {
        float arrivalThreshold = 1.5f;     // distance; at the destination when this close or closer
        float randomRadius = 60.0f;        // distance; where random destinations are picked
        float driftThreshold = 12.0f;      // distance to the next corner at or below which a bot drifts
        float driftMaxDuration = 1.0f;     // seconds of one continuous drift
        float driftCooldown = 1.0f;        // seconds after a full drift before the next
        float skillDetectionRange = 10.0f; // reach of the look-ahead ray
        float lowHealthThreshold = 25.0f;  // health points at or below which a bot flees
        // How well a bot plays; the defaults play at full strength and draw no random numbers.
        float reactionTime = 0.0f;     // seconds an opponent must be in sight before the bot goes for it
        float detectionRange = 0.0f;   // distance; opponents farther are not noticed; 0: all the detector holds
        float aimError = 0.0f;         // degrees; the steering is turned off the path by up to this
        float aimErrorInterval = 0.5f; // seconds one aim error lasts before the next is drawn
        float skillDelay = 0.0f;       // seconds an opponent must stay ahead before the skill is used
        bool drift = true;             // whether the bot drifts through corners
    };

    BotData() = default;
    explicit BotData(const Values &values) : _v(values) {}

    float ArrivalThreshold() const { return _v.arrivalThreshold; }
    float RandomRadius() const { return _v.randomRadius; }
    float DriftThreshold() const { return _v.driftThreshold; }
    float DriftMaxDuration() const { return _v.driftMaxDuration; }
    float DriftCooldown() const { return _v.driftCooldown; }
    float SkillDetectionRange() const { return _v.skillDetectionRange; }
    float LowHealthThreshold() const { return _v.lowHealthThreshold; }
    float ReactionTime() const { return _v.reactionTime; }
    float DetectionRange() const { return _v.detectionRange; }
    float AimError() const { return _v.aimError; }
    float AimErrorInterval() const { return _v.aimErrorInterval; }
    float SkillDelay() const { return _v.skillDelay; }
    bool Drift() const { return _v.drift; }
    const Values &AllValues() const { return _v; }

private:
    Values _v;
};

} // namespace Quorv::Zindar::Tuning
