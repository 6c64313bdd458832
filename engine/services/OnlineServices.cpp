/*
 * Bundles the four services and registers the set with the world that is current at construction.
 * Lookup prefers the active world's set and falls back to the one made outside any world. Update
 * then advances the services in a fixed order, games first.
 */
#include "engine/services/OnlineServices.h"

#include "engine/core/World.h"

namespace Engine {

OnlineServices::OnlineServices(const Settings &settings)
    : _games(settings.cloudFolder, settings.account), _authentication(_games), _analytics(settings.eventsFile),
      _home(World::CurrentOrNull()) {
    // Zero or less leaves each service its own default delay.
    if (settings.answerFrames > 0) SetAnswerFrames(settings.answerFrames);
    World::Local<Registration>().current = this;
}

OnlineServices::~OnlineServices() {
    // Goes through _home because a different world may be active by now.
    WorldLocals *locals = World::LocalsOfInternal(_home);
    if (!locals) return; // its world ended first
    Registration &registration = locals->Get<Registration>();
    // A newer set may hold the slot; leave it registered.
    if (registration.current == this) registration.current = nullptr;
}

OnlineServices *OnlineServices::CurrentOrNull() {
    // a set made before any world serves every world that has none of its own
    if (OnlineServices *own = World::Local<Registration>().current) return own;
    return World::LocalsOfInternal(nullptr)->Get<Registration>().current;
}

void OnlineServices::SetAnswerFrames(int frames) {
    _games.SetAnswerFrames(frames);
    _authentication.SetAnswerFrames(frames);
    _analytics.SetAnswerFrames(frames);
    _ads.SetAnswerFrames(frames);
}

void OnlineServices::Update() {
    _games.Update();
    _authentication.Update();
    _analytics.Update();
    _ads.Update();
}

} // namespace Engine
