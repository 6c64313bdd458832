/*
 * Builds one object that holds the graphics manager, with the post-processing stack and the scaled
 * picture's canvas as separate children. The parts are made first and handed to the manager
 * together at the end.
 */
#include "content/ui/GraphicsLayout.h"

#include "content/ui/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PostProcessStack.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "fx/GraphicsManager.h"

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;

Managers::GraphicsManager *GraphicsLayout::Build(Engine::World &world) {
    Engine::GameObject *root = world.CreateGameObject("GraphicsManager");
    // A child of its own lets post-processing be switched off without deactivating the manager on
    // the root.
    Engine::GameObject *post = world.CreateGameObject("PostProcessing", &root->GetTransform());
    post->AddComponent<Engine::PostProcessStack>();

    Engine::GameObject *view =
        MenuWidgets::MakeCanvasRoot(world, &root->GetTransform(), "ScaledView", kScaledViewSortingOrder);
    Engine::RectTransform *pictureRect = MenuWidgets::Stretched(world, &view->GetTransform(), "Picture");
    auto *picture = pictureRect->GetGameObject()->AddComponent<Engine::RawImage>();
    // The picture stretches over the whole canvas, so as a raycast target it could take presses
    // meant for the scene.
    picture->SetRaycastTarget(false);
    view->SetActive(false);

    auto *manager = root->AddComponent<Managers::GraphicsManager>();
    Managers::GraphicsManager::Authored authored;
    authored.postProcessingObject = post;
    authored.mainCanvas = view->GetComponent<Engine::Canvas>();
    authored.mainRawImage = picture;
    manager->SetAuthored(authored);
    return manager;
}

} // namespace Zindar::Content::Ui
