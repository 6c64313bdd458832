/*
 * Makes one sprite per icon up front, either as a region of the atlas texture or, with no atlas,
 * as a plain named shape, and then hands out pointers to them by icon or by name. The sprites stay
 * owned here, so those pointers last as long as this object.
 */
#include "content/ui/IconSprites.h"

#include <cassert>
#include <string>

namespace Zindar::Content::Ui {

IconSprites::IconSprites(const IconAtlas *atlas) {
    for (int i = 0; i < IconAtlas::kIconCount; ++i) {
        const auto icon = static_cast<Icon>(i);
        std::string name(IconAtlas::Name(icon));
        auto &slot = _sprites[static_cast<std::size_t>(i)];
        if (!atlas) {
            // Here even the joystick ring and the nine-slice pieces measure 128 by 128.
            slot = std::make_unique<Engine::Sprite>(std::move(name), glm::vec2(IconAtlas::kIconPixels));
            continue;
        }
        const IconRect r = atlas->Rect(icon);
        const Engine::UiRect pixels{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)};
        slot = std::make_unique<Engine::Sprite>(std::move(name), &atlas->GetTexture(), pixels, atlas->Border(icon));
    }
}

const Engine::Sprite *IconSprites::Get(Icon icon) const {
    const auto slot = static_cast<std::size_t>(icon);
    assert(slot < _sprites.size() && "not an icon");
    return slot < _sprites.size() ? _sprites[slot].get() : nullptr;
}

const Engine::Sprite *IconSprites::Find(std::string_view name) const {
    Icon icon = Icon::Count;
    return IconAtlas::TryParse(name, icon) ? Get(icon) : nullptr;
}

} // namespace Zindar::Content::Ui
