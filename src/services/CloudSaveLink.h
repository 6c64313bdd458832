#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}

namespace Quorv::Zindar::Managers {

class DataManager;

// The busy ring the cloud link puts up, handed in by whoever installs the
// link (the interface sits above the services): show answers the ring put
// up, or null for none; hide takes it down and clears the pointer. Left
// empty: no ring.
struct BusyRing {
    Engine::GameObject *(*show)() = nullptr;
    void (*hide)(Engine::GameObject *&ring) = nullptr;
};

// The cloud half of the save data. Installed on the data manager as its
// writer and reader hooks, it keeps the local save and the games service's
// saved game "savedata.sav" in step while the user is signed in:
//   writer  every local save is uploaded as the same text;
//   reader  the cloud copy is read and merged (CloudSaveMerge): a newer
//           whole cloud copy becomes the save data and the local file,
//           otherwise the local copy goes up (over a damaged cloud copy too);
//           when one copy owns cars the other lacks, both become the merged
//           document; the data manager's onCloudLoaded then hears whether the
//           read succeeded.
// While signed out both do nothing (and a read never answers). A busy ring is
// on screen while a read waits on the service, and while an upload waits to
// be committed: it goes as soon as the commit is asked for. Answers reach
// the data manager through DataManager::Instance(), so one that arrives after
// it is gone changes nothing.
class CloudSaveLink {
public:
    static void Install(DataManager &data, BusyRing busyRing);

    // False, and nothing sent, while signed out.
    static bool WriteToCloud(const std::string &json);
    // A newer read replaces an older one still waiting: the older one's answer
    // is dropped and only the newer one calls onCloudLoaded.
    static void ReadFromCloud();

private:
    static void Merge(DataManager &data, int status, const std::string &cloudText);

    static Engine::GameObject *ShowBusy() { return _busyRing.show ? _busyRing.show() : nullptr; }
    static void HideBusy(Engine::GameObject *&ring) {
        if (_busyRing.hide) _busyRing.hide(ring);
    }

    // the same two calls in every world
    static inline BusyRing _busyRing;
};

} // namespace Quorv::Zindar::Managers
