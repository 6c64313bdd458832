/*
 * Copies the mode's clock from the GameManager into the label, polling each frame but remembering
 * the last minute and second written.
 */
#include "ui/HudTimer.h"

#include "engine/ui/Text.h"
#include "kit/Duration.h"
#include "match/GameManager.h"

#include <cmath>

namespace Quorv::Zindar::UI {

void Timer::Update() {
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    if (!manager || !_timerText) return;
    const GamedevKit::TimeAndDuration::Duration clock = manager->CurrentModeDuration();
    const std::int32_t minute = clock.Minute();
    // Seconds 12.1 and 12.9 both floor to 12, so the second one leaves the label alone.
    const auto second = static_cast<std::int32_t>(std::floor(clock.Second()));
    if (minute == _lastMinute && second == _lastSecond) return;
    _timerText->SetText(clock.ToString());
    _lastMinute = minute;
    _lastSecond = second;
}

} // namespace Quorv::Zindar::UI
