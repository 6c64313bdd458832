/*
 * Drives a world and its interface one frame at a time from scripted input. The input helpers
 * queue events in the script and then call Frame, which carries them through the input state to
 * the interface, ticks the world and builds the mesh. UiScreen is static state, reset at both ends
 * of a context's life, so two contexts must not overlap.
 */
#include "UiTestContext.h"

#include "engine/ui/UiScreen.h"

#include <array>

namespace Engine::Testing {

UiTestContext::UiTestContext(glm::vec2 window) {
    UiScreen::ResetInternal();
    UiScreen::SetWindowSize(window);
    input.SetWindowSizeInternal(glm::ivec2(window));
}

UiTestContext::~UiTestContext() { UiScreen::ResetInternal(); }

Canvas *UiTestContext::MakeCanvas(int sortingOrder, const char *name) {
    GameObject *object = world.CreateGameObject(name);
    object->AddComponent<RectTransform>();
    auto *canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform *UiTestContext::MakeRect(Transform &parent, glm::vec2 offset, glm::vec2 size, const char *name) {
    GameObject *object = world.CreateGameObject(name, &parent);
    auto *rect = object->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return rect;
}

void UiTestContext::Frame() {
    script.Update(input);
    ui.ProcessInput(input);
    world.Tick(World::kHeadlessFrameTime);
    // Built last, so the mesh shows what the events and the tick changed in this same frame.
    ui.Build(mesh);
}

void UiTestContext::MoveMouse(glm::vec2 to) {
    mouse = to;
    script.MouseMove(to);
    Frame();
}

void UiTestContext::Press(glm::vec2 at) {
    mouse = at;
    script.MouseMove(at);
    script.MouseButton(MouseButton::Left, true);
    Frame();
}

void UiTestContext::Release() {
    script.MouseButton(MouseButton::Left, false);
    Frame();
}

void UiTestContext::Click(glm::vec2 at) {
    Press(at);
    Release();
}

void UiTestContext::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Press(from);
    // Starts at 1 because Press is already at the start point. Four steps stop at 1/4, 1/2, 3/4
    // and exactly at the end, each in its own frame.
    for (int i = 1; i <= steps; ++i) MoveMouse(from + (to - from) * (static_cast<float>(i) / steps));
    Release();
}

void UiTestContext::Type(const std::string &utf8) {
    script.Text(utf8);
    Frame();
}

void UiTestContext::Tap(Key key) {
    script.KeyDown(key);
    script.KeyUp(key);
    Frame();
}

glm::vec2 UiTestContext::CenterOf(const Behaviour &element) {
    std::array<glm::vec2, 4> corners;
    element.GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre.
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace Engine::Testing
