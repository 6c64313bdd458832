#pragma once

#include "engine/files/LocalClock.h"

#include <string>

namespace Quorv::Zindar::Managers {

// What to do with the cloud copy of the save document once it has been read,
// against the local document. It decides only; the caller applies the
// decision to its data and files.
//
// A cloud copy is damaged when it is no JSON object, lacks one of the four
// members the game always writes, holds a member the save reader cannot use
// (coins outside 0 … UserData::MaxCoins, a nickname that is no text, an entry
// that is no car, a time that does not read), or was saved more than a day
// ahead of the local clock: the local copy then wins whole and goes up over
// it. Of two whole copies the newer by "TimeSaved" gives the nickname, the
// coins and the time, ties going to the local copy; a local time more than a
// day ahead of the clock counts as never saved, so it cannot beat every cloud
// copy for ever. The cars owned are those of both copies: the newer copy's
// list, then the other's cars it lacks, so a purchase on either side is never
// lost.
class CloudSaveMerge {
public:
    enum class Outcome {
        ReadFailed,  // the read did not succeed: local data untouched
        UploadLocal, // no cloud copy yet: the local document goes up as it is
        KeepLocal,   // the local copy is as new or newer and owns every car: it goes up as it is
        TakeCloud,   // the cloud copy is newer and owns every car: it fills the save data and replaces
                     // the local file unchanged
        RepairCloud, // the cloud copy is damaged: the local copy goes up over it
        Merge,       // one copy owns cars the other lacks: both become the merged document
    };

    struct Decision {
        Outcome outcome = Outcome::ReadFailed;
        std::string statusText; // the read's status as PlayService::ToString gives it
        std::string upload;     // what to upload, when Uploads()
        std::string localText;  // TakeCloud, Merge: what fills the save data and replaces the local file

        // What the cloud-loaded callback is told: whether the read succeeded.
        bool CloudLoaded() const { return outcome != Outcome::ReadFailed; }
        bool Uploads() const { return CloudLoaded() && outcome != Outcome::TakeCloud; }
        bool ReplacesLocal() const { return outcome == Outcome::TakeCloud || outcome == Outcome::Merge; }
    };

    static constexpr int kFutureSeconds = 24 * 60 * 60; // how far ahead of the clock a save time may be

    // `localJson` is the save document in memory and `localTimeSaved` its
    // time (empty counts as never saved); `status` and `cloudText` are the
    // answer of the cloud read; `now` is the local clock.
    static Decision Decide(const std::string &localJson, const std::string &localTimeSaved, int status,
                           const std::string &cloudText, const Engine::LocalClock::DateTime &now);
    static const char *ToString(Outcome outcome);
};

} // namespace Quorv::Zindar::Managers
