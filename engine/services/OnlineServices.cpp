/*
 * Owns the four services, passes frame updates and answer delays on to each, and publishes the
 * newest set through g_current.
 */
#include "engine/services/OnlineServices.h"

namespace Engine {

namespace {
OnlineServices *g_current = nullptr;
}

OnlineServices::OnlineServices(const Settings &settings)
    : _games(settings.cloudFolder, settings.account), _authentication(_games), _analytics(settings.eventsFile) {
    // Zero or less leaves each service its own default delay.
    if (settings.answerFrames > 0) SetAnswerFrames(settings.answerFrames);
    g_current = this;
}

OnlineServices::~OnlineServices() {
    // An older set destroyed after a newer one was created must not unpublish the newer one.
    if (g_current == this) g_current = nullptr;
}

OnlineServices *OnlineServices::CurrentOrNull() { return g_current; }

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
