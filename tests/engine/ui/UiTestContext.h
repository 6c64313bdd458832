#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine::Testing {

// A world with an interface in a 1280x720 window (reference resolution, so
// interface units are window pixels) and a scripted mouse. Frame() runs one
// game frame: input, events, the world's Update, then the mesh is built.
class UiTestContext {
public:
    explicit UiTestContext(glm::vec2 window = {1280.0f, 720.0f});
    ~UiTestContext();

    Canvas *MakeCanvas(int sortingOrder = 0, const char *name = "canvas");
    // An element centred on its anchors (the middle of the parent) at `offset`.
    RectTransform *MakeRect(Transform &parent, glm::vec2 offset, glm::vec2 size, const char *name = "element");
    template <typename T> T *Make(Transform &parent, glm::vec2 offset, glm::vec2 size, const char *name = "element") {
        return MakeRect(parent, offset, size, name)->GetGameObject()->AddComponent<T>();
    }

    void Frame();
    void MoveMouse(glm::vec2 to); // one frame
    void Press(glm::vec2 at);     // moves there, then the button goes down, one frame
    void Release();               // one frame
    void Click(glm::vec2 at);     // press and release in two frames
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4);
    void Type(const std::string &utf8); // one frame
    void Tap(Key key);                  // down and up in one frame

    // The window point at the centre of an element.
    static glm::vec2 CenterOf(const Behaviour &element);

    World world;
    UiSystem ui{world};
    ScriptedInputBackend script;
    InputState input;
    UiMesh mesh;
    glm::vec2 mouse{0.0f};
};

} // namespace Engine::Testing
