#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

// The renderer of headless runs and tests: needs no device, draws nothing,
// allocates nothing.
class NullRenderer final : public Renderer {
public:
    void SetViewportSize(int, int) override {}
    void Render(const World &, float) override {
        _drawCalls = 0;
        _culled = 0;
    }
    bool ReadPixels(std::vector<std::uint8_t> &rgba, int &width, int &height, const RenderTexture *) override {
        rgba.clear();
        width = 0;
        height = 0;
        return false;
    }
};

} // namespace Engine
