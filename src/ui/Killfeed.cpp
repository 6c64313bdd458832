/*
 * Shows kills as lines that move between an active list and a free list. Add takes a free entry or
 * makes one, fills it, starts its timed leave and restacks the lines. When the entry despawns, its
 * callback leads to Release, which switches it off, puts it on the free list and closes the gap.
 * Reserve fills the free list ahead of play, and Clear sends the active entries through the same
 * despawn path.
 */
#include "ui/Killfeed.h"

#include "combat/DamageLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/KillfeedEntry.h"

#include <algorithm>

namespace Quorv::Zindar::UI {

void Killfeed::Awake() { _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>(); }

KillfeedEntry *Killfeed::TakeEntry() {
    Engine::Transform *feed = GetTransform();
    if (!_freeEntries.empty()) {
        KillfeedEntry *entry = _freeEntries.back();
        _freeEntries.pop_back();
        // re-parenting puts it last: the newest line is the last child
        entry->GetTransform()->SetParent(nullptr, false);
        entry->GetTransform()->SetParent(feed, false);
        entry->GetGameObject()->SetActive(true);
        return entry;
    }
    return MakeEntry();
}

KillfeedEntry *Killfeed::MakeEntry() {
    if (!_killfeedEntry) {
        Engine::Log::Error("Killfeed '{}' has no entry template; set one, the kill is not shown",
                           GetGameObject()->Name());
        return nullptr;
    }
    Engine::GameObject *object = _killfeedEntry->Instantiate(GetWorld(), GetTransform());
    KillfeedEntry *entry = object->GetComponent<KillfeedEntry>();
    if (!entry) Engine::Log::Error("Killfeed: the entry template has no KillfeedEntry; the kill is not shown");
    return entry;
}

void Killfeed::Reserve(int participants, float respawnSeconds) {
    if (participants <= 0 || !_killfeedEntry) return;
    if (_activeEntries.empty() && _freeEntries.empty()) {
        KillfeedEntry *first = MakeEntry();
        if (!first) return;
        first->GetGameObject()->SetActive(false);
        _freeEntries.push_back(first);
    }
    // The block above leaves at least one entry in one of the lists, so back() has something to
    // read.
    const float stay = (_freeEntries.empty() ? _activeEntries.back() : _freeEntries.back())->Duration();
    // With a stay of 10 s and a respawn wait of 3 s, 10 / 3 cuts to 3, plus 1 is 4 deaths; 6
    // participants then need 24 lines. A wait of zero or less counts as one death and avoids the
    // division.
    const int deathsWhileShown = respawnSeconds > 0.0f ? static_cast<int>(stay / respawnSeconds) + 1 : 1;
    const std::size_t lines = static_cast<std::size_t>(participants) * static_cast<std::size_t>(deathsWhileShown);
    _activeEntries.reserve(lines);
    _freeEntries.reserve(lines);
    _clearing.reserve(lines);
    // Both lists count towards the total, so a repeated call only makes what is lacking.
    while (_activeEntries.size() + _freeEntries.size() < lines) {
        KillfeedEntry *entry = MakeEntry();
        if (!entry) return;
        entry->GetGameObject()->SetActive(false);
        _freeEntries.push_back(entry);
    }
}

void Killfeed::Add(const std::string &killerNickname, const std::string &victimNickname, Game::Damage::Source source) {
    KillfeedEntry *entry = TakeEntry();
    if (!entry) return;
    Engine::Transform *t = entry->GetTransform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    entry->SetFeed(killerNickname, victimNickname, _damageLibrary ? _damageLibrary->GetIcon(source) : nullptr);
    _activeEntries.push_back(entry);
    // The callback is in place and the entry is in the active list before the timer starts,
    // because Release ignores entries it does not find there.
    entry->SetOnDespawn([this](KillfeedEntry *left) { Release(left); });
    entry->StartDespawnRoutine();
    Arrange();
}

void Killfeed::Arrange() {
    for (std::size_t i = 0; i < _activeEntries.size(); ++i) {
        auto *rect = _activeEntries[i]->GetGameObject()->GetComponent<Engine::RectTransform>();
        // At a line height of 40 the third line sits at -80, and moves up to -40 once an older one
        // leaves.
        if (rect) rect->SetAnchoredPosition({0.0f, -_lineHeight * static_cast<float>(i)});
    }
}

void Killfeed::Release(KillfeedEntry *entry) {
    auto it = std::find(_activeEntries.begin(), _activeEntries.end(), entry);
    // Without this return a second leave would erase end() and put the entry on the free list
    // twice, handing it to two kills.
    if (it == _activeEntries.end()) return; // already back
    _activeEntries.erase(it);
    entry->GetGameObject()->SetActive(false);
    _freeEntries.push_back(entry);
    Arrange();
}

void Killfeed::Clear() {
    // each leave removes its entry from the list being walked
    _clearing.assign(_activeEntries.begin(), _activeEntries.end());
    for (KillfeedEntry *entry : _clearing) entry->DespawnImmediate();
    _clearing.clear();
}

} // namespace Quorv::Zindar::UI
