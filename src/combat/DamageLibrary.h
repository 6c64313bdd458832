#pragma once

#include "combat/Damage.h"

#include <map>

namespace Engine {
class Sprite;
}

namespace Quorv::Zindar::Tuning {

// Kill-feed icons by damage source, authored.
class DamageLibrary {
public:
    using DamageIconLibrary = std::map<Game::Damage::Source, const Engine::Sprite *>;

    DamageLibrary() = default;
    explicit DamageLibrary(DamageIconLibrary icons) : _icons(std::move(icons)) {}

    // The icon of a source; null when none is authored.
    const Engine::Sprite *GetIcon(Game::Damage::Source source) const {
        auto it = _icons.find(source);
        return it == _icons.end() ? nullptr : it->second;
    }

private:
    DamageIconLibrary _icons;
};

} // namespace Quorv::Zindar::Tuning
