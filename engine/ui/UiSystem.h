#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshWriter.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Canvas;
class Font;
class GameObject;
class Graphic;
class InputState;
class World;
struct UiMesh;

// The interface of the game, created once: it keeps the enabled canvases,
// lays out their trees, turns pointers into events and fills the UiMesh the
// renderer draws. Each frame, after input:
//   ProcessInput(Input::State()) before the world's Update;
//   Build(mesh) when drawing.
// Both lay the trees out afresh, so what moved in between is where it is
// drawn. Nothing is allocated in a frame once the interface has been drawn
// and no new label text or character appeared.
class UiSystem {
public:
    explicit UiSystem(World &world);
    UiSystem(const UiSystem &) = delete;
    UiSystem &operator=(const UiSystem &) = delete;
    ~UiSystem();

    // The system canvases register with: the active world's, the last one
    // created for it.
    static UiSystem *CurrentOrNull();

    void ProcessInput(const InputState &input);
    void Build(UiMesh &mesh);

    // Canvases by sorting order (ties: the order they were enabled in).
    const std::vector<Canvas *> &Canvases() const { return _canvases; }
    void RegisterInternal(Canvas &canvas);
    void UnregisterInternal(Canvas &canvas);

    // ---- layout and hits, as of the last ProcessInput or Build
    void RefreshLayout();
    // The top-most raycast target under a window point; nullptr when the
    // point is over no interface, or a group lets the pointer through.
    GameObject *Raycast(glm::vec2 windowPoint) const;
    // Whether an object is (or holds) something drawn this frame.
    bool IsInTree(const GameObject *object) const;
    // For a pointer id (-1 the mouse, touches from 1).
    GameObject *ObjectUnderPointer(int pointerId) const { return _events.ObjectUnder(pointerId); }
    bool IsPointerOverUi(int pointerId) const { return ObjectUnderPointer(pointerId) != nullptr; }
    EventSystem &Events() { return _events; }

    // Escape or a pad's B, unless a selected field took the key.
    Event<> &BackPressed() { return _backPressed; }

    // ---- focus
    GameObject *Selected() const { return _selected; }
    void SetSelected(GameObject *object); // nullptr clears
    // The game turns the platform's text input on and off here (the engine
    // does not own the window).
    void SetTextInputRequest(std::function<void(bool)> request) { _textInputRequest = std::move(request); }
    void RequestTextInputInternal(bool on);
    bool TextInputRequested() const { return _textInputOn; }

    Font &DefaultFont(bool bold);

private:
    // what a world keeps of its interface
    struct Registration {
        UiSystem *current = nullptr;
    };
    struct Element {
        Graphic *graphic = nullptr;
        GameObject *object = nullptr;
        RectFrame frame;
        float alpha = 1.0f;
        float scale = 1.0f;
        bool blocksRaycasts = true;
    };
    struct Inherited {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };

    void SortCanvases();
    void CollectCanvas(Canvas &canvas);
    void CollectNode(GameObject &object, const RectFrame &parent, Inherited inherited, float scale, bool root);

    World &_world;
    std::vector<Canvas *> _canvases;
    std::vector<Element> _elements; // draw order, back to front
    UiMeshWriter _writer;
    EventSystem _events;
    Event<> _backPressed;
    GameObject *_selected = nullptr;
    std::function<void(bool)> _textInputRequest;
    bool _textInputOn = false;
    std::unique_ptr<Font> _regular;
    std::unique_ptr<Font> _bold;
};

} // namespace Engine
