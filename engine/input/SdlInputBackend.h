#pragma once

#include "engine/input/InputBackend.h"

#include <array>
#include <cstdint>

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

// Input from SDL: keyboard, mouse, touch and game controllers, pumped once
// per frame. It opens no window; the window module owns that and calls
// Update every frame.
class SdlInputBackend : public InputBackend {
public:
    SdlInputBackend() = default;
    SdlInputBackend(const SdlInputBackend &) = delete;
    SdlInputBackend &operator=(const SdlInputBackend &) = delete;
    ~SdlInputBackend() override;

    // Starts SDL's event and controller subsystems. Without controllers it
    // still gives keyboard, mouse and touch; false (logged) when SDL cannot
    // give events at all, and Update then reports nothing.
    bool Open();
    // Closes the controllers and the subsystems Open started.
    void Close();
    bool IsOpen() const { return _subsystems != 0; }
    bool HasControllers() const;

    // Typed text arrives only while this is on (a text field has focus).
    void SetTextInputActive(bool active);

    // Applies one SDL event to the state. Update calls it for each queued
    // event; tests feed it events SDL cannot queue.
    void HandleEvent(InputState &state, const SDL_Event &event);

protected:
    void Pump(InputState &state) override;

private:
    struct OpenPad {
        int instanceId = -1;
        _SDL_GameController *controller = nullptr;
    };

    void OpenController(InputState &state, int deviceIndex);
    void CloseController(InputState &state, int instanceId);
    OpenPad *FindOpenPad(int instanceId);

    std::array<OpenPad, InputState::kMaxPads> _openPads{};
    std::uint32_t _subsystems = 0; // SDL_INIT_* flags Open started
};

} // namespace Engine
