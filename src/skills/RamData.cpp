/*
 * Picks a random hit clip on each call, or null when the list is empty.
 */
#include "skills/RamData.h"

#include "engine/core/Random.h"

namespace Quorv::Zindar::Tuning {

const Engine::AudioClip *RamData::HitClip() const {
    if (_hitClips.empty()) return nullptr;
    return _hitClips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_hitClips.size())))];
}

} // namespace Quorv::Zindar::Tuning
