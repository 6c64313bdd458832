#include "content/SkillTuning.h"

#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Zindar::Content {

using namespace Quorv::Zindar;
using Quorv::GamedevKit::Utils::Easings;

namespace {

using Json = nlohmann::json;

// In the order of Easings::Type.
constexpr std::array<const char *, 30> kEaseNames = {
    "InSine",  "OutSine",  "InOutSine",  "InQuad",    "OutQuad",    "InOutQuad",    "InCubic",  "OutCubic",
    "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint",   "OutQuint",     "InOutQuint", "InExpo",
    "OutExpo", "InOutExpo", "InCirc",    "OutCirc",   "InOutCirc",  "InBack",       "OutBack",  "InOutBack",
    "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};

template <typename T> void Read(const Json &object, const char *key, T &value, const std::string &path) {
    TuningLoader::Read(object, key, value, path);
}

std::optional<Json> ParseFile(const std::string &path) { return TuningLoader::ParseObject(path); }

const Engine::AudioClip *Clip(const std::string &name, const Sounds *sounds, const char *key,
                              const std::string &path) {
    if (!sounds || name.empty()) return nullptr;
    const Engine::AudioClip *clip = sounds->Get(name);
    if (!clip) Engine::Log::Error("{}: '{}' names no sound ('{}'); the skill stays silent there", path, key, name);
    return clip;
}

Tuning::SkillData ReadCommon(const Json &json, const Sounds *sounds, const std::string &path) {
    const Tuning::SkillData defaults;
    float cooldown = defaults.Cooldown();
    std::string name = defaults.Name();
    std::string clip;
    Read(json, "cooldown", cooldown, path);
    Read(json, "name", name, path);
    Read(json, "activationClip", clip, path);
    // Icons are drawn by the interface from the skill's name; none is authored here.
    return Tuning::SkillData(cooldown, nullptr, name, Clip(clip, sounds, "activationClip", path));
}

} // namespace

bool SkillTuning::TryParseEase(const std::string &name, Easings::Type &type) {
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
        if (name != kEaseNames[i]) continue;
        type = static_cast<Easings::Type>(i);
        return true;
    }
    return false;
}

Tuning::SkillData SkillTuning::LoadSkillData(const std::string &path, const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    return json ? ReadCommon(*json, sounds, path) : Tuning::SkillData();
}

std::shared_ptr<const Tuning::RamData> SkillTuning::LoadRamData(const std::string &path, const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::RamData>();
    const Tuning::RamData defaults;
    float duration = defaults.Duration();
    float hitForce = defaults.HitForce();
    std::vector<std::string> hitClipNames;
    Read(*json, "duration", duration, path);
    Read(*json, "hitForce", hitForce, path);
    Read(*json, "hitClips", hitClipNames, path);
    std::vector<const Engine::AudioClip *> hitClips;
    for (const std::string &name : hitClipNames)
        if (const Engine::AudioClip *clip = Clip(name, sounds, "hitClips", path)) hitClips.push_back(clip);
    return std::make_shared<const Tuning::RamData>(ReadCommon(*json, sounds, path), duration, hitForce,
                                                   std::move(hitClips));
}

std::shared_ptr<const Tuning::SawBladeData> SkillTuning::LoadSawBladeData(const std::string &path,
                                                                          const Sounds *sounds) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::SawBladeData>();
    const Tuning::SawBladeData defaults;
    float activationTime = defaults.ActivationTime();
    Easings::Type ease = defaults.ActivationEase();
    float damage = defaults.Damage();
    float decreaseRate = defaults.DurabilityDecreaseRate();
    float rotationRate = defaults.RotationRate();
    std::string easeName;
    Read(*json, "activationTime", activationTime, path);
    Read(*json, "activationEase", easeName, path);
    if (!easeName.empty() && !TryParseEase(easeName, ease))
        Engine::Log::Error("{}: 'activationEase' is no easing curve ('{}'); keeping OutBack", path, easeName);
    Read(*json, "damage", damage, path);
    Read(*json, "durabilityDecreaseRate", decreaseRate, path);
    Read(*json, "rotationRate", rotationRate, path);
    if (activationTime <= 0.0f) {
        // The swing divides by it.
        Engine::Log::Error("{}: 'activationTime' must be above 0; keeping {}", path, defaults.ActivationTime());
        activationTime = defaults.ActivationTime();
    }
    return std::make_shared<const Tuning::SawBladeData>(ReadCommon(*json, sounds, path), activationTime, ease, damage,
                                                        decreaseRate, rotationRate);
}

Tuning::ShieldData SkillTuning::LoadShieldData(const std::string &path) {
    const std::optional<Json> json = ParseFile(path);
    const Tuning::ShieldData defaults;
    if (!json) return defaults;
    float duration = defaults.Duration();
    float reduction = defaults.DamageReduction();
    Read(*json, "duration", duration, path);
    Read(*json, "damageReduction", reduction, path);
    return Tuning::ShieldData(duration, reduction);
}

} // namespace Zindar::Content
