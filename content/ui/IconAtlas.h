#pragma once

#include "engine/graphics/Texture.h"

#include <glm/vec4.hpp>

#include <array>
#include <string_view>

namespace Zindar::Content::Ui {

// The pictures of the interface. Weapons, pickups and the kill feed use the
// first group; the rest are the pieces controls are built from.
enum class Icon {
    Ram,        // an arrow driven into a bar
    Cannon,     // a ball in flight
    MachineGun, // three bullets
    SawBlade,   // a toothed disc
    Shield,
    Armor,  // a riveted plate
    Repair, // a wrench
    Crown,
    Coin,
    Drop,         // an arrow down into a tray
    Skull,        // the kill feed
    JoystickRing, // translucent: the stick's travel
    JoystickKnob,
    RoundButton,
    Panel,  // nine-slice: rounded, dark, semi-transparent
    Button, // nine-slice: white, to be tinted by state
    White,  // a solid block for plain fills
    Count
};

// A region of the atlas in texture pixels, counted from the bottom-left as
// the texture stores its rows.
struct IconRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Every interface icon, rasterised by code at start-up into one RGBA8
// texture (straight alpha, bilinear): filled shapes with anti-aliased edges
// and a dark outline, each in its own cell with clear space around it so
// filtering never picks up a neighbour.
class IconAtlas {
public:
    static constexpr int kSize = 1024;      // texture pixels per side
    static constexpr int kIconPixels = 128; // per side of an ordinary icon
    static constexpr int kIconCount = static_cast<int>(Icon::Count);

    IconAtlas();
    IconAtlas(const IconAtlas &) = delete;
    IconAtlas &operator=(const IconAtlas &) = delete;

    const Engine::Texture &GetTexture() const { return _texture; }
    IconRect Rect(Icon icon) const;
    // What nine-slicing keeps unstretched: left, bottom, right, top, in
    // pixels; zero for icons that scale whole.
    glm::vec4 Border(Icon icon) const;

    static std::string_view Name(Icon icon); // "ram", "saw_blade", …
    // False, leaving `icon` alone, for a name no icon has.
    static bool TryParse(std::string_view name, Icon &icon);

private:
    Engine::Texture _texture;
    std::array<IconRect, kIconCount> _rects{};
    std::array<glm::vec4, kIconCount> _borders{};
};

} // namespace Zindar::Content::Ui
