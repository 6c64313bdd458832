/*
 * Converts between the save data and its JSON object. Reading goes member by member, each helper
 * settling one field on its own, so a bad value in one does not disturb the others; they report
 * through one shared functor that either logs or collects. Writing checks no ranges and puts out
 * what memory holds.
 */
#include "data/UserDataDocument.h"

#include "engine/files/LocalClock.h"
#include "kit/GuidValue.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace Quorv::Zindar::Game {

namespace {

using GamedevKit::Core::GuidValue;
using GamedevKit::Core::SerializableGuid;
using GamedevKit::DataStructures::DynamicValue;
using GamedevKit::IO::Serializer;

// Caps how many bad entries one message spells out, so a long broken list still gives a short
// line.
constexpr std::size_t kShownEntries = 5;

// Where the problems of a member go: the log, each with the default taken, or
// the caller's list.
struct Report {
    const DocumentFile::Origin &origin;
    // Null selects logging. With a list, the fallback is left out of the message, though the
    // reader still applies it.
    std::vector<std::string> *problems;

    void operator()(const char *key, std::string_view problem, std::string_view fallback) const {
        if (problems)
            problems->push_back(fmt::format("\"{}\" {}", key, problem));
        else
            DocumentFile::Complain(origin, key, problem, fallback);
    }
};

std::optional<std::string> ReadNickname(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin,
                                        const Report &complain) {
    DynamicValue value;
    // A missing member and a stored null both give none without a complaint, since null is what
    // ToJson writes for no nickname. An empty text passes the checks below and comes back as an
    // empty nickname, which keeps the two states apart.
    if (!data.TryGet(UserData::NicknameKey, value) || value.IsNone()) return std::nullopt;
    if (value.KindName() != "text") {
        complain(UserData::NicknameKey, fmt::format("is not text (it is {})", DocumentFile::Describe(value)), "none");
        return std::nullopt;
    }
    std::string nickname = value.As<std::string>();
    if (DocumentFile::WasRepaired(origin, nickname)) {
        complain(UserData::NicknameKey, "is not UTF-8 text", "none");
        return std::nullopt;
    }
    if (nickname.find('\0') != std::string::npos) { // it would cut the name short wherever it is shown
        complain(UserData::NicknameKey, "holds a NUL character", "none");
        return std::nullopt;
    }
    return nickname;
}

std::int32_t ReadCoins(const DocumentFile::Dictionary &data, const Report &complain) {
    DynamicValue value;
    if (!data.TryGet(UserData::CoinsKey, value)) return 0;
    try {
        const std::int32_t coins = value.ToInt();
        // A balance out of range falls to 0, not to the nearer end: 1000000000 is reported and
        // gives 0, while 999999999 is still accepted.
        if (coins >= 0 && coins <= UserData::MaxCoins) return coins;
        complain(UserData::CoinsKey,
                 fmt::format("is {}, outside 0 to {}", DocumentFile::Describe(value), UserData::MaxCoins), "0");
    } catch (const std::overflow_error &) {
        complain(UserData::CoinsKey, fmt::format("is {}, beyond the 32-bit range", DocumentFile::Describe(value)), "0");
    } catch (const std::invalid_argument &) {
        complain(UserData::CoinsKey, fmt::format("is not a whole number (it is {})", DocumentFile::Describe(value)),
                 "0");
    }
    return 0;
}

void ReadCarUnlocks(const DocumentFile::Dictionary &data, const UserData::CarList &defaultCars, const Report &complain,
                    UserData::CarList &cars) {
    DynamicValue value;
    // A missing list differs from an empty one: missing gives a copy of the default cars, while a
    // stored [] is taken as it is and leaves the user without cars.
    if (!data.TryGet(UserData::CarUnlocksKey, value)) {
        cars = defaultCars;
        return;
    }
    if (value.KindName() != "sequence") {
        complain(UserData::CarUnlocksKey, fmt::format("is not a list (it is {})", DocumentFile::Describe(value)),
                 "the default cars");
        cars = defaultCars;
        return;
    }
    const auto elements = value.As<DynamicValue::Sequence>();
    cars.clear();
    cars.reserve(elements.size());
    std::string skipped;
    std::size_t skippedCount = 0;
    // Usable entries keep their order, and repeats stay. The index counts bad entries too, so the
    // message points at the position in the stored list.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        GuidValue parsed;
        if (elements[i].KindName() == "text" && GuidValue::TryParse(elements[i].As<std::string>(), parsed)) {
            cars.emplace_back(elements[i].As<std::string>()); // keeps the text as read, compares by value
            continue;
        }
        if (++skippedCount <= kShownEntries)
            skipped += fmt::format("{}[{}] {}", skipped.empty() ? "" : ", ", i, DocumentFile::Describe(elements[i]));
    }
    if (skippedCount == 0) return;
    // With seven bad entries the message shows the first five, then " and 2 more"; with exactly
    // five nothing is added.
    if (skippedCount > kShownEntries) skipped += fmt::format(" and {} more", skippedCount - kShownEntries);
    complain(UserData::CarUnlocksKey, fmt::format("has entries that are not car identifiers: {}", skipped),
             "the other entries");
}

std::string ReadTimeSaved(const DocumentFile::Dictionary &data, const DocumentFile::Origin &origin,
                          const Report &complain) {
    DynamicValue value;
    if (!data.TryGet(UserData::TimeSavedKey, value)) return Engine::LocalClock::NeverSaved();
    if (value.KindName() == "text") {
        std::string text = value.As<std::string>();
        Engine::LocalClock::DateTime ignored;
        // The parse is only a test: the text is returned as stored, not reformatted. Repaired or
        // unreadable text falls through to the same complaint as a value of another kind.
        if (!DocumentFile::WasRepaired(origin, text) && Engine::LocalClock::TryParse(text, ignored)) return text;
    }
    complain(UserData::TimeSavedKey, fmt::format("is not a date and time (it is {})", DocumentFile::Describe(value)),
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
    // A null list is written as an empty one.
    if (data.carUnlocks)
        for (const SerializableGuid &car : *data.carUnlocks)
            cars.push_back(car.ToString()); // the canonical text, not the text an entry was read from
    document[UserData::CarUnlocksKey] = std::move(cars);
    document[UserData::TimeSavedKey] = data.timeSaved;
    return Serializer::ToJson(document);
}

UserData UserDataDocument::Read(const DocumentFile::Dictionary &data, const UserData::CarList &defaultCars,
                                const DocumentFile::Origin &origin, std::vector<std::string> *problems) {
    const Report complain{origin, problems};
    UserData user;
    user.nickname = ReadNickname(data, origin, complain);
    user.coins = ReadCoins(data, complain);
    // Fills the list that this new UserData made for itself, so default cars are copied in and a
    // later unlock does not reach the caller's list.
    ReadCarUnlocks(data, defaultCars, complain, *user.carUnlocks);
    user.timeSaved = ReadTimeSaved(data, origin, complain);
    return user;
}

std::vector<const char *> UserDataDocument::MissingMembers(const DocumentFile::Dictionary &data) {
    std::vector<const char *> missing;
    DynamicValue ignored;
    // Only presence counts here. A member with an unusable value is not listed; Read reports that
    // one.
    for (const char *key : {UserData::NicknameKey, UserData::CoinsKey, UserData::CarUnlocksKey, UserData::TimeSavedKey})
        if (!data.TryGet(key, ignored)) missing.push_back(key);
    return missing;
}

} // namespace Quorv::Zindar::Game
