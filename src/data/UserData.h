#pragma once

#include "kit/SerializableGuid.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorv::Zindar::Game {

// The save data: who the user is, what they have and when it was last saved.
// A copy has its own nickname, coins and time text but shares the unlock list
// with the original: adding a car through either shows in both.
struct UserData {
    static constexpr const char *NicknameKey = "Nickname";
    static constexpr const char *CoinsKey = "Coins";
    static constexpr const char *CarUnlocksKey = "CarUnlocks";
    static constexpr const char *TimeSavedKey = "TimeSaved";

    using CarList = std::vector<GamedevKit::Core::SerializableGuid>;

    // A balance runs from 0 to this; sums beyond it stop there. Sums of coins
    // are made in 64 bits and brought back into 0 … MaxCoins with this.
    static constexpr std::int32_t MaxCoins = 999'999'999;
    static constexpr std::int32_t ClampCoins(std::int64_t coins) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, 0, MaxCoins));
    }

    // Empty: no nickname chosen yet (the nickname prompt shows); none: the
    // document had none, which is not the same.
    std::optional<std::string> nickname;
    std::int32_t coins = 0;
    std::shared_ptr<CarList> carUnlocks = std::make_shared<CarList>(); // in unlock order; never null
    std::string timeSaved;                                             // local date and time of the last save, as text
};

} // namespace Quorv::Zindar::Game
