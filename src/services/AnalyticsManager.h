#pragma once

#include "kit/Singleton.h"

#include <string>

namespace Quorv::Zindar::Managers {

// Sends the game's five usage events to the analytics service. Before its
// first frame it starts the service's dependency check and switches collection
// on when the check ends, whatever its result. The events are static and go
// out at once, with or without an instance.
class AnalyticsManager : public GamedevKit::Core::Singleton<AnalyticsManager> {
public:
    static constexpr const char *ValueKey = "value";
    static constexpr const char *VirtualCurrencyName = "Coins";
    static constexpr const char *VirtualCurrencyNameKey = "virtual_currency_name";
    static constexpr const char *ItemNameKey = "item_name";

    void Start() override;

    static void LogSignUp();
    static void LogLevelStart();
    static void LogLevelEnd();
    static void LogCoinsEarned(int value);
    static void LogCarPurchase(const std::string &carName, int value);
};

} // namespace Quorv::Zindar::Managers
