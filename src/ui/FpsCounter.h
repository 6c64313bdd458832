#pragma once

#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Quorv::Zindar::UI {

// A diagnostic overlay: the frames per second, read every `_updateInterval`
// frames from the unscaled frame time (so it keeps counting while paused),
// and in the detailed view a bar graph of the last 60 readings with their
// average, highest and lowest.
class FpsCounter : public Engine::Behaviour {
public:
    static constexpr std::size_t kReadings = 60; // readings kept, bars addressed
    static constexpr float kBarWidth = 3.0f;
    static constexpr float kBarHeight = 90.0f; // a bar at the highest reading

    // Colour keys by relative bar height, 0 … 1, in rising order.
    struct ColorGradient {
        struct Key {
            float time;
            glm::vec4 color;
        };
        std::vector<Key> keys;
        glm::vec4 Evaluate(float time) const; // clamped to the ends; white without keys
    };

    void Awake() override;
    void Update() override;

    void ToggleDetailedFPS() { detailedLog = !detailedLog; } // bound to a button
    // Adds the reading of the frame step to the detailed view.
    void DetailedLog();
    static float GetAverage(const std::vector<std::int32_t> &values); // 0 for none

    // authored
    void SetText(Engine::Text *text) { _text = text; }
    void SetUpdateInterval(std::int32_t frames) { _updateInterval = frames > 0 ? frames : 1; }
    void SetDetailedTexts(Engine::Text *average, Engine::Text *max, Engine::Text *min) {
        _average = average;
        _max = max;
        _min = min;
    }
    void SetFrameGraph(std::vector<Engine::Image *> bars); // their rectangles are looked up here, once

    std::vector<std::int32_t> frameRate; // readings, oldest first, at most kReadings
    float average = 0.0f;
    std::int32_t lowest = 10000;
    std::int32_t highest = 0; // decays back towards 60 once a peak has stood out
    Engine::GameObject *detailedLogDisplay = nullptr;
    ColorGradient colorGradient;
    std::vector<Engine::Image *> frameGraph; // the bars; the first kReadings are used
    float maxFrameTimeout = 3.0f;            // seconds before highest may decay
    bool detailedLog = false;

private:
    void Show(Engine::Text *text, std::int32_t value) const;
    void SetBar(std::size_t index, float height, glm::vec4 color) const;

    Engine::Text *_text = nullptr;
    std::int32_t _updateInterval = 10; // frames per reading
    Engine::Text *_average = nullptr;
    Engine::Text *_max = nullptr;
    Engine::Text *_min = nullptr;
    std::int32_t _frameCount = 0;
    std::int32_t _accumulatedFrames = 0;            // sum of per-frame rates in the current reading
    std::int32_t _reading = 0;                      // the reading of this frame step
    std::vector<Engine::RectTransform *> _barRects; // of frameGraph, index for index
};

} // namespace Quorv::Zindar::UI
