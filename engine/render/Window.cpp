/*
 * Owns the SDL window, its OpenGL context and the hold on SDL's video subsystem. Open acquires
 * them in the order video, window, context, and each failure after video has started goes through
 * Close, which releases whatever was reached. Setters also record their value in the settings, and
 * work without a window.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <charconv>
#include <epoxy/gl.h>

namespace Engine {

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings &settings) {
    // Opening again replaces the earlier window instead of leaking it.
    Close();
    _settings = settings;
    if (_settings.width <= 0 || _settings.height <= 0) {
        Log::Warn("Window: size {}x{} is not positive; using 1280x720", _settings.width, _settings.height);
        _settings.width = 1280;
        _settings.height = 720;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Window: no display could be opened ({})", SDL_GetError());
        return false;
    }
    // Set only after success, so Close gives back exactly one SDL_InitSubSystem; SDL counts these
    // calls.
    _videoInitialised = true;
    // Without a display SDL falls back to drivers that show nothing; a game
    // drawing into one would run unseen. They serve only when asked for by
    // name (tests, screenshots on a machine without a display).
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // The name is compared without case, so SDL_VIDEODRIVER=Dummy also counts as asking for
    // "dummy".
    if (invisible && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        Log::Error("Window: no display could be opened (only SDL's '{}' driver started, which shows nothing; "
                   "set SDL_VIDEODRIVER={} to draw off screen on purpose)",
                   driver, driver);
        Close();
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#ifndef NDEBUG
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);
#endif
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (_settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _settings.width,
                               _settings.height, flags);
    if (!_window) {
        Log::Error("Window: no display could be opened ({})", SDL_GetError());
        Close();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Log::Error("Window: no OpenGL 3.3 core context ({})", SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
    // epoxy encodes the version as major * 10 + minor, so 3.3 is 33. It asks the current context,
    // which is why MakeCurrent comes first.
    if (epoxy_gl_version() < 33) {
        Log::Error("Window: OpenGL {}.{} is too old; 3.3 core is needed", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
        Close();
        return false;
    }
    // The answer is ignored on purpose: a driver that refuses vsync still leaves a usable window.
    SetVsync(_settings.vsync);
    return true;
}

// Releases in reverse order of creation, since the context belongs to the window and both need the
// video subsystem. Cleared members make a second call do nothing, so Open and the destructor can
// call it in any state.
void Window::Close() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    _context = nullptr;
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoInitialised = false;
}

void Window::SwapBuffers() {
    if (_window) SDL_GL_SwapWindow(_window);
}

int Window::Width() const {
    if (!_window) return 0;
    int w = 0, h = 0;
    // Drawable pixels, not window units: on a high-DPI display a window 1280 units wide can be
    // 2560 pixels wide. This is the size a viewport needs.
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::Height() const {
    if (!_window) return 0;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

void Window::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warn("Window: size {}x{} is not positive; kept", width, height);
        return;
    }
    _settings.width = width;
    _settings.height = height;
    if (_window) SDL_SetWindowSize(_window, width, height);
}

void Window::SetFullscreen(bool fullscreen) {
    _settings.fullscreen = fullscreen;
    // Without a window the wish is only recorded.
    if (!_window) return;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warn("Window: fullscreen {} refused ({})", fullscreen ? "on" : "off", SDL_GetError());
}

bool Window::SetVsync(bool vsync) {
    _settings.vsync = vsync;
    // The swap interval belongs to a context, so with none nothing can be applied and the answer
    // is false.
    if (!_context) return false;
    // adaptive first where the driver has it, then plain
    if (vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0)) return true;
    if (!vsync && SDL_GL_SetSwapInterval(0) == 0) return true;
    if (vsync) Log::Warn("Window: vsync refused by the driver ({})", SDL_GetError());
    // Reached when vsync was refused, this makes the settings show it off and the call answer
    // false.
    _settings.vsync = false;
    return !vsync;
}

void Window::SetTitle(const std::string &title) {
    _settings.title = title;
    if (_window) SDL_SetWindowTitle(_window, title.c_str());
}

// Reads sizes such as "1280x720" and writes the outputs only once the whole text has passed, so
// callers keep their defaults on failure.
bool Window::ParseSize(std::string_view text, int &width, int &height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    const char *end = text.data() + text.size();
    auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + x, w);
    auto [hEnd, hErr] = std::from_chars(text.data() + x + 1, end, h);
    // Both numbers must fill their side completely: "1280x720p" stops before the end, "1280x" has
    // no digits to read, and a value too large for int sets the error.
    if (wErr != std::errc() || hErr != std::errc() || wEnd != text.data() + x || hEnd != end) return false;
    // from_chars accepts a minus sign, so "-5x10" gets this far.
    if (w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    return true;
}

} // namespace Engine
