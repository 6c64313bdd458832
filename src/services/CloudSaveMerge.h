#pragma once

#include <string>

namespace Quorv::Zindar::Managers {

// What to do with the cloud copy of the save document once it has been read,
// against the local document: the newer copy by "TimeSaved" wins, ties go to
// the local copy, and a missing or unreadable time counts as never saved.
// It decides only; the caller applies the decision to its data and files.
class CloudSaveMerge {
public:
    enum class Outcome {
        ReadFailed,  // the read did not succeed: local data untouched
        UploadLocal, // no cloud copy yet: the local document goes up as it is
        KeepLocal,   // the local copy is as new or newer: it goes up as it is
        TakeCloud,   // the cloud copy is newer: it fills the save data and replaces the local file unchanged
        RepairCloud, // the cloud copy is no JSON object: the local copy goes up over it
    };

    struct Decision {
        Outcome outcome = Outcome::ReadFailed;
        std::string statusText; // the read's status as PlayService::ToString gives it
        std::string upload;     // what to upload, unless TakeCloud or ReadFailed
        std::string cloudText;  // TakeCloud: the cloud text as read

        // What the cloud-loaded callback is told: whether the read succeeded.
        bool CloudLoaded() const { return outcome != Outcome::ReadFailed; }
        bool Uploads() const { return CloudLoaded() && outcome != Outcome::TakeCloud; }
    };

    // `localTimeSaved` is the in-memory time of the last save (empty counts as
    // never saved); `status` and `cloudText` are the answer of the cloud read.
    static Decision Decide(const std::string &localJson, const std::string &localTimeSaved, int status,
                           const std::string &cloudText);
    static const char *ToString(Outcome outcome);
};

} // namespace Quorv::Zindar::Managers
