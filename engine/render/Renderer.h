#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RenderTexture;
class World;
struct UiMesh;

// Switches a quality preset sets.
struct RenderSettings {
    bool shadows = true;
    int shadowMapSize = 1024;     // texels per side; read when the renderer starts
    float shadowDistance = 60.0f; // metres in front of the camera that cast and receive
    bool postProcessing = true;   // off: no tone mapping, bloom or vignette at all
    bool bloom = true;
    bool vignette = true;
    float exposure = 1.0f;
    float bloomThreshold = 1.0f; // linear brightness where glow starts
    float bloomIntensity = 0.6f;
    float vignetteStrength = 0.35f; // 0 … 1, darkening at the corners
    int maxPointLights = 8;         // the strongest this many flashes light a frame, 0 … kMaxPointLights
    int particleBudget = 1 << 20;   // particles drawn per frame over every system, the newest first
};

// The light of the scene: one sun, an ambient gradient from the sky down to
// the ground, fog, and the sky behind everything. Colours are linear.
struct Lighting {
    glm::vec3 sunDirection{-0.4f, -1.0f, 0.3f}; // where the light travels; normalised when used
    glm::vec3 sunColor{1.0f, 0.96f, 0.88f};
    float sunIntensity = 2.2f;
    glm::vec3 skyColor{0.45f, 0.55f, 0.7f};    // ambient from above; the fog colour without the gradient
    glm::vec3 groundColor{0.22f, 0.2f, 0.18f}; // ambient from below, and the sky below the horizon
    float ambientIntensity = 0.6f;
    float fogDensity = 0.004f; // per metre; 0 turns fog off
    // Screen cameras that clear with their colour draw a sky instead: the
    // horizon colour at eye level to the zenith colour straight up, fading to
    // the ground colour below. Fog then fades into the horizon colour, so far
    // surfaces melt into the sky. Cameras into a render texture keep their
    // flat clear colour.
    bool skyGradient = true;
    glm::vec3 horizonColor{0.62f, 0.68f, 0.74f};
    glm::vec3 zenithColor{0.16f, 0.3f, 0.62f};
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
    static constexpr int kMaxDebugLines = 16384;
    static constexpr int kMaxDebugTextCharacters = 4096;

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

    // Debug drawing for an overlay, on screen cameras only. Lines are unlit
    // and depth-tested; text is in window pixels from the top-left (x right,
    // y down, '\n' starts a line), scale pixels per font pixel, drawn over
    // everything. Both stay until ClearDebugLines (which clears the text
    // too). Past the fixed capacities more is dropped silently, so adding
    // never allocates. Renderers without a device ignore them.
    virtual void AddDebugLine(glm::vec3, glm::vec3, glm::vec4) {}
    virtual void AddDebugText(int, int, std::string_view, glm::vec4, int = 2) {}
    virtual void ClearDebugLines() {}

    // The interface drawn over each frame, in window pixels, untouched by
    // post-processing. The game owns the mesh and keeps it alive while it is
    // set; null draws none. Renderers without a device ignore it.
    void SetUiMesh(const UiMesh *mesh) { _uiMesh = mesh; }
    const UiMesh *GetUiMesh() const { return _uiMesh; }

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
    const UiMesh *_uiMesh = nullptr;
    std::vector<std::uint8_t> _screenshotScratch;
};

} // namespace Engine
