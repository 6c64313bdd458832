/*
 * Turns one JSON tuning file into one immutable, shared hazard record. Each loader starts from a
 * default-constructed record, copies its values into locals, lets the file overwrite those it
 * gives properly, and builds the result from the locals. A file may therefore name just the
 * members it changes. The helpers for tween keys, pauses and clips follow the same pattern, so one
 * bad member leaves its neighbours in force.
 */
#include "content/HazardTuning.h"

#include "content/SkillTuning.h"
#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Zindar::Content {

using namespace Quorv::Zindar;
using Quorv::GamedevKit::DataStructures::TweenKey;

namespace {

using Json = nlohmann::json;

// Zero itself passes: a hazard may do no damage or take no time, but negative values are refused.
constexpr FloatRange kNotNegative = FloatRange::AtLeast(0.0f);

// Gives null for an absent member, an empty name, a missing sound table or an unknown sound; of
// these, the unknown sound is logged here. The member is read before `sounds` is tested, so it is
// still read when no sounds are given.
const Engine::AudioClip *Clip(const TuningReader &in, const char *key, const Sounds *sounds) {
    std::string name;
    if (!in.Read(key, name) || !sounds || name.empty()) return nullptr;
    const Engine::AudioClip *clip = sounds->Get(name);
    if (!clip)
        Engine::Log::Error("{}: member '{}' names no sound ('{}'); the hazard stays silent there", in.Path(),
                           in.MemberName(key), name);
    return clip;
}

// {"duration": seconds, "ease": "OutBounce"}
void ReadTweenKey(const TuningReader &in, const char *key, TweenKey &value) {
    // Without the child object the key keeps both its default duration and its default ease.
    const std::optional<TuningReader> child = in.Child(key);
    if (!child) return;
    // The duration is settled before the ease is looked at, so an unknown curve name costs the
    // ease alone.
    child->Read("duration", value.duration, kNotNegative);
    std::string ease;
    if (!child->Read("ease", ease)) return;
    // Linear is set from the UI kit's own enumeration and never reaches the parser of named curves
    // below.
    if (ease == "Linear") {
        value.ease = Quorv::UIKit::Tweening::Ease::Linear;
        return;
    }
    if (Quorv::GamedevKit::Utils::Easings::Type curve; SkillTuning::TryParseEase(ease, curve))
        value.ease = curve;
    else
        Engine::Log::Error("{}: member '{}' must be the name of an easing curve such as \"OutBounce\", got "
                           "\"{}\"; keeping the default",
                           in.Path(), child->MemberName("ease"), ease);
}

// [minimum, maximum] seconds of a random pause.
void ReadDelay(const TuningReader &in, const char *key, std::array<float, 2> &value) {
    // Seeded with the defaults, then read as a list of whatever length the file has, so that a
    // wrong count can be reported here. `value` changes only after both checks pass.
    std::vector<float> delay{value[0], value[1]};
    if (!in.Read(key, delay, kNotNegative)) return;
    // Equal ends are allowed: [2, 2] is a fixed pause. [4, 2] is reported as "unordered" and [5]
    // as "1" numbers, and both keep the default pair. The size test must come first, as it guards
    // the two index accesses.
    if (delay.size() != 2 || delay[0] > delay[1]) {
        Engine::Log::Error("{}: member '{}' must be an array of 2 numbers of at least 0, the minimum first, got "
                           "{} numbers; keeping [{}, {}]",
                           in.Path(), in.MemberName(key),
                           delay.size() == 2 ? "unordered" : std::to_string(delay.size()), value[0], value[1]);
        return;
    }
    value = {delay[0], delay[1]};
}

} // namespace

std::shared_ptr<const Tuning::EnvironmentSawBladeData>
HazardTuning::LoadEnvironmentSawBladeData(const std::string &path, const Sounds *sounds) {
    const Tuning::EnvironmentSawBladeData defaults;
    const std::optional<Json> json = TuningLoader::ParseObject(path);
    // An unreadable file still yields a record, so callers get a non-null pointer either way.
    if (!json) return std::make_shared<const Tuning::EnvironmentSawBladeData>(defaults);
    const TuningReader in(*json, path);
    TweenKey activation = defaults.ActivationTweenKey();
    TweenKey deactivation = defaults.DeactivationTweenKey();
    float damage = defaults.Damage();
    std::array<float, 2> delay{defaults.MinDelay(), defaults.MaxDelay()};
    float duration = defaults.Duration();
    float rotationRate = defaults.RotationRate();
    ReadTweenKey(in, "activationTweenKey", activation);
    ReadTweenKey(in, "deactivationTweenKey", deactivation);
    in.Read("damage", damage, kNotNegative);
    ReadDelay(in, "delay", delay);
    in.Read("duration", duration, kNotNegative);
    // No range is passed, unlike for damage and duration, so a negative rate is not refused here.
    in.Read("rotationRate", rotationRate);
    return std::make_shared<const Tuning::EnvironmentSawBladeData>(activation, deactivation, damage, delay, duration,
                                                                   rotationRate, Clip(in, "sawBladeClip", sounds));
}

std::shared_ptr<const Tuning::ExplosiveBarrelData> HazardTuning::LoadExplosiveBarrelData(const std::string &path,
                                                                                         const Sounds *sounds) {
    const Tuning::ExplosiveBarrelData defaults;
    const std::optional<Json> json = TuningLoader::ParseObject(path);
    if (!json) return std::make_shared<const Tuning::ExplosiveBarrelData>(defaults);
    const TuningReader in(*json, path);
    float activeDuration = defaults.ExplosionActiveDuration();
    float damage = defaults.ExplosionDamage();
    float force = defaults.ExplosionForce();
    float radius = defaults.ExplosionRadius();
    // a blast that lasts no step never reaches anything
    in.Read("explosionActiveDuration", activeDuration, FloatRange::Above(0.0f));
    in.Read("explosionDamage", damage, kNotNegative);
    in.Read("explosionForce", force, kNotNegative);
    // A radius of 0 is refused and the default kept, while a damage or force of 0 is accepted.
    in.Read("explosionRadius", radius, FloatRange::Above(0.0f));
    return std::make_shared<const Tuning::ExplosiveBarrelData>(activeDuration, damage, force, radius,
                                                               Clip(in, "explosionClip", sounds));
}

std::shared_ptr<const Tuning::FlamethrowerData> HazardTuning::LoadFlamethrowerData(const std::string &path,
                                                                                   const Sounds *sounds) {
    const Tuning::FlamethrowerData defaults;
    const std::optional<Json> json = TuningLoader::ParseObject(path);
    if (!json) return std::make_shared<const Tuning::FlamethrowerData>(defaults);
    const TuningReader in(*json, path);
    float duration = defaults.Duration();
    std::array<float, 2> delay{defaults.MinDelay(), defaults.MaxDelay()};
    in.Read("duration", duration, kNotNegative);
    // The pair is replaced as a whole or not at all; a new minimum is never mixed with a default
    // maximum.
    ReadDelay(in, "delay", delay);
    return std::make_shared<const Tuning::FlamethrowerData>(duration, delay, Clip(in, "clip", sounds));
}

} // namespace Zindar::Content
