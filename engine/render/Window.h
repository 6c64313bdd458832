#pragma once

#include <string>
#include <string_view>

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title = "Zindar";
    int width = 1280; // pixels
    int height = 720; // pixels
    bool resizable = true;
    bool fullscreen = false; // desktop fullscreen
    bool vsync = true;
};

// The game window with its OpenGL 3.3 core context. Opening initialises SDL
// video; nothing else does, so headless runs never touch a display. It does
// not pump events: the input module reads them through Handle().
class Window {
public:
    Window() = default;
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;
    ~Window();

    // False, with one error line, when no display or no GL 3.3 context can
    // be had; the window is then closed and everything else answers safely.
    bool Open(const WindowSettings &settings = {});
    void Close();
    bool IsOpen() const { return _window != nullptr; }

    // Shows the frame drawn since the last call.
    void SwapBuffers();
    // Drawable size in pixels (it follows resizes).
    int Width() const;
    int Height() const;
    void SetSize(int width, int height); // ignored unless both positive
    bool Fullscreen() const { return _settings.fullscreen; }
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!_settings.fullscreen); }
    bool Vsync() const { return _settings.vsync; }
    // False (and vsync left off) when the driver refuses it.
    bool SetVsync(bool vsync);
    void SetTitle(const std::string &title);

    SDL_Window *Handle() const { return _window; }
    void *GlContext() const { return _context; }

    // "1280x720" into width and height; false, leaving them, on anything else.
    static bool ParseSize(std::string_view text, int &width, int &height);

private:
    WindowSettings _settings;
    SDL_Window *_window = nullptr;
    void *_context = nullptr;
    bool _videoInitialised = false;
};

} // namespace Engine
