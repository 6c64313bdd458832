#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class RenderTexture;
class World;

// Switches a quality preset sets.
struct RenderSettings {
    bool shadows = true;
    int shadowMapSize = 2048;     // texels per side; read when the renderer starts
    float shadowDistance = 60.0f; // metres in front of the camera that cast and receive
    bool postProcessing = true;   // off: no tone mapping, bloom or vignette at all
    bool bloom = true;
    bool vignette = true;
    float exposure = 1.0f;
    float bloomThreshold = 1.0f; // linear brightness where glow starts
    float bloomIntensity = 0.6f;
    float vignetteStrength = 0.35f; // 0 … 1, darkening at the corners
};

// The light of the scene: one sun, an ambient gradient from the sky down to
// the ground, and fog that fades distant surfaces into the sky colour.
struct Lighting {
    glm::vec3 sunDirection{-0.4f, -1.0f, 0.3f}; // where the light travels; normalised when used
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};
    float sunIntensity = 2.2f;
    glm::vec3 skyColor{0.45f, 0.55f, 0.7f};    // ambient from above, and the fog colour
    glm::vec3 groundColor{0.22f, 0.2f, 0.18f}; // ambient from below
    float ambientIntensity = 0.6f;
    float fogDensity = 0.004f; // per metre; 0 turns fog off
};

// A short-lived light: explosions, muzzle flashes.
struct PointLight {
    glm::vec3 position{0.0f};
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f; // metres where it fades to nothing
};

// Draws the enabled cameras of a world in depth order. Rendering only reads
// the scene. A frame: CapturePhysicsState after each fixed step (only for
// interpolated renderers), then Render with the fraction of a fixed step the
// clock is past the last one (accumulator / fixedDeltaTime).
class Renderer {
public:
    static constexpr int kMaxPointLights = 8;

    virtual ~Renderer() = default;

    // Size of the default framebuffer in pixels (the window's drawable size).
    virtual void SetViewportSize(int width, int height) = 0;
    virtual void Render(const World &world, float interpolationAlpha = 1.0f) = 0;
    // RGBA8, rows bottom first, of the default framebuffer or of a render
    // texture; false (pixels cleared) when there is nothing to read.
    virtual bool ReadPixels(std::vector<std::uint8_t> &rgba, int &width, int &height,
                            const RenderTexture *source = nullptr) = 0;
    // A PNG of what ReadPixels answers, top row first as viewers expect.
    bool SaveScreenshot(const std::string &path, const RenderTexture *source = nullptr);

    // Records the pose of every interpolated renderer of the world.
    void CapturePhysicsState(const World &world);

    RenderSettings &Settings() { return _settings; }
    Lighting &GetLighting() { return _lighting; }

    // Point lights live for the frame they are added in: the caller clears
    // and adds each frame. Past kMaxPointLights the weakest is dropped.
    void ClearPointLights() { _pointLightCount = 0; }
    void AddPointLight(const PointLight &light);
    int PointLightCount() const { return _pointLightCount; }
    const PointLight &GetPointLight(int i) const { return _pointLights[static_cast<std::size_t>(i)]; }

    // Of the last Render: draws issued (all passes) and renderers culled.
    int DrawCalls() const { return _drawCalls; }
    int CulledCount() const { return _culled; }

protected:
    RenderSettings _settings;
    Lighting _lighting;
    std::array<PointLight, kMaxPointLights> _pointLights{};
    int _pointLightCount = 0;
    int _drawCalls = 0;
    int _culled = 0;
    std::vector<std::uint8_t> _screenshotScratch;
};

} // namespace Engine
