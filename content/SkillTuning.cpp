/*
 * Turns skill tuning files into the records the skills run on. Each loader parses its file, seeds
 * local variables from a default-constructed record, lets TuningReader overwrite those the file
 * sets within range, and builds the record from the result. Members common to skills go through
 * ReadCommon, which also resolves sound and icon names to pointers. When a file cannot be parsed
 * the loaders fall back to the default record, except the ram's, which reads a built-in JSON
 * object instead.
 */
#include "content/SkillTuning.h"

#include "content/Sounds.h"
#include "content/TuningLoader.h"
#include "content/TuningReader.h"
#include "content/ui/IconSprites.h"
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
    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",    "OutCubic",
    "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",    "InOutBack",
    "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

std::optional<Json> ParseFile(const std::string &path) { return TuningLoader::ParseObject(path); }

// Returns null quietly when there is no sound table or no name, since both are legitimate; only a
// name the table lacks is logged. The key serves the message alone.
const Engine::AudioClip *Clip(const std::string &name, const Sounds *sounds, const char *key, const std::string &path) {
    if (!sounds || name.empty()) return nullptr;
    const Engine::AudioClip *clip = sounds->Get(name);
    if (!clip) Engine::Log::Error("{}: '{}' names no sound ('{}'); the skill stays silent there", path, key, name);
    return clip;
}

// Durations, forces and damage; a negative one turns a hit into a heal or a pull.
constexpr FloatRange kNotNegative = FloatRange::AtLeast(0.0f);

// Follows the same rule as Clip: a missing atlas or name is silent, an unknown picture is logged,
// and null comes back in each case.
const Engine::Sprite *Icon(const std::string &name, const Ui::IconSprites *icons, const std::string &path) {
    if (!icons || name.empty()) return nullptr;
    const Engine::Sprite *icon = icons->Find(name);
    if (!icon)
        Engine::Log::Error("{}: 'icon' names no picture of the icon atlas ('{}'); the button stays blank", path, name);
    return icon;
}

// `kindIcon` stands in when the file names no icon: each kind has its picture.
Tuning::SkillData ReadCommon(const TuningReader &in, const Sounds *sounds, const Ui::IconSprites *icons,
                             const char *kindIcon) {
    const Tuning::SkillData defaults;
    float cooldown = defaults.Cooldown();
    std::string name = defaults.Name();
    // Seeding with the kind's picture lets an "icon" in the file override it: a saw blade file
    // without one looks up "saw_blade". The null check matters because a std::string must not be
    // built from a null pointer.
    std::string icon = kindIcon ? kindIcon : "";
    std::string clip;
    in.Read("cooldown", cooldown, kNotNegative);
    in.Read("name", name);
    in.Read("icon", icon);
    in.Read("activationClip", clip);
    return Tuning::SkillData(cooldown, Icon(icon, icons, in.Path()), name,
                             Clip(clip, sounds, "activationClip", in.Path()));
}

} // namespace

bool SkillTuning::TryParseEase(const std::string &name, Easings::Type &type) {
    // The index is the enum value, so kEaseNames must keep step with Easings::Type: "OutBack" is
    // found at index 22 and becomes the value 22. The match is exact, including case.
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
        if (name != kEaseNames[i]) continue;
        type = static_cast<Easings::Type>(i);
        return true;
    }
    // The caller's type is left untouched on failure, which LoadSawBladeData relies on to keep its
    // default curve.
    return false;
}

Tuning::SkillData SkillTuning::LoadSkillData(const std::string &path, const Sounds *sounds,
                                             const Ui::IconSprites *icons, const char *kindIcon) {
    const std::optional<Json> json = ParseFile(path);
    // Without a parsed file the result is a plain default record, and kindIcon is not consulted.
    return json ? ReadCommon(TuningReader(*json, path), sounds, icons, kindIcon) : Tuning::SkillData();
}

std::shared_ptr<const Tuning::RamData> SkillTuning::LoadRamData(const std::string &path, const Sounds *sounds,
                                                                const Ui::IconSprites *icons) {
    std::optional<Json> json = ParseFile(path);
    // the shipped sounds: which hit clip plays is drawn at random, so without them a match would play out
    // differently from the shipped game
    if (!json) json = Json{{"name", "Ram"}, {"activationClip", "ram"}, {"hitClips", {"explosion", "shot"}}};
    const Tuning::RamData defaults;
    float duration = defaults.Duration();
    float hitForce = defaults.HitForce();
    std::vector<std::string> hitClipNames;
    const TuningReader in(*json, path);
    in.Read("duration", duration, kNotNegative);
    in.Read("hitForce", hitForce, kNotNegative);
    in.Read("hitClips", hitClipNames);
    std::vector<const Engine::AudioClip *> hitClips;
    // Names that do not resolve are dropped, so the list holds no null clips. With "explosion"
    // known and "shot" unknown it ends up with one entry; without a sound table it is empty.
    for (const std::string &name : hitClipNames)
        if (const Engine::AudioClip *clip = Clip(name, sounds, "hitClips", path)) hitClips.push_back(clip);
    // The shared members are read from the same flat object as the ram's own, not from a nested
    // one.
    return std::make_shared<const Tuning::RamData>(ReadCommon(in, sounds, icons, "ram"), duration, hitForce,
                                                   std::move(hitClips));
}

std::shared_ptr<const Tuning::SawBladeData> SkillTuning::LoadSawBladeData(const std::string &path, const Sounds *sounds,
                                                                          const Ui::IconSprites *icons) {
    const std::optional<Json> json = ParseFile(path);
    if (!json) return std::make_shared<const Tuning::SawBladeData>();
    const Tuning::SawBladeData defaults;
    float activationTime = defaults.ActivationTime();
    Easings::Type ease = defaults.ActivationEase();
    float damage = defaults.Damage();
    float decreaseRate = defaults.DurabilityDecreaseRate();
    float rotationRate = defaults.RotationRate();
    std::string easeName;
    const TuningReader in(*json, path);
    in.Read("activationTime", activationTime, FloatRange::Above(0.0f)); // the swing divides by it
    in.Read("activationEase", easeName);
    // An absent member leaves easeName empty and is no error; an unknown name is logged and the
    // default ease stays.
    if (!easeName.empty() && !TryParseEase(easeName, ease))
        Engine::Log::Error("{}: 'activationEase' is no easing curve ('{}'); keeping OutBack", path, easeName);
    in.Read("damage", damage, kNotNegative);
    in.Read("durabilityDecreaseRate", decreaseRate, kNotNegative);
    // Read without a range, so negative rates are accepted too.
    in.Read("rotationRate", rotationRate);
    return std::make_shared<const Tuning::SawBladeData>(ReadCommon(in, sounds, icons, "saw_blade"), activationTime,
                                                        ease, damage, decreaseRate, rotationRate);
}

// Returns a small record by value and skips ReadCommon, so a name, cooldown, icon or clip in a
// shield file has no effect.
Tuning::ShieldData SkillTuning::LoadShieldData(const std::string &path) {
    const std::optional<Json> json = ParseFile(path);
    const Tuning::ShieldData defaults;
    if (!json) return defaults;
    float duration = defaults.Duration();
    float reduction = defaults.DamageReduction();
    const TuningReader in(*json, path);
    in.Read("duration", duration, kNotNegative);
    in.Read("damageReduction", reduction, FloatRange::From(0.0f, 1.0f)); // a fraction of each damage
    return Tuning::ShieldData(duration, reduction);
}

} // namespace Zindar::Content
