#include "services/CloudSaveLink.h"

#include "data/DataManager.h"
#include "services/CloudSaveMerge.h"
#include "services/PlayService.h"
#include "ui/BusyIndicator.h"

#include "engine/core/Log.h"
#include "engine/files/LocalClock.h"
#include "engine/services/SavedGameStatus.h"

#include <functional>

namespace Quorv::Zindar::Managers {

void CloudSaveLink::Install(DataManager &data) {
    data.SetCloudWriter([](const std::string &json) { WriteToCloud(json); });
    data.SetCloudReader([] { ReadFromCloud(); });
}

void CloudSaveLink::WriteToCloud(const std::string &json) {
    if (!PlayService::IsAuthenticated()) return; // signed out: the local file is the only copy
    Engine::GameObject *busy = UI::BusyIndicator::Show();
    PlayService::UploadCloudSave(json, [busy](int status) mutable {
        // PlayService has logged a failure; the local file stays the reference
        DataManager *data = DataManager::Instance();
        if (!data) return;
        UI::BusyIndicator::Hide(busy);
        if (status == static_cast<int>(Engine::SavedGameStatus::Success)) data->ClearSaveCache();
    });
}

void CloudSaveLink::ReadFromCloud() {
    if (!PlayService::IsAuthenticated()) return;
    Engine::GameObject *busy = UI::BusyIndicator::Show();
    const std::uint64_t generation = ++_readGeneration;
    PlayService::LoadCloudSave([busy, generation](int status, const std::string &text) mutable {
        DataManager *data = DataManager::Instance();
        if (!data) return;
        UI::BusyIndicator::Hide(busy);
        if (generation != _readGeneration) return; // a newer read answers for both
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
    case CloudSaveMerge::Outcome::RepairCloud: WriteToCloud(decision.upload); break;
    }
    // the callback may set a new one while it runs
    const std::function<void(bool)> loaded = data.onCloudLoaded;
    if (loaded) loaded(decision.CloudLoaded());
}

} // namespace Quorv::Zindar::Managers
