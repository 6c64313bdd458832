#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"

#include <string_view>
#include <vector>

namespace Engine {

// Input from a script: events queued between frames arrive together at the
// next Update, as a device's would. With nothing queued it is the null
// backend of headless runs; it never touches a device.
class ScriptedInputBackend : public InputBackend {
public:
    void Push(const InputEvent &event) { _queue.push_back(event); }
    std::size_t Pending() const { return _queue.size(); }

    void KeyDown(Key key);
    void KeyUp(Key key);
    void MouseMove(glm::vec2 position);
    void MouseButton(Engine::MouseButton button, bool down);
    void MouseWheel(glm::vec2 amount);
    void TouchDown(std::int64_t fingerId, glm::vec2 position);
    void TouchMove(std::int64_t fingerId, glm::vec2 position);
    void TouchUp(std::int64_t fingerId, glm::vec2 position);
    void Text(std::string_view utf8);
    void PadAdded(int instanceId);
    void PadRemoved(int instanceId);
    void PadButton(int instanceId, GamepadButton button, bool down);
    void PadAxis(int instanceId, GamepadAxis axis, float value);
    void Quit();
    void Resize(glm::ivec2 size);
    void Focus(bool gained);

protected:
    void Pump(InputState &state) override;

private:
    static void Apply(InputState &state, const InputEvent &event);

    std::vector<InputEvent> _queue;
};

} // namespace Engine
