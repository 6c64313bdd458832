#pragma once

#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AuthenticationService.h"
#include "engine/services/GamesService.h"

#include <string>

namespace Engine {

class World;

// The outside services a phone would reach, all kept on this machine: the
// games service, the authentication service, analytics and ads. One set
// serves a world (the one active when it was made); the game's facades reach
// the active world's through CurrentOrNull(). The frame
// loop calls Update once per frame (an OnlineServicesUpdater component does),
// which delivers the answers that are due.
class OnlineServices {
public:
    struct Settings {
        std::string cloudFolder; // empty: "<data folder>-cloud" beside the data folder
        std::string account;     // empty: the system's user name
        std::string eventsFile;  // empty: analytics.jsonl in the data folder
        int answerFrames = 0;    // above 0: every service answers after this many frames
    };

    OnlineServices() : OnlineServices(Settings{}) {}
    explicit OnlineServices(const Settings &settings);
    ~OnlineServices();
    OnlineServices(const OnlineServices &) = delete;
    OnlineServices &operator=(const OnlineServices &) = delete;

    // The set the facades answer for: the last one created for the active
    // world, while it lives.
    static OnlineServices *CurrentOrNull();

    GamesService &Games() { return _games; }
    AuthenticationService &Authentication() { return _authentication; }
    AnalyticsService &Analytics() { return _analytics; }
    AdService &Ads() { return _ads; }

    // Every service answers after this many frames (at least 1).
    void SetAnswerFrames(int frames);
    void Update();

private:
    struct Registration {
        OnlineServices *current = nullptr;
    };

    GamesService _games;
    AuthenticationService _authentication;
    AnalyticsService _analytics;
    AdService _ads;
    World *_home; // the world it serves; null: the thread's facades before any world
};

} // namespace Engine
