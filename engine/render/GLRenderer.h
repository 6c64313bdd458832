#pragma once

#include "engine/graphics/GpuHandle.h"
#include "engine/render/GlDebugDraw.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTrailBatch.h"
#include "engine/render/GlUiPass.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Material;
class MeshRenderer;
class ParticleRenderer;
class Texture;
class TrailRenderer;

// The OpenGL 3.3 core renderer. Per camera: a shadow map from the sun, the
// opaque meshes culled by frustum and layer and drawn sorted by material, the
// sky where they left the screen uncovered, the trails, the transparent meshes
// (material alpha below 1) back to front, and the particles. Screen cameras share one HDR image that the
// post pass (bloom, tone mapping, vignette) finishes once all of them drew;
// debug lines, the interface and debug text go over the finished image. Cameras with a render
// texture draw straight into it, tone mapped, without bloom or vignette.
// Device objects are made on first use and kept; a frame allocates nothing
// once the scene has been seen.
class GLRenderer final : public Renderer, private GpuResourceOwner {
public:
    static constexpr std::size_t kExpectedDeviceObjects = 4096; // meshes and textures
    GLRenderer() = default;
    GLRenderer(const GLRenderer &) = delete;
    GLRenderer &operator=(const GLRenderer &) = delete;
    ~GLRenderer() override;

    // Needs the window's GL context current; destroy the renderer before
    // closing the window so the device objects are freed. False, with a log line, when
    // there is none or a shader does not build; the renderer then draws
    // nothing.
    bool Initialise();
    bool IsReady() const { return _ready; }

    void SetViewportSize(int width, int height) override;
    void Render(const World &world, float interpolationAlpha = 1.0f) override;
    bool ReadPixels(std::vector<std::uint8_t> &rgba, int &width, int &height,
                    const RenderTexture *source = nullptr) override;

    void AddDebugLine(glm::vec3 a, glm::vec3 b, glm::vec4 color) override { _debug.AddLine(a, b, color); }
    void AddDebugText(int x, int y, std::string_view text, glm::vec4 color, int scale = 2) override {
        _debug.AddText(x, y, text, color, scale);
    }
    void ClearDebugLines() override { _debug.Clear(); }
    int DebugLineCount() const { return _debug.LineCount(); }
    int DebugGlyphCount() const { return _debug.GlyphCount(); } // characters drawn, spaces not

    // The texture name of a render texture's colour, made if needed (0 when
    // not ready).
    std::uint32_t ColorTextureInternal(RenderTexture &texture);

private:
    struct DrawItem {
        const Mesh *mesh;
        const Material *material;
        glm::mat4 model;
        glm::mat3 normalMatrix;
        Bounds bounds;
        std::uint32_t layerBit;
        bool castShadows;
        bool receiveShadows;
        bool transparent; // material alpha below 1
    };
    struct SortEntry {
        std::uint64_t key;
        std::uint32_t item;
    };
    struct DepthEntry {
        float distance; // metres from the camera
        std::uint32_t item;
    };
    struct Framebuffer {
        std::uint32_t fbo = 0;
        std::uint32_t color = 0;
        std::uint32_t depth = 0;
        bool depthIsTexture = false; // else a renderbuffer
        int width = 0;
        int height = 0;
    };
    struct LitUniforms {
        int model, normalMatrix, viewProjection, lightViewProjection, shadowNormalOffset;
        int color, specularPower, specularScale, emission, hasTexture, texture;
        int toSun, sunColor, skyColor, groundColor, ambient, fogDensity, fogColor, cameraPosition;
        int receiveShadows, shadowMap, shadowTexel;
        int pointCount, pointPositionRange, pointColor, encode, exposure;
    };

    void ReleaseInternal(GpuHandle &handle) override;
    void Track(GpuHandle &handle);
    void DeleteDeviceObjects(GpuHandle &handle);

    void GatherCameras(const World &world);
    void GatherItems(const World &world, float alpha);
    void RenderCamera(const Camera &camera);
    glm::mat4 FitShadow(const Camera &camera) const;
    void ShadowPass(const glm::mat4 &lightViewProjection, std::uint32_t cullingMask);
    void OpaquePass(const Camera &camera, const glm::mat4 &viewProjection, const glm::mat4 &lightViewProjection,
                    bool shadows, bool encode, const RenderTexture *target);
    void TransparentPass(const RenderTexture *target);
    void DrawItemMesh(const DrawItem &item, bool shadows, const RenderTexture *target, const Material *&bound);
    void SetMaterial(const Material &material, const RenderTexture *target);
    void SkyPass(const glm::mat4 &viewProjection, bool encode);
    void ParticlePass(const Camera &camera, const glm::mat4 &viewProjection, bool encode);
    void EnsureParticleCapacity(std::size_t quads);
    void PostPass();
    // clearFirst: the screen is the interface's, the scene in it as a picture
    void DebugPass(bool post, bool clearFirst = false);
    void ApplyQuality(); // the quality level's preset, when it changed
    void AllocateShadowMap();
    bool PostProcessingFor(const World &world) const;
    int SelectPointLights();             // the frame's lit flashes into _litLights, strongest first; their count
    void InterfacePass(bool clearFirst); // clearFirst: no camera drew the screen this frame
    float Exposure() const { return _settings.exposure > 0.0f ? _settings.exposure : 1.0f; }

    bool BindMesh(const Mesh &mesh); // false when another renderer owns its buffers
    std::uint32_t TextureName(const Texture &texture);
    bool EnsureRenderTexture(RenderTexture &texture);
    void EnsureScreenTargets();
    // An HDR target's depth is a texture (debug lines test against it), an
    // 8-bit one's a renderbuffer.
    static void MakeFramebuffer(Framebuffer &fb, int width, int height, bool hdr, bool withDepth);
    static void DeleteFramebuffer(Framebuffer &fb);
    void CheckErrors(const char *pass);

    bool _ready = false;
    int _viewportWidth = 1280;
    int _viewportHeight = 720;
    bool _screenDrawn = false; // a screen camera drew into the HDR image this frame
    bool _shadowsThisCamera = false;
    bool _screenCameraDrew = false;    // into the HDR image or straight onto the screen
    bool _screenImageDrew = false;     // into a target standing for the screen
    bool _post = true;                 // this frame's screen goes through the post pass
    int _particlesLeft = 0;            // of this frame's particle budget
    std::uint64_t _qualityVersion = 0; // of the quality settings last applied
    std::array<int, kMaxPointLights> _litLights{};
    glm::mat4 _screenViewProjection{1.0f}; // of the last screen camera, for the debug lines

    // the lit program without and with the point-light loop: a software
    // rasteriser pays for the loop even when it runs no lap
    GlProgram _litVariants[2];
    LitUniforms _litUniforms[2]{};
    const GlProgram *_lit = &_litVariants[0]; // of the camera being drawn
    GlProgram _depth;
    GlProgram _bright;
    GlProgram _blur;
    GlProgram _composite;
    GlProgram _particles;
    GlProgram _sky;
    int _skyInverseViewProjection = -1, _skyHorizon = -1, _skyZenith = -1, _skyGround = -1;
    int _skyEncode = -1, _skyExposure = -1;
    int _brightSource = -1, _brightSourceTexel = -1, _brightThreshold = -1, _blurSource = -1, _blurStep = -1;
    int _compositeScene = -1, _compositeBloom = -1, _compositeBloomOn = -1, _compositeBloomIntensity = -1;
    int _compositeExposure = -1, _compositeVignette = -1;
    GlTrailBatch _trailBatch;
    GlDebugDraw _debug;
    GlUiPass _ui;
    std::vector<std::uint32_t> _uiTextures; // per interface batch its texture name, 0 for white
    int _particleViewProjection = -1, _particleEncode = -1, _particleExposure = -1;
    std::uint32_t _particleVao = 0, _particleVbo = 0, _particleIbo = 0;
    std::size_t _particleCapacity = 0; // quads the buffers hold
    LitUniforms _u{};                  // the uniforms of *_lit
    int _depthModel = -1, _depthLightViewProjection = -1;

    std::uint32_t _emptyVao = 0;
    std::uint32_t _whiteTexture = 0;
    std::uint32_t _shadowFbo = 0;
    std::uint32_t _shadowMap = 0;
    int _shadowMapSize = 0;
    Framebuffer _hdr;
    Framebuffer _bloom[2];

    std::vector<const Camera *> _cameras;
    std::vector<DrawItem> _items;
    std::vector<SortEntry> _visible;
    std::vector<DepthEntry> _transparent; // of the camera being drawn, farthest first
    std::vector<GpuHandle *> _handles;
    std::vector<float> _uploadScratch;
    std::vector<const ParticleRenderer *> _particleRenderers;
    std::vector<const TrailRenderer *> _trailRenderers;
    std::vector<float> _particleScratch;
};

} // namespace Engine
