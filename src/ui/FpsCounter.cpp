#include "ui/FpsCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <charconv>
#include <cmath>
#include <string_view>

namespace Quorv::Zindar::UI {

namespace {
// A frame time of zero would be an endless rate; a reading this high already says "no limit".
constexpr std::int32_t kRateCap = 100000;
constexpr float kRateTolerance = 0.001f; // frames per second
} // namespace

glm::vec4 FpsCounter::ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return glm::vec4(1.0f);
    if (!(time > keys.front().time)) return keys.front().color; // NaN takes the first key too
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Key &a = keys[i - 1];
        const Key &b = keys[i];
        const float span = b.time - a.time;
        return span > 0.0f ? glm::mix(a.color, b.color, (time - a.time) / span) : b.color;
    }
    return keys.back().color;
}

void FpsCounter::Awake() {
    frameRate.reserve(kReadings + 1); // the 61st is pushed before the first goes
    for (std::size_t i = 0; i < frameGraph.size() && i < kReadings; ++i) SetBar(i, 0.0f, colorGradient.Evaluate(0.0f));
}

void FpsCounter::Update() {
    if (_frameCount < _updateInterval) {
        ++_frameCount;
        const float seconds = Engine::Time::UnscaledDeltaTime();
        // frame times are single precision: a steady 1/60 s reads 59.99999, which is 60
        const float rate = seconds > 0.0f ? 1.0f / seconds + kRateTolerance : static_cast<float>(kRateCap);
        _accumulatedFrames += rate < static_cast<float>(kRateCap) ? static_cast<std::int32_t>(rate) : kRateCap;
        return;
    }
    // the frame after the last sample reads and adds no sample of its own
    _reading = _accumulatedFrames / _updateInterval;
    Show(_text, _reading);
    if (detailedLog) {
        if (detailedLogDisplay && !detailedLogDisplay->ActiveSelf()) detailedLogDisplay->SetActive(true);
        DetailedLog();
    } else if (detailedLogDisplay && detailedLogDisplay->ActiveSelf()) {
        detailedLogDisplay->SetActive(false);
    }
    _frameCount = 0;
    _accumulatedFrames = 0;
}

void FpsCounter::DetailedLog() {
    frameRate.push_back(_reading);
    if (frameRate.size() > kReadings) frameRate.erase(frameRate.begin());
    if (frameRate.size() > 3) average = GetAverage(frameRate);
    if (_reading < lowest) lowest = _reading;
    if (_reading > highest) highest = _reading;

    const float frameSeconds = Engine::Time::UnscaledDeltaTime(); // so a peak also sinks while paused
    for (std::size_t i = 0; i < frameRate.size(); ++i) {
        const float q = highest > 0 ? static_cast<float>(frameRate[i]) / static_cast<float>(highest) : 0.0f;
        SetBar(i, glm::clamp(q * kBarHeight, 0.0f, kBarHeight), colorGradient.Evaluate(q));
        // a peak sinks by one per low bar and reading once it has stood out for the timeout
        if (q < 0.8f && highest > 60) {
            if (maxFrameTimeout <= 0.0f)
                --highest;
            else
                maxFrameTimeout -= frameSeconds;
        } else {
            maxFrameTimeout = 1.0f;
        }
    }
    for (std::size_t i = frameRate.size(); i < kReadings; ++i) SetBar(i, 0.0f, colorGradient.Evaluate(0.0f));

    Show(_average, static_cast<std::int32_t>(std::lround(average)));
    Show(_max, highest);
    Show(_min, lowest);
}

float FpsCounter::GetAverage(const std::vector<std::int32_t> &values) {
    if (values.empty()) return 0.0f;
    double sum = 0.0;
    for (std::int32_t value : values) sum += value;
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

void FpsCounter::Show(Engine::Text *text, std::int32_t value) const {
    if (!text) return;
    char digits[16];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    text->SetText(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

void FpsCounter::SetFrameGraph(std::vector<Engine::Image *> bars) {
    frameGraph = std::move(bars);
    _barRects.assign(frameGraph.size(), nullptr);
    for (std::size_t i = 0; i < frameGraph.size(); ++i)
        if (frameGraph[i]) _barRects[i] = frameGraph[i]->GetGameObject()->GetComponent<Engine::RectTransform>();
}

void FpsCounter::SetBar(std::size_t index, float height, glm::vec4 color) const {
    if (index >= frameGraph.size() || index >= _barRects.size() || !frameGraph[index]) return;
    frameGraph[index]->SetColor(color);
    if (_barRects[index]) _barRects[index]->SetSizeDelta({kBarWidth, height});
}

} // namespace Quorv::Zindar::UI
