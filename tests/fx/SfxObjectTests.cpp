/*
 * Plays long positional sounds in a headless match and unloads the level while they still sound.
 * The number of objects taken from the effect pool shows whether each went back at the unload, and
 * whether it went back only once.
 */
#include "engine/core/Prefab.h"
#include "fx/AudioManager.h"
#include "fx/SfxObject.h"
#include "match/GameManager.h"
#include "match/LevelController.h"
#include "pooling/PoolManager.h"
#include "support/ArenaTestContext.h"

#include <gtest/gtest.h>

using namespace Zindar::Testing;
using namespace Quorv::Zindar;

namespace {

// A match of the real game, headless; what a level being left takes back.
struct SfxLevelUnloadTest : ::testing::Test {
    // Looks the pool up by the object's id, so the prefab's own component is enough to find it and
    // no spawned copy is needed.
    const Pooling::Pool &PoolOf(const Pooling::PoolObject &object) const {
        return *Managers::PoolManager::Instance()->GetPool(object.Id());
    }
    void Unload() { arena.Manager().CurrentLevelController()->ExecuteOnUnload(); }

    ArenaTestContext arena;
};

} // namespace

TEST_F(SfxLevelUnloadTest, APositionalEffectStillSoundingGoesBackToItsPoolWhenTheLevelUnloads) {
    const Engine::AudioClip *longClip = arena.game->GetSounds().countdown; // eight seconds
    const auto *sfx = arena.game->PrefabNamed("SfxObject")->Asset(arena.world)->GetComponent<Audio::SfxObject>();
    const Pooling::Pool &pool = PoolOf(*sfx);
    const std::size_t before = pool.Taken();
    Managers::AudioManager::Instance()->PlayEffect(longClip, glm::vec3(3.0f, 0.0f, 4.0f));
    Managers::AudioManager::Instance()->PlayEffect(longClip, glm::vec3(-3.0f, 0.0f, 4.0f));
    arena.Frames(30);
    ASSERT_EQ(pool.Taken(), before + 2) << "both still sounding";
    Unload();
    EXPECT_EQ(pool.Taken(), before) << "back at the unload, not when the clip would end";
    // Nine seconds pass the end of the eight-second clips, when a leftover timer would return the
    // objects again.
    arena.Simulate(9.0f);
    EXPECT_EQ(pool.Taken(), before) << "and not despawned a second time later";
}
