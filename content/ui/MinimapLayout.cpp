#include "content/ui/MinimapLayout.h"

#include "content/ArenaLayout.h"
#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Zindar::Content::Ui {

namespace {

constexpr int kDrawnBeforeTheView = -10; // its picture is ready when the HUD over the view shows it

// The art dressing the arena is drawn on the default layer, beside the cars;
// on the arena layer the map shows the ground without them.
void JoinArenaLayer(Engine::GameObject &object) {
    if (object.Layer() == Layers::Default) object.SetLayer(Layers::Arena);
    for (Engine::Transform *child : object.GetTransform().Children()) JoinArenaLayer(*child->GetGameObject());
}

} // namespace

Engine::Camera *MinimapLayout::Build(Engine::World &world, const ArenaLayout &layout, Engine::GameObject *geometry) {
    if (geometry) JoinArenaLayer(*geometry);
    Engine::GameObject *object = world.CreateGameObject("MinimapCamera");
    // looking down, the map's up is the arena's +z and its right +x
    object->GetTransform().SetPosition({0.0f, kAltitude, 0.0f});
    object->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto *camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(std::max(layout.floorHalfExtents.x, layout.floorHalfExtents.y) + kMargin);
    camera->SetClipPlanes(1.0f, kAltitude + 40.0f);
    camera->SetCullingMask(Layers::Mask(Layers::Arena) | Layers::Mask(Layers::Minimap));
    camera->SetRendersShadows(false);
    camera->SetRendersEffects(false);
    camera->SetRenderInterval(3); // twenty pictures a second are plenty for a map
    camera->SetClearColor({0.06f, 0.07f, 0.09f, 1.0f});
    camera->SetDepth(kDrawnBeforeTheView);
    camera->SetTargetTexture(&_texture);
    return camera;
}

} // namespace Zindar::Content::Ui
