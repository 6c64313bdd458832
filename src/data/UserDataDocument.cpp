#include "data/UserDataDocument.h"

#include "kit/GuidValue.h"

#include "engine/files/LocalClock.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quorv::Zindar::Game {

namespace {

using GamedevKit::Core::GuidValue;
using GamedevKit::Core::SerializableGuid;
using GamedevKit::DataStructures::DynamicValue;
using GamedevKit::IO::Serializer;

constexpr std::size_t kShownEntries = 5;

std::optional<std::string> ReadNickname(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin) {
    DynamicValue value;
    if (!data.TryGet(UserData::NicknameKey, value) || value.IsNone())
        return std::nullopt;
    if (value.KindName() != "text") {
        DocumentFile::Complain(origin, UserData::NicknameKey,
                               fmt::format("is not text (it is {})", DocumentFile::Describe(value)), "none");
        return std::nullopt;
    }
    std::string nickname = value.As<std::string>();
    if (DocumentFile::WasRepaired(origin, nickname)) {
        DocumentFile::Complain(origin, UserData::NicknameKey, "is not UTF-8 text", "none");
        return std::nullopt;
    }
    if (nickname.find('\0') != std::string::npos) { // it would cut the name short wherever it is shown
        DocumentFile::Complain(origin, UserData::NicknameKey, "holds a NUL character", "none");
        return std::nullopt;
    }
    return nickname;
}

std::int32_t ReadCoins(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin) {
    DynamicValue value;
    if (!data.TryGet(UserData::CoinsKey, value))
        return 0;
    try {
        const std::int32_t coins = value.ToInt();
        if (coins >= 0 && coins <= UserData::MaxCoins)
            return coins;
        DocumentFile::Complain(origin, UserData::CoinsKey,
                               fmt::format("is {}, outside 0 to {}", DocumentFile::Describe(value), UserData::MaxCoins),
                               "0");
    } catch (const std::overflow_error &) {
        DocumentFile::Complain(origin, UserData::CoinsKey,
                               fmt::format("is {}, beyond the 32-bit range", DocumentFile::Describe(value)), "0");
    } catch (const std::invalid_argument &) {
        DocumentFile::Complain(origin, UserData::CoinsKey,
                               fmt::format("is not a whole number (it is {})", DocumentFile::Describe(value)), "0");
    }
    return 0;
}

void ReadCarUnlocks(const DocumentFile::Dictionary &data, const UserData::CarList &defaultCars,
                    const DocumentFile::Origin &origin, UserData::CarList &cars) {
    DynamicValue value;
    if (!data.TryGet(UserData::CarUnlocksKey, value)) {
        cars = defaultCars;
        return;
    }
    if (value.KindName() != "sequence") {
        DocumentFile::Complain(origin, UserData::CarUnlocksKey,
                               fmt::format("is not a list (it is {})", DocumentFile::Describe(value)),
                               "the default cars");
        cars = defaultCars;
        return;
    }
    const auto elements = value.As<DynamicValue::Sequence>();
    cars.clear();
    cars.reserve(elements.size());
    std::string skipped;
    std::size_t skippedCount = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        GuidValue parsed;
        if (elements[i].KindName() == "text" && GuidValue::TryParse(elements[i].As<std::string>(), parsed)) {
            cars.emplace_back(elements[i].As<std::string>()); // keeps the text as read, compares by value
            continue;
        }
        if (++skippedCount <= kShownEntries)
            skipped += fmt::format("{}[{}] {}", skipped.empty() ? "" : ", ", i, DocumentFile::Describe(elements[i]));
    }
    if (skippedCount == 0)
        return;
    if (skippedCount > kShownEntries)
        skipped += fmt::format(" and {} more", skippedCount - kShownEntries);
    DocumentFile::Complain(origin, UserData::CarUnlocksKey,
                           fmt::format("has entries that are not car identifiers: {}", skipped),
                           "the other entries");
}

std::string ReadTimeSaved(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin) {
    DynamicValue value;
    if (!data.TryGet(UserData::TimeSavedKey, value))
        return Engine::LocalClock::NeverSaved();
    if (value.KindName() == "text") {
        std::string text = value.As<std::string>();
        Engine::LocalClock::DateTime ignored;
        if (!DocumentFile::WasRepaired(origin, text) && Engine::LocalClock::TryParse(text, ignored))
            return text;
    }
    DocumentFile::Complain(origin, UserData::TimeSavedKey,
                           fmt::format("is not a date and time (it is {})", DocumentFile::Describe(value)),
                           "the never-saved time");
    return Engine::LocalClock::NeverSaved();
}

} // namespace

std::string UserDataDocument::ToJson(const UserData &data) {
    Serializer::Document document = Serializer::Document::object();
    document[UserData::NicknameKey] =
        data.nickname ? Serializer::Document(*data.nickname) : Serializer::Document(nullptr);
    document[UserData::CoinsKey] = data.coins;
    Serializer::Document cars = Serializer::Document::array();
    if (data.carUnlocks)
        for (const SerializableGuid &car : *data.carUnlocks)
            cars.push_back(car.ToString()); // the canonical text, not the text an entry was read from
    document[UserData::CarUnlocksKey] = std::move(cars);
    document[UserData::TimeSavedKey] = data.timeSaved;
    return Serializer::ToJson(document);
}

UserData UserDataDocument::Read(const DocumentFile::Dictionary &data, const UserData::CarList &defaultCars,
                                const DocumentFile::Origin &origin) {
    UserData user;
    user.nickname = ReadNickname(data, origin);
    user.coins = ReadCoins(data, origin);
    ReadCarUnlocks(data, defaultCars, origin, *user.carUnlocks);
    user.timeSaved = ReadTimeSaved(data, origin);
    return user;
}

} // namespace Quorv::Zindar::Game
