#pragma once

#include "content/ui/IconAtlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace Engine {
class AudioClip;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class DefaultButton;
}

namespace Zindar::Content::Ui {

// The pieces the menus are built from, in the windows' look: dark rounded
// panels, gold-bordered buttons with a coloured face, white text with a
// shadow. Sizes are interface units of the 1280x720 reference.
namespace MenuWidgets {

inline const glm::vec4 kPanelColor{0.10f, 0.12f, 0.18f, 0.92f};
inline const glm::vec4 kBorderColor{1.0f, 0.82f, 0.25f, 1.0f};
inline const glm::vec4 kBorderDisabledColor{0.45f, 0.45f, 0.48f, 1.0f};
inline const glm::vec4 kFaceColor{0.16f, 0.45f, 0.85f, 1.0f};
inline const glm::vec4 kPlayFaceColor{0.18f, 0.66f, 0.30f, 1.0f};
inline const glm::vec4 kMutedText{0.72f, 0.76f, 0.84f, 1.0f};
constexpr float kBorderWidth = 5.0f;

// The pictures every copy shares; whoever builds with them keeps them.
struct Sprites {
    explicit Sprites(const IconAtlas *atlas);
    static Engine::Sprite Make(const IconAtlas *atlas, Icon icon, const char *name);

    Engine::Sprite panel;
    Engine::Sprite button;
    Engine::Sprite white;
    Engine::Sprite ring;
    Engine::Sprite coin;
    Engine::Sprite round;
};

// A rectangle anchored (and pivoted) at one point of its parent.
Engine::RectTransform *Rect(Engine::World &world, Engine::Transform *parent, const char *name, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size);
Engine::RectTransform *Stretched(Engine::World &world, Engine::Transform *parent, const char *name, float inset = 0.0f);
Engine::Text *Label(Engine::RectTransform *rect, float size, bool bold,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
Engine::Image *Fill(Engine::RectTransform *rect, const Engine::Sprite &sprite, glm::vec4 color, bool sliced);
// An image that lets presses through to what is under it.
Engine::Image *Picture(Engine::RectTransform *rect, const Engine::Sprite &sprite, glm::vec4 color);
// A canvas over the whole window at the reference size.
Engine::GameObject *MakeCanvasRoot(Engine::World &world, Engine::Transform *parent, const std::string &name,
                                   int sortingOrder);
// The child of `root` its elements sit in, clear of a notch and rounded corners.
Engine::Transform *MakeSafeArea(Engine::World &world, Engine::GameObject *root);
// A canvas over the whole window, its elements laid out inside `SafeArea`.
Engine::GameObject *MakeCanvas(Engine::World &world, Engine::Transform *parent, const std::string &name,
                               int sortingOrder, Engine::Transform *&safeArea);
// Border, face and label, with its click sound; `label` is its first text.
Quorv::Zindar::UI::DefaultButton *MakeButton(Engine::World &world, Engine::Transform *parent, const char *name,
                                             const Sprites &sprites, glm::vec2 anchor, glm::vec2 position,
                                             glm::vec2 size, const char *label, float labelSize,
                                             const Engine::AudioClip *clickSound, glm::vec4 face = kFaceColor);
// The same on a picture of its own, the label `labelInset` in from the edges.
Quorv::Zindar::UI::DefaultButton *MakeButton(Engine::World &world, Engine::Transform *parent, const char *name,
                                             const Engine::Sprite &sprite, glm::vec2 anchor, glm::vec2 position,
                                             glm::vec2 size, const char *label, float labelSize, float labelInset,
                                             const Engine::AudioClip *clickSound, glm::vec4 face = kFaceColor);

} // namespace MenuWidgets

} // namespace Zindar::Content::Ui
