#include "services/CloudSaveLink.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/LocalClock.h"
#include "engine/services/SavedGameStatus.h"
#include "services/CloudSaveMerge.h"
#include "services/PlayService.h"

#include <functional>
#include <memory>

namespace Quorv::Zindar::Managers {

namespace {

// the newest cloud read of a world; its answers come in that world's frames
struct Reads {
    std::uint64_t generation = 0;
};

} // namespace

void CloudSaveLink::Install(DataManager &data, BusyRing busyRing) {
    _busyRing = busyRing;
    data.SetCloudWriter([](const std::string &json) { return WriteToCloud(json); });
    data.SetCloudReader([] { ReadFromCloud(); });
}

bool CloudSaveLink::WriteToCloud(const std::string &json) {
    if (!PlayService::IsAuthenticated()) return false; // signed out: the local file is the only copy
    // one ring per upload, taken down once: when the commit is first asked
    // for, or when the upload gives up before that
    auto busy = std::make_shared<Engine::GameObject *>(ShowBusy());
    auto hide = [busy] {
        if (!*busy || !DataManager::Instance()) return;
        HideBusy(*busy);
        *busy = nullptr;
    };
    PlayService::UploadCloudSave(json, hide, [hide](int status) {
        // PlayService has logged a failure; the local file stays the reference
        hide();
        DataManager *data = DataManager::Instance();
        if (data && status == static_cast<int>(Engine::SavedGameStatus::Success)) data->ClearSaveCache();
    });
    return true;
}

void CloudSaveLink::ReadFromCloud() {
    if (!PlayService::IsAuthenticated()) return;
    Engine::GameObject *busy = ShowBusy();
    const std::uint64_t generation = ++Engine::World::Local<Reads>().generation;
    PlayService::LoadCloudSave([busy, generation](int status, const std::string &text) mutable {
        DataManager *data = DataManager::Instance();
        if (!data) return;
        HideBusy(busy);
        if (generation != Engine::World::Local<Reads>().generation) return; // a newer read answers for both
        Merge(*data, status, text);
    });
}

void CloudSaveLink::Merge(DataManager &data, int status, const std::string &cloudText) {
    const CloudSaveMerge::Decision decision = CloudSaveMerge::Decide(
        data.GetSaveDataAsJson(), data.UserData().timeSaved, status, cloudText, Engine::LocalClock::Now());
    switch (decision.outcome) {
    case CloudSaveMerge::Outcome::ReadFailed:
        Engine::Log::Warn("The cloud save could not be read ({}); the game goes on with the local save.",
                          decision.statusText);
        break;
    case CloudSaveMerge::Outcome::TakeCloud:
        // a copy the game cannot take in is replaced by the local one
        if (!data.ApplyCloudDocument(decision.localText)) WriteToCloud(data.GetSaveDataAsJson());
        break;
    case CloudSaveMerge::Outcome::Merge:
        // both copies become the merged document
        if (data.ApplyCloudDocument(decision.localText))
            WriteToCloud(decision.upload);
        else
            WriteToCloud(data.GetSaveDataAsJson());
        break;
    case CloudSaveMerge::Outcome::UploadLocal:
    case CloudSaveMerge::Outcome::KeepLocal:
    case CloudSaveMerge::Outcome::RepairCloud:
        WriteToCloud(decision.upload);
        break;
    }
    // the callback may set a new one while it runs
    const std::function<void(bool)> loaded = data.onCloudLoaded;
    if (loaded) loaded(decision.CloudLoaded());
}

} // namespace Quorv::Zindar::Managers
