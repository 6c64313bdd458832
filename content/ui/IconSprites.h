#pragma once

#include "content/ui/IconAtlas.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <memory>
#include <string_view>

namespace Zindar::Content::Ui {

// One sprite per icon of the atlas, for records and widgets that hand a
// picture around by pointer (a skill's icon). Without an atlas (headless)
// each is a plain shape of the icon's name and size, so a record still
// names its picture. The atlas, when given, must outlive the sprites.
class IconSprites {
public:
    explicit IconSprites(const IconAtlas *atlas);
    IconSprites(const IconSprites &) = delete;
    IconSprites &operator=(const IconSprites &) = delete;

    const Engine::Sprite *Get(Icon icon) const;
    // The sprite of the icon named so ("saw_blade"); null for a name no icon has.
    const Engine::Sprite *Find(std::string_view name) const;

private:
    std::array<std::unique_ptr<Engine::Sprite>, IconAtlas::kIconCount> _sprites;
};

} // namespace Zindar::Content::Ui
