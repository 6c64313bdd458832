#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
class GameObject;
class OnlineServices;
class Prefab;
class World;
} // namespace Engine
namespace Quorv::Zindar::Managers {
class AudioManager;
class DataManager;
class GameManager;
class GraphicsManager;
class PoolManager;
} // namespace Quorv::Zindar::Managers
namespace Quorv::Zindar::Pooling {
class PoolObject;
}
namespace Quorv::Zindar::Tuning {
class BotData;
class CarLibrary;
class GameModeData;
} // namespace Quorv::Zindar::Tuning

namespace Zindar::Content {

class InterfaceWiring;
class Sounds;
class TemplateAssembly;

// Makes the single managers and wires the match flow's seams to them: the
// pools over every template, the interface manager, sound, graphics, the
// player's data and the online services, then the game manager.
class ManagerWiring {
public:
    // What the managers are handed; it must outlive them.
    struct Parts {
        TemplateAssembly &templates;
        InterfaceWiring &interface;
        const Sounds &sounds;
        Quorv::Zindar::Tuning::GameModeData &gameMode; // the offered cars' chances are settled here
        const Quorv::Zindar::Tuning::BotData &botData;
        Quorv::Zindar::Tuning::CarLibrary &carLibrary; // filled here from the pool's cars
        std::string cloudFolder;                       // empty: beside the data folder
        std::string dataFolder;
        bool privateDataFolder = false; // its cloud goes with it
        std::string standInNickname;    // while none is saved, never written
    };

    ManagerWiring(Engine::World &world, Parts parts);
    ~ManagerWiring();
    ManagerWiring(const ManagerWiring &) = delete;
    ManagerWiring &operator=(const ManagerWiring &) = delete;

    // The audio mixer, before the sound objects' template that plays into it.
    void MakeMixer();
    const Engine::AudioMixerGroup *EffectsGroup() const;
    // Every manager, once every template is made; `sfxTemplate` is the sound objects'.
    void MakeManagers(const Engine::Prefab *sfxTemplate);

    Quorv::Zindar::Managers::GameManager *Manager() const { return _manager; }
    Quorv::Zindar::Managers::PoolManager *Pools() const { return _pools; }
    Quorv::Zindar::Managers::DataManager *Data() const { return _data; }
    Engine::OnlineServices &Services() const { return *_services; }

private:
    void MakeCarLibrary(const std::vector<Quorv::Zindar::Pooling::PoolObject *> &items);
    void MakeAudioManager(const Engine::Prefab *sfxTemplate);
    void MakeDataAndServices();
    void MakeGameManager(const std::vector<Quorv::Zindar::Pooling::PoolObject *> &items, const std::string &botNames);
    void WireSeams();

    Engine::World &_world;
    Parts _parts;
    std::unique_ptr<Engine::AudioMixer> _mixer;
    Engine::GameObject *_audioObject = nullptr; // the ears' home without a camera
    Quorv::Zindar::Managers::GameManager *_manager = nullptr;
    Quorv::Zindar::Managers::PoolManager *_pools = nullptr;
    Quorv::Zindar::Managers::AudioManager *_audio = nullptr;
    Quorv::Zindar::Managers::DataManager *_data = nullptr;
    Quorv::Zindar::Managers::GraphicsManager *_graphics = nullptr;
    std::unique_ptr<Engine::OnlineServices> _services;
};

} // namespace Zindar::Content
