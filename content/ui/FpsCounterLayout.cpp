/*
 * Assembles the frame-rate overlay's object tree in one pass: a canvas, the reading panel with its
 * button, the detailed panel with its bars and figures, and last the counter component, which is
 * handed pointers to the parts it drives. The graph and the figures beside it are placed from the
 * counter's own bar constants, so a change there resizes the panel and moves the figures with it.
 * The layout itself keeps nothing but the sprites.
 */
#include "content/ui/FpsCounterLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/FpsCounter.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Zindar::Content::Ui {

using MenuWidgets::Label;
using MenuWidgets::Rect;
using Quorv::Zindar::UI::FpsCounter;

namespace {

const glm::vec4 kPanel{0.06f, 0.07f, 0.10f, 0.78f};
const glm::vec4 kGraphBack{1.0f, 1.0f, 1.0f, 0.06f};
const glm::vec4 kLow{0.92f, 0.22f, 0.18f, 1.0f};
const glm::vec4 kMid{1.0f, 0.80f, 0.20f, 1.0f};
const glm::vec4 kHigh{0.30f, 0.85f, 0.35f, 1.0f};

constexpr float kPad = 10.0f;
constexpr float kBarPitch = FpsCounter::kBarWidth + 1.0f; // a gap between bars, so they read as bars
// The last bar needs no gap after it, hence the minus 1: three bars 4 units wide would take 5 * 3
// - 1 = 14 units.
constexpr float kGraphWidth = kBarPitch * static_cast<float>(FpsCounter::kReadings) - 1.0f;

// A caption and its value side by side, the value right-aligned and bold.
Engine::Text *Stat(Engine::World &world, Engine::Transform *parent, const char *caption, float y) {
    // Measured from kGraphWidth, the caption box runs from 20 to 72 and the value box from 68 to
    // 120, which leaves kPad before the panel's edge at 130. The boxes share 4 units, but their
    // texts are aligned to opposite sides.
    Engine::Text *name =
        Label(Rect(world, parent, "Caption", {0.0f, 1.0f}, {kGraphWidth + 2.0f * kPad, y}, {52.0f, 24.0f}), 17.0f,
              false, Engine::TextAnchor::MiddleLeft);
    name->SetText(caption);
    name->SetColor(MenuWidgets::kMutedText);
    // Only the value is returned, since the caption's text stays fixed.
    return Label(Rect(world, parent, caption, {0.0f, 1.0f}, {kGraphWidth + 2.0f * kPad + 48.0f, y}, {52.0f, 24.0f}),
                 19.0f, true, Engine::TextAnchor::MiddleRight);
}

} // namespace

FpsCounterLayout::FpsCounterLayout(const IconAtlas *atlas) : _sprites(atlas) {}
FpsCounterLayout::~FpsCounterLayout() = default;

FpsCounter *FpsCounterLayout::Build(Engine::World &world, Engine::Transform *parent) {
    Engine::Transform *safe = nullptr;
    Engine::GameObject *root = MenuWidgets::MakeCanvas(world, parent, "FpsCounter", kSortingOrder, safe);
    if (!parent) world.DontDestroyOnLoad(root);

    // the reading, on a small panel that is also the detailed view's switch
    Engine::RectTransform *badge = Rect(world, safe, "Reading", {0.0f, 1.0f}, {240.0f, -84.0f}, {132.0f, 40.0f});
    // This fill is left a raycast target, while the texts on it are not, so a press on the digits
    // still lands on the panel that carries the button.
    MenuWidgets::Fill(badge, _sprites.panel, kPanel, true);
    auto *toggle = badge->GetGameObject()->AddComponent<Engine::Button>();
    Engine::Transform *badgeT = &badge->GetGameObject()->GetTransform();
    Engine::Text *reading = Label(Rect(world, badgeT, "Value", {0.0f, 0.5f}, {kPad, 0.0f}, {64.0f, 34.0f}), 26.0f, true,
                                  Engine::TextAnchor::MiddleRight);
    reading->SetRaycastTarget(false);
    Engine::Text *unit = Label(Rect(world, badgeT, "Unit", {0.0f, 0.5f}, {kPad + 70.0f, 0.0f}, {50.0f, 34.0f}), 18.0f,
                               false, Engine::TextAnchor::MiddleLeft);
    unit->SetText("FPS");
    unit->SetColor(MenuWidgets::kMutedText);
    unit->SetRaycastTarget(false);

    // the detailed view: the graph, and the three figures beside it
    const float panelWidth = kGraphWidth + 3.0f * kPad + 100.0f;
    const float panelHeight = FpsCounter::kBarHeight + 2.0f * kPad;
    // The reading spans -84 to -124, so starting at -132 leaves an 8-unit gap under it.
    Engine::RectTransform *detail =
        Rect(world, safe, "Detailed", {0.0f, 1.0f}, {240.0f, -132.0f}, {panelWidth, panelHeight});
    MenuWidgets::Fill(detail, _sprites.panel, kPanel, true)->SetRaycastTarget(false);
    Engine::Transform *detailT = &detail->GetGameObject()->GetTransform();
    Engine::RectTransform *graph =
        Rect(world, detailT, "Graph", {0.0f, 0.0f}, {kPad, kPad}, {kGraphWidth, FpsCounter::kBarHeight});
    MenuWidgets::Fill(graph, _sprites.white, kGraphBack, false)->SetRaycastTarget(false);
    Engine::Transform *graphT = &graph->GetGameObject()->GetTransform();
    std::vector<Engine::Image *> bars;
    for (std::size_t i = 0; i < FpsCounter::kReadings; ++i) {
        // bars stand on the graph's floor and grow upwards
        Engine::RectTransform *bar = Rect(world, graphT, "Bar", {0.0f, 0.0f}, {kBarPitch * static_cast<float>(i), 0.0f},
                                          {FpsCounter::kBarWidth, 0.0f});
        // Bars are built with no height, so the graph starts empty. The first one is the leftmost,
        // and the counter receives them in that order.
        Engine::Image *image = MenuWidgets::Fill(bar, _sprites.white, kHigh, false);
        image->SetRaycastTarget(false);
        bars.push_back(image);
    }
    // Rows are 24 units tall and 32 apart: their tops lie at -18, -50 and -82.
    Engine::Text *average = Stat(world, detailT, "avg", -kPad - 8.0f);
    Engine::Text *max = Stat(world, detailT, "max", -kPad - 40.0f);
    Engine::Text *min = Stat(world, detailT, "min", -kPad - 72.0f);

    auto *counter = root->AddComponent<FpsCounter>();
    counter->SetText(reading);
    counter->SetDetailedTexts(average, max, min);
    counter->SetFrameGraph(std::move(bars));
    counter->colorGradient.keys = {{0.0f, kLow}, {0.6f, kMid}, {0.9f, kHigh}};
    counter->detailedLogDisplay = detail->GetGameObject();
    detail->GetGameObject()->SetActive(false); // shown by the first reading of the detailed view
    // The subscription needs the counter's pointer, so it has to wait until the component exists.
    toggle->OnClick().Subscribe(counter, &FpsCounter::ToggleDetailedFPS);
    root->SetActive(false);
    return counter;
}

} // namespace Zindar::Content::Ui
