#pragma once

#include <memory>
#include <string>

namespace Engine {
class Canvas;
class Prefab;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class Controls;
class ControlsPointerTrigger;
class DropableSkillButton;
class DropIcon;
class Joystick;
class SkillButton;
} // namespace Quorv::Zindar::UI

namespace Zindar::Content::Ui {

class IconAtlas;

// The touch controls' widgets, as built.
struct ControlsLayout {
    Quorv::Zindar::UI::Controls *controls = nullptr;
    Engine::Canvas *canvas = nullptr;
    Quorv::Zindar::UI::Joystick *joystick = nullptr;
    Quorv::Zindar::UI::DropableSkillButton *skillButton = nullptr; // the pickup skill
    Quorv::Zindar::UI::SkillButton *defaultSkillButton = nullptr;  // the ram
    Quorv::Zindar::UI::DropIcon *dropIcon = nullptr;
    Quorv::Zindar::UI::ControlsPointerTrigger *driftButton = nullptr;
};

// Builds the touch controls on a canvas of their own (1280x720 reference,
// width and height matched half and half): the joystick's touch area over
// the left half of the screen, the ram, pickup-skill and drift buttons and
// the drop icon at the bottom right inside the safe area, with every button
// event bound to its Controls operation. Pictures come from the atlas; with
// none the pieces are drawn as plain shapes. The controls start hidden.
ControlsLayout BuildControlsLayout(Engine::World &world, const IconAtlas *atlas, int sortingOrder = 10);

// The same controls as a pool template whose copies carry the identifier
// `id`. The atlas must outlive the template and its copies.
std::unique_ptr<Engine::Prefab> MakeControlsPrefab(const std::string &name, int id, const IconAtlas *atlas,
                                                   int sortingOrder = 10);

} // namespace Zindar::Content::Ui
