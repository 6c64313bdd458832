/*
 * Builds the mixer's group tree and the recipe for a pooled positional sound object. The two meet
 * in the effects group: a group from the mixer is passed to the prefab, and each object the recipe
 * makes sends its source there.
 */
#include "content/AudioTemplates.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "fx/AudioManager.h"
#include "fx/AudioPlayer.h"
#include "fx/SfxObject.h"

namespace Zindar::Content {

using namespace Quorv::Zindar;

std::unique_ptr<Engine::AudioMixer> AudioTemplates::MakeMixer() {
    auto mixer = std::make_unique<Engine::AudioMixer>();
    // Master is added first because the other two groups take it as their parent.
    const Engine::AudioMixerGroup *master = mixer->AddGroup(MasterGroup, Managers::AudioManager::MasterParameterName);
    mixer->AddGroup(EffectsGroup, Managers::AudioManager::EffectsParameterName, master);
    mixer->AddGroup(MusicGroup, Managers::AudioManager::MusicParameterName, master);
    return mixer;
}

std::unique_ptr<Engine::Prefab> AudioTemplates::MakeSfxObjectPrefab(const std::string &name, int poolId,
                                                                    const Engine::AudioMixerGroup *effects) {
    // The recipe can run after this function returns, so the name and id are captured by value.
    // The group is captured as a bare pointer and must outlive the prefab.
    return std::make_unique<Engine::Prefab>(name,
                                            [name, poolId, effects](Engine::World &world, Engine::Transform *parent) {
                                                Engine::GameObject *root = world.CreateGameObject(name, parent);
                                                auto *source = root->AddComponent<Engine::AudioSource>();
                                                source->SetSpatial(true);
                                                source->SetDistances(EffectNearDistance, EffectFarDistance);
                                                source->SetOutputGroup(effects);
                                                root->AddComponent<Audio::AudioPlayer>();
                                                // The id ties the object to its pool.
                                                root->AddComponent<Audio::SfxObject>()->SetId(poolId);
                                                return root;
                                            });
}

} // namespace Zindar::Content
