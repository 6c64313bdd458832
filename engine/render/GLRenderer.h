#pragma once

#include "engine/render/GlProgram.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Material;
class MeshRenderer;
class ParticleRenderer;
class Texture;

// The OpenGL 3.3 core renderer. Per camera: a shadow map from the sun, the
// opaque meshes culled by frustum and layer and drawn sorted by material, and
// the particles. Screen cameras share one HDR image that the post pass
// (bloom, tone mapping, vignette) finishes once all of them drew. Cameras
// with a render texture draw straight into it, tone mapped, without bloom or
// vignette. Device objects are made on first use and kept; a frame allocates
// nothing once the scene has been seen.
class GLRenderer final : public Renderer, private GpuResourceOwner {
public:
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
    };
    struct SortEntry {
        std::uint64_t key;
        std::uint32_t item;
    };
    struct Framebuffer {
        std::uint32_t fbo = 0;
        std::uint32_t color = 0;
        std::uint32_t depth = 0;
        int width = 0;
        int height = 0;
    };
    struct LitUniforms {
        int model, normalMatrix, viewProjection, lightViewProjection, shadowNormalOffset;
        int color, smoothness, emission, hasTexture, texture;
        int toSun, sunColor, skyColor, groundColor, ambient, fogDensity, cameraPosition;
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
    void OpaquePass(const Camera &camera, const glm::mat4 &viewProjection,
                    const glm::mat4 &lightViewProjection, bool shadows, bool encode,
                    const RenderTexture *target);
    void SetMaterial(const Material &material, const RenderTexture *target);
    void ParticlePass(const Camera &camera, const glm::mat4 &viewProjection, bool encode);
    void EnsureParticleCapacity(std::size_t quads);
    void PostPass();

    bool BindMesh(const Mesh &mesh); // false when another renderer owns its buffers
    std::uint32_t TextureName(const Texture &texture);
    bool EnsureRenderTexture(RenderTexture &texture);
    void EnsureScreenTargets();
    static void MakeFramebuffer(Framebuffer &fb, int width, int height, bool hdr, bool withDepth);
    static void DeleteFramebuffer(Framebuffer &fb);
    void CheckErrors(const char *pass);

    bool _ready = false;
    int _viewportWidth = 1280;
    int _viewportHeight = 720;
    bool _screenDrawn = false; // a screen camera drew into the HDR image this frame

    GlProgram _lit;
    GlProgram _depth;
    GlProgram _bright;
    GlProgram _blur;
    GlProgram _composite;
    GlProgram _particles;
    int _particleViewProjection = -1, _particleEncode = -1, _particleExposure = -1;
    std::uint32_t _particleVao = 0, _particleVbo = 0, _particleIbo = 0;
    std::size_t _particleCapacity = 0; // quads the buffers hold
    LitUniforms _u{};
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
    std::vector<GpuHandle *> _handles;
    std::vector<float> _uploadScratch;
    std::vector<const ParticleRenderer *> _particleRenderers;
    std::vector<float> _particleScratch;
};

} // namespace Engine
