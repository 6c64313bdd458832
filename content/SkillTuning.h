#pragma once

#include "skills/RamData.h"
#include "skills/SawBladeData.h"
#include "skills/ShieldData.h"
#include "skills/SkillData.h"

#include <memory>
#include <string>

namespace Zindar::Content {

class Sounds;
namespace Ui {
class IconSprites;
}

// Reads the skill tuning files. Clips are named by their sound ("ram"), and
// resolved through `sounds` when given; without it they stay empty. The
// icon is named by its picture in the icon atlas ("saw_blade") and resolved
// through `icons` when given. A
// missing or malformed file, a member of the wrong type or an unknown name
// is logged with the file and member named, and the record's default stands in.
class SkillTuning {
public:
    // The members every skill record shares: name, cooldown, icon, activationClip.
    // `kindIcon` names the kind's picture, used when the file names none.
    static Quorv::Zindar::Tuning::SkillData LoadSkillData(const std::string &path, const Sounds *sounds,
                                                          const Ui::IconSprites *icons = nullptr,
                                                          const char *kindIcon = nullptr);
    static std::shared_ptr<const Quorv::Zindar::Tuning::RamData>
    LoadRamData(const std::string &path, const Sounds *sounds, const Ui::IconSprites *icons = nullptr);
    static std::shared_ptr<const Quorv::Zindar::Tuning::SawBladeData>
    LoadSawBladeData(const std::string &path, const Sounds *sounds, const Ui::IconSprites *icons = nullptr);
    static Quorv::Zindar::Tuning::ShieldData LoadShieldData(const std::string &path);

    // "OutBack" to its curve; false for a name that is not one.
    static bool TryParseEase(const std::string &name, Quorv::GamedevKit::Utils::Easings::Type &type);
};

} // namespace Zindar::Content
