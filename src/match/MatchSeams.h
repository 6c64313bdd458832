#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class RenderTexture;
class Transform;
} // namespace Engine

namespace Quorv::Zindar::Game {
class Damage;
class Pawn;
} // namespace Quorv::Zindar::Game
namespace Quorv::Zindar::Pickupables {
class Pickupable;
}
namespace Quorv::Zindar::Players {
class Player;
}

namespace Quorv::Zindar::Managers {

// The calls the match flow makes into the interface, audio, ads, analytics,
// data, graphics, sign-in and camera managers. Each manager wires its own
// entries when it is created; an unwired entry does nothing. The two entries
// that gate the flow (the screen transition and the count-in) complete at
// once until the transition and the full-screen text take them over.
struct MatchSeams {
    using Then = std::function<void()>;

    // screen transition: covers/uncovers the screen, then calls `then`
    std::function<void(Then)> showTransition = [](Then then) {
        if (then) then();
    };
    std::function<void(Then)> hideTransition = [](Then then) {
        if (then) then();
    };
    std::function<void(float)> fitTransitionBackground;
    // full-screen text: the count-in before a match and "Time's Up!" after
    std::function<void(Then)> startCountIn = [](Then done) {
        if (done) done();
    };
    std::function<void(Then)> showTimeUp = [](Then done) {
        if (done) done();
    };

    // interface manager
    std::function<void()> loadGameUI;
    std::function<void()> unloadGameUI;
    std::function<void()> showControls;
    std::function<void()> hideControls;
    std::function<void()> showHud;
    std::function<void()> hideHud;
    std::function<void()> showRespawnPanel;
    std::function<void()> hideRespawnPanel;
    std::function<void(int)> setHudKillCount;
    std::function<void()> showNicknameWindow;
    std::function<void()> showPauseWindow;
    std::function<void(const std::vector<Players::Player *> &)> showPostGame;
    std::function<void(Then)> trySignIn = [](Then then) {
        if (then) then();
    };
    std::function<void(Game::Pawn *)> setUserTarget; // HUD, minimap and touch controls
    std::function<void(Engine::RenderTexture *)> setHudMinimapTexture;
    std::function<void(int, int, int)> registerKillFeed; // killer, victim, damage source

    // observers of play (statistics); raised only when wired
    std::function<void(const Game::Damage &)> registerDamage;      // a record as a health model applies it
    std::function<void(Pickupables::Pickupable *)> registerPickup; // a pickup as a car takes it

    // audio manager
    std::function<void(const Engine::AudioClip *, bool)> playMusic; // clip, restart
    std::function<void(const Engine::AudioClip *)> playGlobalEffect;
    std::function<void()> playAmbience;
    std::function<void()> pauseAmbience;
    std::function<void()> pauseMusic;
    std::function<void()> pauseChannels;                       // effects, music and ambience
    std::function<void()> resumeChannels;                      // effects, music and ambience
    std::function<void(Engine::Transform *)> attachListenerTo; // null: the main camera
    std::function<void()> loadAudioPreferences;

    // advertising
    std::function<void()> requestInterstitial;
    std::function<void()> showInterstitial;
    std::function<void()> requestBanner; // standard size, top
    std::function<void()> showBanner;    // bottom
    std::function<void()> hideBanner;
    std::function<bool()> bannerIsActive;

    // analytics
    std::function<void()> logLevelStart;
    std::function<void()> logLevelEnd;
    std::function<void()> logSignUp;
    std::function<void(int)> logCoinsEarned;

    // data manager
    std::function<bool()> tryReadPreferences;
    std::function<void()> writeDefaultPreferences; // music 1, effects 1, post-processing on, quality 2
    // none: no nickname was ever chosen (not the same as an empty one)
    std::function<std::optional<std::string>()> savedNickname;
    std::function<void(const std::string &)> setSavedNickname;
    std::function<void()> assignDefaultSaveData;
    std::function<void()> writeSaveData;
    std::function<int()> savedCoins;
    std::function<void(int)> setSavedCoins;

    // graphics manager and sign-in facade
    std::function<void()> loadGraphicsPreferences;
    std::function<void(int)> setQualityLevel;
    std::function<void()> playServiceInit;

    // main camera, follow camera and particles
    std::function<void()> cameraFitBackground;
    std::function<void()> cameraSyncFov;
    std::function<void(bool)> cameraSetBackground;
    std::function<float()> cameraAspect;
    std::function<void(Engine::Transform *)> followCameraTarget;
    std::function<void()> stopAllParticles;
};

} // namespace Quorv::Zindar::Managers
