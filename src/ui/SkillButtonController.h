#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

class SkillButton;

// What a skill button shows of its skill: the icon, the durability ring and
// the cooldown left. Sits on the same object as its SkillButton.
class SkillButtonController : public Engine::Behaviour {
public:
    struct Authored {
        Engine::Text *cooldownText = nullptr;
        Engine::Image *skillIcon = nullptr;
        Engine::Image *durabilityImage = nullptr; // filled radially
        glm::vec4 disabledSkillIconColor{1.0f};   // while cooling down
    };
    // Before the controller wakes.
    void SetAuthored(const Authored &authored);

    void Awake() override;

    // The empty pickup-skill slot: no icon, "Skill", not interactable.
    void Disable();
    void SetCooldownText(float seconds);
    void SetDurabilityFill(float fill); // 0 … 1
    void SetSkillIcon(const Engine::Sprite *icon);
    void StartCooldown();
    void EndCooldown();
    void ResetButton();

    SkillButton *Button() const { return _button; }

    // Seconds rounded to hundredths, a midpoint to the even digit, in the
    // shortest form ("1.25", "0.5", "3"). Written into `buffer`.
    static std::string_view FormatSeconds(float seconds, std::array<char, 32> &buffer);

private:
    Engine::Text *_cooldownText = nullptr;
    Engine::Image *_skillIcon = nullptr;
    Engine::Image *_durabilityImage = nullptr;
    glm::vec4 _disabledSkillIconColor{1.0f};
    SkillButton *_button = nullptr;
    glm::vec4 _originalSkillIconColor{1.0f};
    std::array<char, 32> _textBuffer{}; // reused: the label changes every frame of a cooldown
};

} // namespace Quorv::Zindar::UI
