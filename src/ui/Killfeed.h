#pragma once

#include "combat/Damage.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class Prefab;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::Tuning {
class DamageLibrary;
}

namespace Quorv::Zindar::UI {

class KillfeedEntry;

// The list of recent kills, newest last in child order. Entries leave on
// their own; left entries wait inactive and are reused, never destroyed.
class Killfeed : public Engine::Behaviour {
public:
    void Awake() override;

    void Add(const std::string &killerNickname, const std::string &victimNickname, Game::Damage::Source source);
    // Every active entry leaves at once.
    void Clear();
    // Makes the entries the most kills a match can show at once need, so a
    // burst of kills in play makes none: a participant dies at most once per
    // respawn wait while a line stays.
    void Reserve(int participants, float respawnSeconds);

    const std::vector<KillfeedEntry *> &ActiveEntries() const { return _activeEntries; }

    // authored
    void SetDamageLibrary(const Tuning::DamageLibrary *library) { _damageLibrary = library; }
    void SetKillfeedEntry(const Engine::Prefab *entryTemplate) { _killfeedEntry = entryTemplate; }
    void SetLineHeight(float height) { _lineHeight = height; } // interface units between lines

private:
    KillfeedEntry *TakeEntry();
    KillfeedEntry *MakeEntry();
    void Release(KillfeedEntry *entry);
    void Arrange(); // lines stack down from the top, oldest first

    const Tuning::DamageLibrary *_damageLibrary = nullptr;
    const Engine::Prefab *_killfeedEntry = nullptr;
    std::vector<KillfeedEntry *> _activeEntries;
    std::vector<KillfeedEntry *> _freeEntries;
    std::vector<KillfeedEntry *> _clearing; // Clear's copy, kept for its capacity
    Engine::RectTransform *_rectTransform = nullptr;
    float _lineHeight = 40.0f;
};

} // namespace Quorv::Zindar::UI
