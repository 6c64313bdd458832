#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>

#include <cmath>

namespace Zindar::Testing {

// Events as a person's keyboard and mouse make them, queued for SDL's next pump.

inline void PushKey(SDL_Scancode key, bool down, SDL_Keycode symbol = SDLK_UNKNOWN) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = symbol;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
}

// The pointer moves to `pixel`, then the left button goes down or up there.
inline void PushPointer(glm::vec2 pixel, bool down) {
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = static_cast<int>(std::lround(pixel.y));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = y;
    SDL_PushEvent(&motion);
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = x;
    button.button.y = y;
    SDL_PushEvent(&button);
}

} // namespace Zindar::Testing
