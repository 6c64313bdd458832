#include "content/ui/HintLayout.h"

#include "content/ui/WindowLayouts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/FirstMatchHints.h"

#include <glm/vec4.hpp>

namespace Zindar::Content::Ui {

// a hint must never cover the pause window or the standings
static_assert(HintLayout::kSortingOrder < WindowLayouts::kWindowSortingOrder);

using MenuWidgets::Label;
using MenuWidgets::Rect;
using Quorv::Zindar::UI::FirstMatchHints;

namespace {
const glm::vec4 kPanel{0.06f, 0.07f, 0.10f, 0.82f};
const glm::vec4 kAccent{1.0f, 0.82f, 0.25f, 1.0f};
constexpr float kWidth = 640.0f;
constexpr float kHeight = 64.0f;
constexpr float kTop = -150.0f; // under the clock and the kill count
} // namespace

const std::array<std::string, 4> &HintLayout::Texts() {
    static const std::array<std::string, 4> texts = {"Steer with WASD or the stick", "Space rams",
                                                     "Pick up weapons and press E", "Shift drifts"};
    return texts;
}

HintLayout::HintLayout(const IconAtlas *atlas) : _sprites(atlas) {}
HintLayout::~HintLayout() = default;

FirstMatchHints *HintLayout::Build(Engine::World &world, Engine::Transform *parent) {
    Engine::Transform *safe = nullptr;
    Engine::GameObject *root = MenuWidgets::MakeCanvas(world, parent, "FirstMatchHints", kSortingOrder, safe);
    if (!parent) world.DontDestroyOnLoad(root);

    Engine::RectTransform *panel = Rect(world, safe, "Hint", {0.5f, 1.0f}, {0.0f, kTop}, {kWidth, kHeight});
    MenuWidgets::Fill(panel, _sprites.panel, kPanel, true)->SetRaycastTarget(false);
    auto *fade = panel->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    fade->SetBlocksRaycasts(false); // a hint never takes a press meant for the match
    Engine::Transform *t = &panel->GetGameObject()->GetTransform();
    // a thin bar on the left marks it as a hint, not a message of the match
    MenuWidgets::Fill(Rect(world, t, "Mark", {0.0f, 0.5f}, {14.0f, 0.0f}, {8.0f, kHeight - 22.0f}), _sprites.white,
                      kAccent, false)
        ->SetRaycastTarget(false);
    Engine::Text *text = Label(Rect(world, t, "Text", {0.5f, 0.5f}, {8.0f, 0.0f}, {kWidth - 60.0f, kHeight - 8.0f}),
                               30.0f, true, Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    auto *hints = root->AddComponent<FirstMatchHints>();
    hints->SetParts(panel->GetGameObject(), fade, text);
    hints->SetTexts(Texts());
    return hints;
}

} // namespace Zindar::Content::Ui
