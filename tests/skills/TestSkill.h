#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "skills/PickupableSkill.h"
#include "skills/SkillData.h"

#include <memory>

namespace SkillTests {

// A pickup skill that does nothing but count its uses and start its
// cooldown, with the protected writes opened for the tests. It rides in no
// pickup, so a drop only goes through the skill steps.
class TestSkill final : public Quorv::Zindar::Skills::PickupableSkill {
public:
    void Use() override {
        if (Cooldown() > 0.0f) return;
        ++uses;
        ResetCooldown();
    }
    void WriteCooldown(float cooldown) { SetCooldown(cooldown); }
    void WriteDurability(float durability) { SetDurability(durability); }
    Quorv::Zindar::Game::Pawn *CurrentOwner() const { return Owner(); }

    int uses = 0;
};

// The template of test skills for a pool of template identifier 0, with the
// record cooldown of the test's choice.
inline std::unique_ptr<Engine::Prefab> MakeTestSkillPrefab(float recordCooldown) {
    auto data = std::make_shared<const Quorv::Zindar::Tuning::SkillData>(recordCooldown, nullptr, "Test", nullptr);
    return std::make_unique<Engine::Prefab>("TestSkill", [data](Engine::World &world, Engine::Transform *parent) {
        Engine::GameObject *root = world.CreateGameObject("TestSkill", parent);
        auto *skill = root->AddComponent<TestSkill>();
        skill->SetId(0);
        skill->SetData(data);
        return root;
    });
}

} // namespace SkillTests
