/*
 * Turns a MatchRecord into one line of JSON and back, checking each value on the way in.
 * ToJsonLine writes kills and participants as bare rows in which position gives the meaning, so
 * ReadKills and ReadParticipants must change together with it. FromJsonLine reads the plain fields
 * first, then the participants, then the kills, whose indices are bounded by the participant
 * count, and last the two lists of fixed size. The checks share one Reader, which puts the first
 * fault into the caller's error text. The name tables are indexed by the record's enum and car
 * type values.
 */
#include "app/MatchRecord.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>

namespace Zindar::App {

namespace {

using Json = nlohmann::json;

// Entry i belongs to the Source with value i, so reordering the enum means reordering both source
// tables: SawBlade is 3 and gives "saw blade".
constexpr const char *kSourceNames[] = {"ram", "cannon", "machine gun", "saw blade", "hazards"};
constexpr const char *kSourceKeys[] = {"ram", "cannon", "machineGun", "sawBlade", "hazards"};
constexpr const char *kPickupNames[] = {"armor", "repair kit", "shield", "cannon", "machine gun", "saw blade"};
constexpr const char *kPickupKeys[] = {"armor", "repairKit", "shield", "cannon", "machineGun", "sawBlade"};
constexpr const char *kCarNames[] = {"Angkot", "Bus", "Foodtruck", "Jeep", "Sedan", "TukTuk"};

// Reading stops at the first fault; `error` names the field.
class Reader {
public:
    explicit Reader(std::string &error) : _error(error) {}

    // Keeps the first message, so a caller higher up can fail again with a general text without
    // hiding the precise one. It answers false so that a check can return it directly.
    bool Fail(const std::string &what) {
        if (_error.empty()) _error = what;
        return false;
    }

    // Both bounds are inclusive. The number is compared as 64 bits before it is narrowed, so
    // 4294967296 is refused instead of turning into 0; `out` keeps its old value on failure.
    bool Int(const Json &value, const char *what, int low, int high, int &out) {
        if (!value.is_number_integer()) return Fail(fmt::format("{} is not a whole number", what));
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high) return Fail(fmt::format("{} is out of range", what));
        out = static_cast<int>(number);
        return true;
    }

    // Whole numbers pass too, so 60 and 60.0 read the same. `out` is already written when the
    // amount turns out to be negative.
    bool Real(const Json &value, const char *what, double &out) {
        if (!value.is_number()) return Fail(fmt::format("{} is not a number", what));
        out = value.get<double>();
        if (!std::isfinite(out) || out < 0.0) return Fail(fmt::format("{} is not a finite amount", what));
        return true;
    }

    // A `size` of 0 accepts a list of any length. The pointer leads into `object`, so that has to
    // stay alive and unchanged while the list is read.
    const Json *Array(const Json &object, const char *key, std::size_t size = 0) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_array()) {
            Fail(fmt::format("'{}' is missing or not a list", key));
            return nullptr;
        }
        if (size && it->size() != size) {
            Fail(fmt::format("'{}' holds {} values instead of {}", key, it->size(), size));
            return nullptr;
        }
        return &*it;
    }

private:
    std::string &_error;
};

// Checked before ReadParticipants runs, so the list's size fits the int it is converted to there.
constexpr int kMostParticipants = 1000000;

// Needs the participants read first: with 4 of them a killer may be -1 to 3, but a victim only 0
// to 3, since somebody has to have died.
bool ReadKills(Reader &reader, const Json &list, int participants, MatchRecord &record) {
    record.kills.reserve(list.size());
    for (const Json &row : list) {
        if (!row.is_array() || row.size() != 4) return reader.Fail("a kill is not [seconds, killer, victim, source]");
        MatchRecord::Kill kill;
        int source = 0;
        if (!reader.Real(row[0], "a kill's time", kill.seconds) ||
            !reader.Int(row[1], "a killer", -1, participants - 1, kill.killer) ||
            !reader.Int(row[2], "a victim", 0, participants - 1, kill.victim) ||
            !reader.Int(row[3], "a kill's source", 0, MatchRecord::kSources - 1, source))
            return false;
        kill.source = static_cast<MatchRecord::Source>(source);
        record.kills.push_back(kill);
    }
    return true;
}

bool ReadParticipants(Reader &reader, const Json &list, MatchRecord &record) {
    const int count = static_cast<int>(list.size());
    record.participants.reserve(list.size());
    for (const Json &row : list) {
        if (!row.is_array() || row.size() != 7)
            return reader.Fail("a participant is not [id, car, rank, kills, deaths, damage, coins]");
        MatchRecord::Participant p;
        if (!reader.Int(row[0], "a participant's id", 0, count - 1, p.id) ||
            !reader.Int(row[1], "a participant's car", MatchRecord::kNoCar, MatchRecord::kCarTypes - 1, p.car) ||
            !reader.Int(row[2], "a participant's rank", 1, count, p.rank) ||
            !reader.Int(row[3], "a participant's kills", 0, 1 << 30, p.kills) ||
            !reader.Int(row[4], "a participant's deaths", 0, 1 << 30, p.deaths) ||
            !reader.Real(row[5], "a participant's damage", p.damageDealt) ||
            !reader.Int(row[6], "a participant's coins", 0, 1 << 30, p.coins))
            return false;
        // The id must equal the row's position, so that participants[id] is that participant. Ids
        // 0, 2, 1 fail at the second row although each is in range, and so does a repeated id.
        if (p.id != static_cast<int>(record.participants.size()))
            return reader.Fail("participants are not listed by id");
        record.participants.push_back(p);
    }
    return true;
}

} // namespace

std::string MatchRecord::ToJsonLine() const {
    Json line = Json::object();
    line["match"] = match;
    line["seed"] = seed;
    line["matchSeconds"] = matchSeconds;
    line["playSeconds"] = playSeconds;
    // Starts as an array rather than null, so a match without kills is written as [] and passes
    // Reader::Array.
    Json killRows = Json::array();
    for (const Kill &kill : kills)
        killRows.push_back({kill.seconds, kill.killer, kill.victim, static_cast<int>(kill.source)});
    line["kills"] = std::move(killRows);
    line["damage"] = damage;
    line["pickups"] = pickups;
    Json rows = Json::array();
    for (const Participant &p : participants)
        rows.push_back({p.id, p.car, p.rank, p.kills, p.deaths, p.damageDealt, p.coins});
    line["participants"] = std::move(rows);
    return line.dump();
}

// On false the record holds only what was read before the fault.
bool MatchRecord::FromJsonLine(std::string_view line, MatchRecord &record, std::string &error) {
    record = {};
    // Fail writes into an empty text only, so a message left from an earlier call has to go first.
    error.clear();
    // The last argument turns exceptions off; a syntax fault then gives a discarded value, which
    // is tested below.
    const Json json = Json::parse(line.begin(), line.end(), nullptr, false);
    Reader reader(error);
    if (json.is_discarded() || !json.is_object()) return reader.Fail("the line is not a JSON object");
    const auto field = [&json, &reader](const char *key) -> const Json * {
        const auto it = json.find(key);
        if (it != json.end()) return &*it;
        reader.Fail(fmt::format("'{}' is missing", key));
        return nullptr;
    };
    const Json *match = field("match");
    const Json *seed = field("seed");
    const Json *matchSeconds = field("matchSeconds");
    const Json *playSeconds = field("playSeconds");
    if (!match || !seed || !matchSeconds || !playSeconds) return false;
    if (!reader.Int(*match, "'match'", 1, 1 << 30, record.match)) return false;
    // A seed may need all 64 bits, more than the int limits of Reader::Int allow, so it is checked
    // by hand.
    if (!seed->is_number_unsigned() && !(seed->is_number_integer() && seed->get<std::int64_t>() >= 0))
        return reader.Fail("'seed' is not a whole number");
    record.seed = seed->get<std::uint64_t>();
    if (!reader.Real(*matchSeconds, "'matchSeconds'", record.matchSeconds) ||
        !reader.Real(*playSeconds, "'playSeconds'", record.playSeconds))
        return false;

    const Json *participants = reader.Array(json, "participants");
    // If Array or ReadParticipants has already named the fault, Fail keeps that text; the general
    // one is left for a list over the limit.
    if (!participants || participants->size() > static_cast<std::size_t>(kMostParticipants) ||
        !ReadParticipants(reader, *participants, record))
        return reader.Fail("'participants' is not a list of participants");
    const Json *kills = reader.Array(json, "kills");
    if (!kills || !ReadKills(reader, *kills, static_cast<int>(record.participants.size()), record)) return false;
    // The exact length is settled here, which keeps the loop's indexing inside the list.
    const Json *damage = reader.Array(json, "damage", kSources);
    if (!damage) return false;
    for (int i = 0; i < kSources; ++i)
        if (!reader.Real((*damage)[i], "a damage amount", record.damage[static_cast<std::size_t>(i)])) return false;
    const Json *pickups = reader.Array(json, "pickups", kPickups);
    if (!pickups) return false;
    for (int i = 0; i < kPickups; ++i)
        if (!reader.Int((*pickups)[i], "a pickup count", 0, 1 << 30, record.pickups[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// These four lookups do not test their index: it must be 0 to 4 for a source and 0 to 5 for a
// pickup.
const char *MatchRecord::SourceName(int source) { return kSourceNames[source]; }
const char *MatchRecord::SourceKey(int source) { return kSourceKeys[source]; }
const char *MatchRecord::PickupName(int pickup) { return kPickupNames[pickup]; }
const char *MatchRecord::PickupKey(int pickup) { return kPickupKeys[pickup]; }
// kNoCar, like any other value outside the table, gives a dash.
const char *MatchRecord::CarName(int car) { return car >= 0 && car < kCarTypes ? kCarNames[car] : "-"; }

} // namespace Zindar::App
