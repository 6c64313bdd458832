/*
 * Drives the look of a skill slot, its icon, durability fill and cooldown label, and switches the
 * SkillButton beside it on and off. StartCooldown and EndCooldown form a pair: the first dims the
 * icon, blocks the button and shows the label, the second undoes all three. Label times are
 * rounded in decimal and formatted into a buffer the controller reuses. Awake must run first, as
 * it finds the button and records the icon's normal colour.
 */
#include "ui/SkillButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SkillButton.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Quorv::Zindar::UI {

namespace {

// The value the float stands for, as seven significant decimal digits:
// 0.135f is 0.1350000053… in binary, but reads and rounds as 0.135.
bool SevenDigits(float value, std::int64_t &mantissa, int &exponent) {
    char text[32];
    // The layout is fixed: one digit, the point, six digits, the letter e, then the signed
    // exponent from index 9. So 0.135 prints as 1.350000e-01 and yields mantissa 1350000 and
    // exponent -1.
    const int n = std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    if (n <= 0 || n >= static_cast<int>(sizeof text)) return false;
    // d.dddddde±x
    mantissa = text[0] - '0';
    for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (text[i] - '0');
    exponent = std::atoi(text + 9);
    return true;
}

// |value| in hundredths, the midpoint to the even neighbour.
std::int64_t Hundredths(float magnitude) {
    std::int64_t mantissa = 0;
    int exponent = 0;
    if (magnitude == 0.0f || !SevenDigits(magnitude, mantissa, exponent)) return 0;
    // magnitude × 100 = mantissa × 10^(exponent - 4)
    int shift = exponent - 4;
    if (shift >= 0) {
        // A mantissa below 10^7 times 10^10 stays below 10^17, well inside 64 bits.
        if (shift > 10) shift = 10; // beyond any cooldown; keeps the product in range
        for (int i = 0; i < shift; ++i) mantissa *= 10;
        return mantissa;
    }
    if (-shift > 7) return 0; // below half a hundredth
    std::int64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    const std::int64_t quotient = mantissa / divisor;
    const std::int64_t twice = 2 * (mantissa % divisor);
    // Doubling the remainder compares it with one half without fractions. For 0.135 the divisor is
    // 100000, the quotient 13 and the remainder 50000: a tie on an odd quotient, so 14. For 0.125
    // the quotient 12 is even and stays.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) return quotient + 1;
    return quotient;
}

} // namespace

std::string_view SkillButtonController::FormatSeconds(float seconds, std::array<char, 32> &buffer) {
    // Infinity and NaN print as words, not digits, and would break the digit parsing.
    if (!std::isfinite(seconds)) seconds = 0.0f;
    const std::int64_t hundredths = Hundredths(std::fabs(seconds));
    // The sign depends on the rounded value, so -0.001 reads 0 and not -0.
    const char *sign = seconds < 0.0f && hundredths != 0 ? "-" : "";
    const long long whole = static_cast<long long>(hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    int n = 0;
    // Trailing zeros are dropped: 300 hundredths read 3, 250 read 2.5, and 205 read 2.05, where
    // the padding keeps the inner zero.
    if (fraction == 0)
        n = std::snprintf(buffer.data(), buffer.size(), "%s%lld", sign, whole);
    else if (fraction % 10 == 0)
        n = std::snprintf(buffer.data(), buffer.size(), "%s%lld.%d", sign, whole, fraction / 10);
    else
        n = std::snprintf(buffer.data(), buffer.size(), "%s%lld.%02d", sign, whole, fraction);
    if (n < 0) n = 0;
    // snprintf returns the length it wanted, so the view is cut to what the buffer holds before
    // the terminator. The view points into the caller's buffer and lasts only until that is
    // reused.
    if (n >= static_cast<int>(buffer.size())) n = static_cast<int>(buffer.size()) - 1;
    return {buffer.data(), static_cast<std::size_t>(n)};
}

void SkillButtonController::SetAuthored(const Authored &authored) {
    _cooldownText = authored.cooldownText;
    _skillIcon = authored.skillIcon;
    _durabilityImage = authored.durabilityImage;
    _disabledSkillIconColor = authored.disabledSkillIconColor;
}

void SkillButtonController::Awake() {
    _button = GetComponent<SkillButton>();
    if (!_button)
        Engine::Log::Warn("skill button controller '{}' has no SkillButton on its object; add one beside it",
                          GetGameObject()->Name());
    if (_skillIcon) _originalSkillIconColor = _skillIcon->Color();
}

void SkillButtonController::Disable() {
    // SetSkillIcon makes the icon's object active again; within this class only EndCooldown makes
    // the button interactable again.
    if (_skillIcon) _skillIcon->GetGameObject()->SetActive(false);
    if (_button) _button->SetInteractable(false);
    SetDurabilityFill(0.0f);
    if (!_cooldownText) return;
    _cooldownText->GetGameObject()->SetActive(true);
    _cooldownText->SetText("Skill");
}

void SkillButtonController::SetCooldownText(float seconds) {
    if (!_cooldownText) return;
    // an equal label changes nothing, and the buffer is the controller's
    _cooldownText->SetText(FormatSeconds(seconds, _textBuffer));
}

void SkillButtonController::SetDurabilityFill(float fill) {
    if (_durabilityImage) _durabilityImage->SetFillAmount(fill);
}

void SkillButtonController::SetSkillIcon(const Engine::Sprite *icon) {
    if (!_skillIcon) return;
    _skillIcon->GetGameObject()->SetActive(true);
    _skillIcon->SetSprite(icon);
}

void SkillButtonController::StartCooldown() {
    if (_skillIcon) _skillIcon->SetColor(_disabledSkillIconColor);
    if (_button) _button->SetInteractable(false);
    if (_cooldownText) _cooldownText->GetGameObject()->SetActive(true);
}

void SkillButtonController::EndCooldown() {
    if (_skillIcon) _skillIcon->SetColor(_originalSkillIconColor);
    if (_button) {
        // A press held when the cooldown began may have ended unnoticed. Without this reset its
        // old state and hold time would raise hold events as soon as the button is on again.
        _button->ResetButton();
        _button->SetInteractable(true);
    }
    if (_cooldownText) _cooldownText->GetGameObject()->SetActive(false);
}

void SkillButtonController::ResetButton() {
    if (_button) _button->ResetButton();
}

} // namespace Quorv::Zindar::UI
