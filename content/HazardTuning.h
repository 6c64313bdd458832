#pragma once

#include "skills/EnvironmentSawBladeData.h"
#include "skills/ExplosiveBarrelData.h"
#include "skills/FlamethrowerData.h"

#include <memory>
#include <string>

namespace Zindar::Content {

class Sounds;

// Reads the tuning files of the arena hazards. Clips are named by their
// sound ("explosion"), resolved through `sounds` when given. A missing or
// malformed file, a member of the wrong type or out of range, an unknown
// sound or curve, or a pause whose minimum exceeds its maximum is logged
// with the file and member named, and the record's default stands in.
class HazardTuning {
public:
    static std::shared_ptr<const Quorv::Zindar::Tuning::EnvironmentSawBladeData>
    LoadEnvironmentSawBladeData(const std::string &path, const Sounds *sounds);
    static std::shared_ptr<const Quorv::Zindar::Tuning::ExplosiveBarrelData>
    LoadExplosiveBarrelData(const std::string &path, const Sounds *sounds);
    static std::shared_ptr<const Quorv::Zindar::Tuning::FlamethrowerData> LoadFlamethrowerData(const std::string &path,
                                                                                               const Sounds *sounds);
};

} // namespace Zindar::Content
