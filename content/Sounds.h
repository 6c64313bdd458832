#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Zindar::Content {

// The game's sounds, generated in code: no sound files are shipped. The
// music and the arena ambience are long loops, made only for a game that is
// heard (`withMusic`); without them those three clips are null.
class Sounds {
public:
    explicit Sounds(bool withMusic = false);

    const Engine::AudioClip *Get(const std::string &name) const; // null for an unknown name

    const Engine::AudioClip *explosion;
    const Engine::AudioClip *engineIdle;
    const Engine::AudioClip *engineRun;
    const Engine::AudioClip *drifting;
    const Engine::AudioClip *kill;
    const Engine::AudioClip *endGame;
    const Engine::AudioClip *win;
    const Engine::AudioClip *mainMenuMusic = nullptr; // loops seamlessly, like the two below
    const Engine::AudioClip *gameplayMusic = nullptr;
    const Engine::AudioClip *ambience = nullptr; // the arena's crowd and wind bed
    const Engine::AudioClip *shot;
    const Engine::AudioClip *ram;
    const Engine::AudioClip *pickup;
    const Engine::AudioClip *drop;
    const Engine::AudioClip *click;     // interface buttons
    const Engine::AudioClip *countdown; // the respawn panel's last seconds
    const Engine::AudioClip *flame;     // a flamethrower's roar, looped while it burns

private:
    const Engine::AudioClip *Add(const std::string &name, std::vector<float> samples);
    std::vector<std::unique_ptr<Engine::AudioClip>> _clips;
};

} // namespace Zindar::Content
