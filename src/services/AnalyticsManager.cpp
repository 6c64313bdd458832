/*
 * Sends game events to the analytics service of the running Engine::OnlineServices. The methods
 * look the service up through one helper at the moment of the call and keep no pointer between
 * calls, so services that start or stop later are noticed. Switching collection on is the one
 * asynchronous step, done from the answer to the dependency check.
 */
#include "services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/services/OnlineServices.h"

#include <cstdint>

namespace Quorv::Zindar::Managers {

namespace {

using Engine::AnalyticsService;

// Analytics never stops the game: with no services running the events are dropped.
AnalyticsService *Analytics() {
    Engine::OnlineServices *services = Engine::OnlineServices::CurrentOrNull();
    // One flag for the whole process: however many events are dropped, one warning is written,
    // even if services come up and go away again.
    static bool logged = false;
    if (!services && !logged) {
        Engine::Log::Warn("AnalyticsManager: no online services are running; events are dropped.");
        logged = true;
    }
    return services ? &services->Analytics() : nullptr;
}

} // namespace

void AnalyticsManager::Start() {
    AnalyticsService *analytics = Analytics();
    if (!analytics) return;
    analytics->CheckAndFixDependenciesAsync([](AnalyticsService::DependencyStatus) {
        // The answer may come after the call that asked for it, so the service is looked up again
        // rather than captured.
        if (AnalyticsService *current = Analytics()) current->SetAnalyticsCollectionEnabled(true);
    });
}

void AnalyticsManager::LogSignUp() {
    if (AnalyticsService *analytics = Analytics()) analytics->LogEvent(AnalyticsService::kEventSignUp);
}

void AnalyticsManager::LogLevelStart() {
    if (AnalyticsService *analytics = Analytics()) analytics->LogEvent(AnalyticsService::kEventLevelStart);
}

void AnalyticsManager::LogLevelEnd() {
    if (AnalyticsService *analytics = Analytics()) analytics->LogEvent(AnalyticsService::kEventLevelEnd);
}

void AnalyticsManager::LogCoinsEarned(int value) {
    AnalyticsService *analytics = Analytics();
    if (!analytics) return;
    // Earning 50 coins sends value 50 with currency name "Coins".
    analytics->LogEvent(AnalyticsService::kEventEarnVirtualCurrency,
                        {{VirtualCurrencyNameKey, VirtualCurrencyName}, {ValueKey, static_cast<std::int64_t>(value)}});
}

void AnalyticsManager::LogCarPurchase(const std::string &carName, int value) {
    AnalyticsService *analytics = Analytics();
    if (!analytics) return;
    analytics->LogEvent(AnalyticsService::kEventSpendVirtualCurrency, {{ValueKey, static_cast<std::int64_t>(value)},
                                                                       {VirtualCurrencyNameKey, VirtualCurrencyName},
                                                                       {ItemNameKey, carName}});
}

} // namespace Quorv::Zindar::Managers
