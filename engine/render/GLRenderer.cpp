// Sections: device objects (tracking, meshes, textures, targets) · a frame
// (cameras, draw items) · one camera (shadow, sky, opaque, transparent,
// particles) · post and debug · read-back.
#include "engine/render/GLRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/graphics/RenderRegistry.h"
#include "engine/graphics/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlQuadBuffer.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlVertexArray.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessStack.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UiMesh.h"

#include <SDL.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <string>

namespace Engine {

namespace {

// what a handle's ids hold; the kind is kept in the last id
enum HandleKind : std::uint32_t { kMeshHandle = 1, kTextureHandle = 2, kRenderTextureHandle = 3 };
// DeleteDeviceObjects switches on this slot, so it has to be set whenever GL names are stored.
// Slots 0 to 2 hold the names and slot 3 a mesh's index count.
constexpr std::size_t kKindSlot = 5;
constexpr int kFloatsPerVertex = 12;        // position 3, normal 3, colour 4, uv 2
constexpr int kFloatsPerParticleVertex = 9; // position 3, colour 4, corner 2

// The linear value the tone curve maps to y (0 <= y < 1), so a clear colour
// comes out of the post pass as it was authored.
float InverseAces(float y) {
    // The curve is inverted as a quadratic a*x*x + b*x + c = 0. The cap at 0.999 keeps a below
    // zero, and the root taken is the positive one: y = 0.5 gives a = -1.295, b = 0.265, c = 0.07
    // and x of about 0.356.
    y = std::clamp(y, 0.0f, 0.999f);
    const float a = 2.43f * y - 2.51f, b = 0.59f * y - 0.03f, c = 0.14f * y;
    if (std::abs(a) < 1e-6f) return b != 0.0f ? -c / b : 0.0f;
    const float root = std::sqrt(std::max(b * b - 4.0f * a * c, 0.0f));
    return std::max((-b - root) / (2.0f * a), 0.0f);
}

} // namespace

// ---------------------------------------------------------------- device objects

GLRenderer::~GLRenderer() {
    // resources outliving the renderer forget their ids; with the window
    // already closed the device objects went with the context
    const bool haveContext = _ready && SDL_GL_GetCurrentContext();
    // This loop runs even without a context, because a handle that outlives the renderer would
    // otherwise keep a dangling owner pointer.
    for (GpuHandle *handle : _handles) {
        if (haveContext) DeleteDeviceObjects(*handle);
        handle->SetOwnerInternal(nullptr);
        handle->ids = {};
    }
    _handles.clear();
    if (!haveContext) return;
    DeleteFramebuffer(_hdr);
    DeleteFramebuffer(_bloom[0]);
    DeleteFramebuffer(_bloom[1]);
    glDeleteFramebuffers(1, &_shadowFbo);
    glDeleteTextures(1, &_shadowMap);
    glDeleteTextures(1, &_whiteTexture);
    glDeleteVertexArrays(1, &_emptyVao);
    DeleteVertexArray(_particleVao, _particleVbo, &_particleIbo);
    _trailBatch.Release();
    _debug.Release();
    _ui.Release();
}

bool GLRenderer::Initialise() {
    // A second call after success does nothing. _ready is set only at the very end, so after a
    // failed call the drawing and read-back methods still refuse to work.
    if (_ready) return true;
    if (!SDL_GL_GetCurrentContext()) {
        Log::Error("Renderer: no current OpenGL context; open the window first (nothing will be drawn)");
        return false;
    }
    // a mesh first seen mid-match (a wreck, a rare pickup) is tracked without growing the list
    _handles.reserve(kExpectedDeviceObjects);
    // the flashes variant: the same source with the point-light loop compiled in
    std::string withFlashes(GlShaders::kLitFragment);
    // GLSL allows only comments and blanks ahead of #version, so the define goes after the first
    // line. The lit fragment source must therefore keep its version directive on that first line.
    withFlashes.insert(withFlashes.find('\n') + 1, "#define POINT_LIGHTS\n");
    // The chain stops at the first failure, so the shaders after a broken one are not tried and
    // report nothing.
    if (!_litVariants[0].Build("lit", GlShaders::kLitVertex, GlShaders::kLitFragment) ||
        !_litVariants[1].Build("lit with flashes", GlShaders::kLitVertex, withFlashes.c_str()) ||
        !_depth.Build("shadow depth", GlShaders::kDepthVertex, GlShaders::kDepthFragment) ||
        !_bright.Build("bloom bright pass", GlShaders::kFullScreenVertex, GlShaders::kBrightFragment) ||
        !_blur.Build("bloom blur", GlShaders::kFullScreenVertex, GlShaders::kBlurFragment) ||
        !_composite.Build("composite", GlShaders::kFullScreenVertex, GlShaders::kCompositeFragment) ||
        !_particles.Build("particles", GlShaders::kParticleVertex, GlShaders::kParticleFragment) ||
        !_sky.Build("sky", GlShaders::kSkyVertex, GlShaders::kSkyFragment) || !_trailBatch.Initialise() ||
        !_debug.Initialise(kMaxDebugLines, kMaxDebugTextCharacters) || !_ui.Initialise()) {
        Log::Error("Renderer: a shader did not build (see above); nothing will be drawn");
        return false;
    }
    for (int v = 0; v < 2; ++v) {
        const GlProgram &p = _litVariants[v];
        // This list is positional: its order must match the field order of the uniform struct.
        // Each variant is a separate program with its own locations, and GL ignores writes to
        // location -1, which it gives for a name the plain variant compiled out.
        _litUniforms[v] = {p.Uniform("uModel"),
                           p.Uniform("uNormalMatrix"),
                           p.Uniform("uViewProjection"),
                           p.Uniform("uLightViewProjection"),
                           p.Uniform("uShadowNormalOffset"),
                           p.Uniform("uColor"),
                           p.Uniform("uSpecularPower"),
                           p.Uniform("uSpecularScale"),
                           p.Uniform("uEmission"),
                           p.Uniform("uHasTexture"),
                           p.Uniform("uTexture"),
                           p.Uniform("uToSun"),
                           p.Uniform("uSunColor"),
                           p.Uniform("uSkyColor"),
                           p.Uniform("uGroundColor"),
                           p.Uniform("uAmbient"),
                           p.Uniform("uFogDensity"),
                           p.Uniform("uFogColor"),
                           p.Uniform("uCameraPosition"),
                           p.Uniform("uReceiveShadows"),
                           p.Uniform("uShadowMap"),
                           p.Uniform("uShadowTexel"),
                           p.Uniform("uPointCount"),
                           p.Uniform("uPointPositionRange"),
                           p.Uniform("uPointColor"),
                           p.Uniform("uEncode"),
                           p.Uniform("uExposure")};
    }
    _particleViewProjection = _particles.Uniform("uViewProjection");
    _particleEncode = _particles.Uniform("uEncode");
    _particleExposure = _particles.Uniform("uExposure");
    _skyInverseViewProjection = _sky.Uniform("uInverseViewProjection");
    _skyHorizon = _sky.Uniform("uHorizon");
    _skyZenith = _sky.Uniform("uZenith");
    _skyGround = _sky.Uniform("uGround");
    _skyEncode = _sky.Uniform("uEncode");
    _skyExposure = _sky.Uniform("uExposure");
    _brightSource = _bright.Uniform("uSource");
    _brightSourceTexel = _bright.Uniform("uSourceTexel");
    _brightThreshold = _bright.Uniform("uThreshold");
    _blurSource = _blur.Uniform("uSource");
    _blurStep = _blur.Uniform("uStep");
    _compositeScene = _composite.Uniform("uScene");
    _compositeBloom = _composite.Uniform("uBloom");
    _compositeBloomOn = _composite.Uniform("uBloomOn");
    _compositeBloomIntensity = _composite.Uniform("uBloomIntensity");
    _compositeExposure = _composite.Uniform("uExposure");
    _compositeVignette = _composite.Uniform("uVignette");
    _depthModel = _depth.Uniform("uModel");
    _depthLightViewProjection = _depth.Uniform("uLightViewProjection");

    // Full-screen draws send no vertex attributes, but a core profile still refuses to draw
    // without a bound vertex array.
    glGenVertexArrays(1, &_emptyVao);
    CreateVertexArray(_particleVao, _particleVbo, &_particleIbo);
    // The attribute layout is recorded into the vertex array and buffer bound at this moment, so
    // this must follow their creation directly. The assert checks only the total of nine floats,
    // not their order.
    SetFloatAttributes({3, 4, 2});
    static_assert(kFloatsPerParticleVertex == 3 + 4 + 2);
    glBindVertexArray(0);
    glGenTextures(1, &_whiteTexture);
    // One white texel is bound wherever there is no usable image. The filters are set because GL's
    // default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // the shadow map: compared depth, filtered so each tap is already a 2x2 blend
    _shadowMapSize = std::clamp(_settings.shadowMapSize, 256, 8192);
    glGenTextures(1, &_shadowMap);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    AllocateShadowMap();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shadow sampler returns the result of the depth test, not the stored
    // depth. LEQUAL passes a point that is no farther from the light than the nearest caster.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    // The framebuffer has depth only, so colour output and reading are switched off. This is state
    // of the bound framebuffer and leaves the window's own untouched.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Error("Renderer: the shadow map framebuffer is incomplete; nothing will be drawn");
        return false;
    }
    // Reserving here lets ordinary frames refill these lists without allocating. They are not
    // limits, and a larger scene simply grows them.
    _cameras.reserve(8);
    _items.reserve(256);
    _visible.reserve(256);
    _transparent.reserve(64);
    _particleRenderers.reserve(64);
    _trailRenderers.reserve(64);
    _ready = true;
    CheckErrors("initialise");
    return true;
}

// Works on whichever texture is bound to GL_TEXTURE_2D, so callers bind _shadowMap first. The new
// storage has undefined contents until ShadowPass clears it.
void GLRenderer::AllocateShadowMap() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowMapSize, _shadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
}

// Copies the current preset over the matching settings only when its version changed, so values
// set by hand in those fields last until the next change. Render calls it before any pass, which
// keeps one frame on one set of settings.
void GLRenderer::ApplyQuality() {
    if (QualitySettings::Version() == _qualityVersion) return;
    _qualityVersion = QualitySettings::Version();
    const QualityPreset &preset = QualitySettings::Current();
    _settings.shadows = preset.shadows;
    _settings.shadowMapSize = preset.shadowMapSize;
    _settings.shadowDistance = preset.shadowDistance;
    _settings.bloom = preset.bloom;
    _settings.vignette = preset.vignette;
    _settings.maxPointLights = preset.pointLights;
    _settings.particleBudget = preset.particleBudget;
    // Same limits as in Initialise, so a preset asking for 100 yields 256. The passes must read
    // _shadowMapSize, the size really allocated, and not the unclamped setting.
    const int size = std::clamp(_settings.shadowMapSize, 256, 8192);
    if (size == _shadowMapSize) return;
    // the same texture, so the framebuffer keeps its attachment
    _shadowMapSize = size;
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    AllocateShadowMap();
    CheckErrors("shadow map size");
}

// The global switch decides first. After that, one active stack in the world turns post-processing
// on, a world whose stacks are all inactive turns it off, and a world with no stack gets it by
// default.
bool GLRenderer::PostProcessingFor(const World &world) const {
    if (!_settings.postProcessing) return false;
    bool any = false;
    for (const PostProcessStack *stack : RenderRegistry::PostProcessStacks()) {
        if (&stack->GetWorld() != &world) continue;
        if (stack->IsActiveAndEnabled()) return true;
        any = true;
    }
    return !any;
}

void GLRenderer::SetViewportSize(int width, int height) {
    // Keeping the last positive size protects the aspect division in RenderCamera and the texture
    // sizes. The targets themselves are remade later, by EnsureScreenTargets.
    if (width <= 0 || height <= 0) return;
    _viewportWidth = width;
    _viewportHeight = height;
}

// The list holds raw pointers, so a tracked handle must go through ReleaseInternal before it dies.
// Each handle is added once, when its first device objects are made.
void GLRenderer::Track(GpuHandle &handle) {
    handle.SetOwnerInternal(this);
    _handles.push_back(&handle);
}

// Without a current context there is nothing left to delete, but the handle is still unlinked so
// that the destructor does not visit it.
void GLRenderer::ReleaseInternal(GpuHandle &handle) {
    if (_ready && SDL_GL_GetCurrentContext()) DeleteDeviceObjects(handle);
    handle.SetOwnerInternal(nullptr);
    auto it = std::find(_handles.begin(), _handles.end(), &handle);
    if (it != _handles.end()) _handles.erase(it);
}

// Clearing the ids at the end also clears the kind, so a second call falls into the default case
// and deletes nothing. A caller that reuses the handle must write the kind again.
void GLRenderer::DeleteDeviceObjects(GpuHandle &handle) {
    auto &ids = handle.ids;
    switch (ids[kKindSlot]) {
    case kMeshHandle:
        glDeleteVertexArrays(1, &ids[0]);
        // The vertex and index buffers sit side by side in slots 1 and 2, so one call deletes
        // both.
        glDeleteBuffers(2, &ids[1]);
        break;
    case kTextureHandle:
        glDeleteTextures(1, &ids[0]);
        break;
    case kRenderTextureHandle:
        glDeleteFramebuffers(1, &ids[0]);
        glDeleteTextures(1, &ids[1]);
        glDeleteRenderbuffers(1, &ids[2]);
        break;
    default:
        break;
    }
    ids = {};
}

// Leaves the mesh's vertex array bound and its buffers up to date, and stores the index count in
// ids[3]. Draw code must therefore call this before reading that count, and skip the mesh when it
// returns false.
bool GLRenderer::BindMesh(const Mesh &mesh) {
    GpuHandle &gpu = mesh.GpuInternal();
    // another renderer made its buffers, in a context this one cannot use
    if (gpu.IsUploaded() && gpu.OwnerInternal() != this) return false;
    if (!gpu.IsUploaded()) {
        CreateVertexArray(gpu.ids[0], gpu.ids[1], &gpu.ids[2]);
        gpu.ids[kKindSlot] = kMeshHandle;
        Track(gpu);
    }
    glBindVertexArray(gpu.ids[0]);
    if (gpu.version == mesh.Version()) return true;

    // first draw, or the mesh changed: interleave and upload once
    const std::size_t n = mesh.VertexCount();
    _uploadScratch.resize(n * kFloatsPerVertex);
    // UVs count only when there is one per vertex, otherwise every vertex gets (0, 0). Normals and
    // colours are indexed without such a test and must be as long as the positions.
    const bool hasUvs = mesh.Uvs().size() == n;
    for (std::size_t i = 0; i < n; ++i) {
        // Vertex i starts at float i * 12, so a quad of four vertices fills 48 floats, or 192
        // bytes.
        float *v = &_uploadScratch[i * kFloatsPerVertex];
        const glm::vec3 p = mesh.Positions()[i], nrm = mesh.Normals()[i];
        const glm::vec4 c = mesh.Colors()[i];
        const glm::vec2 uv = hasUvs ? mesh.Uvs()[i] : glm::vec2(0.0f);
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, c.r, c.g, c.b, c.a, uv.x, uv.y};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.ids[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_uploadScratch.size() * sizeof(float)), _uploadScratch.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding belongs to the bound vertex array, so the array has to be bound
    // before this line or another mesh would receive these indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ids[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    SetFloatAttributes({3, 3, 4, 2});
    static_assert(kFloatsPerVertex == 3 + 3 + 4 + 2);
    gpu.ids[3] = static_cast<std::uint32_t>(mesh.Indices().size());
    // Recorded after the upload, so later draws return early until the mesh reports a new version.
    gpu.version = mesh.Version();
    return true;
}

// Returns the GL name, uploading when the version changed, and leaves the texture bound on
// whichever unit is active. A texture owned by another renderer shows as plain white.
std::uint32_t GLRenderer::TextureName(const Texture &texture) {
    GpuHandle &gpu = texture.GpuInternal();
    if (gpu.IsUploaded() && gpu.OwnerInternal() != this) return _whiteTexture;
    if (!gpu.IsUploaded()) {
        glGenTextures(1, &gpu.ids[0]);
        gpu.ids[kKindSlot] = kTextureHandle;
        Track(gpu);
    }
    glBindTexture(GL_TEXTURE_2D, gpu.ids[0]);
    if (gpu.version != texture.Version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.Pixels().data());
        // No mipmaps are uploaded, so the minifying filter has to be a plain one. The filter is
        // applied only along with an upload, so a change of it takes effect when the texture's
        // version changes.
        const GLint filter = texture.Filtered() ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gpu.version = texture.Version();
    }
    return gpu.ids[0];
}

// Makes the framebuffer on first use and again whenever the texture's version differs. It may
// leave framebuffer 0 bound, so RenderCamera calls it before binding its target.
bool GLRenderer::EnsureRenderTexture(RenderTexture &texture) {
    GpuHandle &gpu = texture.GpuInternal();
    if (gpu.IsUploaded() && gpu.OwnerInternal() != this) return false;
    if (gpu.IsUploaded() && gpu.version == texture.Version()) return true;
    if (!gpu.IsUploaded()) {
        gpu.ids[kKindSlot] = kRenderTextureHandle;
        Track(gpu);
    } else {
        DeleteDeviceObjects(gpu);
        // The deletion wiped the kind along with the names. The handle is still in the list, so it
        // is not tracked a second time.
        gpu.ids[kKindSlot] = kRenderTextureHandle;
    }
    Framebuffer fb;
    // Without HDR the depth is a renderbuffer, and DeleteDeviceObjects relies on that when it
    // frees slot 2. Asking for an HDR target here would need a matching change there.
    MakeFramebuffer(fb, texture.Width(), texture.Height(), false, true);
    gpu.ids[0] = fb.fbo;
    gpu.ids[1] = fb.color;
    gpu.ids[2] = fb.depth;
    gpu.version = texture.Version();
    glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("RenderTexture {}x{}: framebuffer incomplete", texture.Width(), texture.Height());
    return complete;
}

// Zero means no texture, which SetMaterial replaces with white. A texture that no camera has drawn
// into yet is created here with undefined contents.
std::uint32_t GLRenderer::ColorTextureInternal(RenderTexture &texture) {
    if (!_ready || !EnsureRenderTexture(texture)) return 0;
    return texture.GpuInternal().ids[1];
}

// The HDR colour format packs three unsigned floats into 32 bits, so it holds values above 1 but
// neither alpha nor negative numbers. Edges are clamped so that filtering near a border does not
// fetch from the opposite side.
void GLRenderer::MakeFramebuffer(Framebuffer &fb, int width, int height, bool hdr, bool withDepth) {
    fb.width = width;
    fb.height = height;
    glGenTextures(1, &fb.color);
    glBindTexture(GL_TEXTURE_2D, fb.color);
    glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_R11F_G11F_B10F : GL_RGBA8, width, height, 0, hdr ? GL_RGB : GL_RGBA,
                 hdr ? GL_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fb.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fb.color, 0);
    // An HDR target gets its depth as a texture because DebugPass hands that depth to the line
    // drawing. Other targets use a renderbuffer, which cannot be sampled.
    if (withDepth && hdr) {
        glGenTextures(1, &fb.depth);
        glBindTexture(GL_TEXTURE_2D, fb.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, fb.depth, 0);
        fb.depthIsTexture = true;
    } else if (withDepth) {
        glGenRenderbuffers(1, &fb.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, fb.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Textures and renderbuffers have separate name spaces, so depthIsTexture has to pick the right
// call or an unrelated object could be freed. The reset makes a repeated call harmless and lets
// EnsureScreenTargets see a size mismatch.
void GLRenderer::DeleteFramebuffer(Framebuffer &fb) {
    if (fb.fbo) glDeleteFramebuffers(1, &fb.fbo);
    if (fb.color) glDeleteTextures(1, &fb.color);
    if (fb.depth && fb.depthIsTexture)
        glDeleteTextures(1, &fb.depth);
    else if (fb.depth)
        glDeleteRenderbuffers(1, &fb.depth);
    fb = {};
}

// The HDR size stands for all three targets, which are always remade together. A 1920x1080 window
// gets 480x270 bloom images, and a side under four pixels is raised to 1.
void GLRenderer::EnsureScreenTargets() {
    if (_hdr.width == _viewportWidth && _hdr.height == _viewportHeight) return;
    // made again only when the window changes size
    DeleteFramebuffer(_hdr);
    DeleteFramebuffer(_bloom[0]);
    DeleteFramebuffer(_bloom[1]);
    MakeFramebuffer(_hdr, _viewportWidth, _viewportHeight, true, true);
    // bloom at quarter size: on a software rasteriser it is most of the post cost
    const int bw = std::max(_viewportWidth / 4, 1), bh = std::max(_viewportHeight / 4, 1);
    MakeFramebuffer(_bloom[0], bw, bh, false, false);
    MakeFramebuffer(_bloom[1], bw, bh, false, false);
}

// Loops because GL can hold more than one error flag at a time. In release builds the body is
// empty, which also avoids the stall glGetError can cause.
void GLRenderer::CheckErrors([[maybe_unused]] const char *pass) {
#ifndef NDEBUG
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        Log::Error("Renderer: GL error 0x{:04x} in the {} pass", static_cast<unsigned>(error), pass);
#endif
}

// ---------------------------------------------------------------- a frame

void GLRenderer::Render(const World &world, float interpolationAlpha) {
    // Reset before the ready test, so a renderer that cannot draw reports zero and not the counts
    // of an earlier frame.
    _drawCalls = 0;
    _culled = 0;
    if (!_ready) return;
    ApplyQuality();
    // Decided once per frame, so every screen camera and the final composite agree on whether
    // colours are still linear.
    _post = PostProcessingFor(world);
    GatherCameras(world);
    GatherItems(world, interpolationAlpha);
    _screenDrawn = false;
    _screenCameraDrew = false;
    _screenImageDrew = false;
    // One budget covers all cameras of the frame, and those drawn first take from it first. A
    // negative setting becomes 0, since ParticlePass casts the rest to an unsigned size.
    _particlesLeft = std::max(_settings.particleBudget, 0);
    for (const Camera *camera : _cameras) {
        // With an interval of 3, a texture camera first drawn at frame 4 draws again at frames 6
        // and 9. Screen cameras are always due.
        if (!camera->DueInternal(world.FrameCount())) continue;
        RenderCamera(*camera);
        camera->MarkDrawnInternal();
    }
    // screen cameras share one HDR image, finished once they all drew
    const bool post = _screenDrawn && _post;
    // Must come before DebugPass, which draws over the finished window image. _screenDrawn is set
    // only by cameras that rendered into the HDR target, so a frame without one skips this.
    if (post) PostPass();
    if (_screenCameraDrew)
        DebugPass(post);
    else if (_screenImageDrew)
        DebugPass(false, true); // the scene reaches the screen through the interface
    else
        InterfacePass(true);
    // Unbinding keeps later index buffer bindings from changing the last mesh's vertex array.
    glBindVertexArray(0);
    CheckErrors("frame");
}

void GLRenderer::GatherCameras(const World &world) {
    _cameras.clear();
    for (const Camera *camera : RenderRegistry::Cameras()) {
        if (&camera->GetWorld() != &world || !camera->IsActiveAndEnabled()) continue;
        // insertion keeps equal depths in enabling order, and allocates nothing
        auto at = std::upper_bound(_cameras.begin(), _cameras.end(), camera,
                                   [](const Camera *a, const Camera *b) { return a->Depth() < b->Depth(); });
        _cameras.insert(at, camera);
    }
}

void GLRenderer::GatherItems(const World &world, float alpha) {
    // The items are built once and shared by all cameras, which filter them by layer and frustum.
    // The sort lists store indices into this vector, so it must not change until the last camera
    // is done.
    _items.clear();
    for (const MeshRenderer *renderer : RenderRegistry::MeshRenderers()) {
        if (&renderer->GetWorld() != &world || !renderer->IsActiveAndEnabled()) continue;
        const Mesh *mesh = renderer->GetMesh();
        const Material *material = renderer->GetMaterial();
        if (!mesh || !material || mesh->Indices().empty()) continue;
        DrawItem item;
        item.mesh = mesh;
        item.material = material;
        item.model = renderer->WorldMatrixInternal(alpha);
        // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1,
        // 1) the normal (1, 1, 0) becomes (0.5, 1, 0), before normalising.
        item.normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        item.bounds = Frustum::TransformBounds(mesh->GetBounds(), item.model);
        // Layer 3 becomes bit value 8, ready to be tested against culling masks. The layer has to
        // lie in 0 to 31 for the shift to be defined.
        item.layerBit = 1u << static_cast<unsigned>(renderer->Layer());
        item.castShadows = renderer->CastShadows();
        item.receiveShadows = renderer->ReceiveShadows();
        // Only the material's colour decides this; transparent texels in its image do not move an
        // item to the blended pass.
        item.transparent = material->Color().a < 1.0f;
        _items.push_back(item);
    }
    _particleRenderers.clear();
    // Renderers without a system are dropped here, which lets ParticlePass dereference System()
    // without a test.
    for (const ParticleRenderer *renderer : RenderRegistry::ParticleRenderers())
        if (&renderer->GetWorld() == &world && renderer->IsActiveAndEnabled() && renderer->System())
            _particleRenderers.push_back(renderer);
    _trailRenderers.clear();
    for (const TrailRenderer *renderer : RenderRegistry::TrailRenderers())
        if (&renderer->GetWorld() == &world && renderer->IsActiveAndEnabled()) _trailRenderers.push_back(renderer);
}

// ---------------------------------------------------------------- one camera

void GLRenderer::RenderCamera(const Camera &camera) {
    RenderTexture *target = camera.TargetTexture();
    if (target && !EnsureRenderTexture(*target)) return;
    const int width = target ? target->Width() : _viewportWidth;
    const int height = target ? target->Height() : _viewportHeight;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();

    // The shadow map is refitted and redrawn for each camera that wants shadows. This happens
    // before the camera's own framebuffer and viewport are set, because ShadowPass changes both.
    const bool shadows = _settings.shadows && camera.RendersShadows();
    const glm::mat4 lightViewProjection = shadows ? FitShadow(camera) : glm::mat4(1.0f);
    if (shadows) ShadowPass(lightViewProjection, camera.CullingMask());

    // screen cameras with post-processing draw linear colour into the HDR target
    const bool post = !target && _post;
    const bool screenLike = !target || target->StandsForScreen();
    glm::vec4 clear = camera.ClearColor();
    if (post) {
        EnsureScreenTargets();
        glBindFramebuffer(GL_FRAMEBUFFER, _hdr.fbo);
        _screenDrawn = true;
        // The clear colour has to undo what the post pass will do to it: display value to linear,
        // back through the tone curve, then divided by the exposure. A display value of 0.5
        // becomes about 0.218, then about 0.151 at exposure 1.
        const float exposure = Exposure();
        for (int i = 0; i < 3; ++i)
            clear[i] = InverseAces(clear[i] <= 0.0f ? 0.0f : std::pow(clear[i], 2.2f)) / exposure;
    } else {
        // Framebuffer 0 is the window. Drawing here skips the post pass, so the shaders are told
        // below to encode the colour themselves.
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->GpuInternal().ids[0] : 0);
    }
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // glClear obeys the depth mask, so with writing switched off the old depth would survive the
    // clear.
    glDepthMask(GL_TRUE);
    switch (camera.GetClearFlags()) {
    case Camera::ClearFlags::SolidColor:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::Nothing:
        break;
    }
    if (!target) {
        // The matrix is kept for the debug lines, so the last camera that reached the screen
        // decides where they appear.
        _screenCameraDrew = true;
        _screenViewProjection = viewProjection;
    } else if (screenLike) {
        _screenImageDrew = true;
        _screenViewProjection = viewProjection;
    }
    // OpaquePass has to come first: it also fills the transparent list and chooses the lit
    // program, uniforms and shadow flag that TransparentPass uses.
    OpaquePass(camera, viewProjection, lightViewProjection, shadows, !post, target);
    // after the opaque meshes: only the pixels they left uncovered are shaded
    if (screenLike && _lighting.skyGradient && camera.GetClearFlags() == Camera::ClearFlags::SolidColor)
        SkyPass(viewProjection, !post);
    if (camera.RendersEffects())
        _drawCalls += _trailBatch.Draw(_trailRenderers, camera, viewProjection, !post, Exposure(), _culled);
    TransparentPass(target);
    if (camera.RendersEffects()) ParticlePass(camera, viewProjection, !post);
}

void GLRenderer::SkyPass(const glm::mat4 &viewProjection, bool encode) {
    // on the far plane, where nothing was drawn the depth is still cleared to it
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1, and a fragment at exactly 1 would fail GL_LESS, so equality must
    // pass here.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _sky.Use();
    glUniformMatrix4fv(_skyInverseViewProjection, 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    glUniform3fv(_skyHorizon, 1, glm::value_ptr(_lighting.horizonColor));
    glUniform3fv(_skyZenith, 1, glm::value_ptr(_lighting.zenithColor));
    glUniform3fv(_skyGround, 1, glm::value_ptr(_lighting.groundColor));
    glUniform1i(_skyEncode, encode ? 1 : 0);
    glUniform1f(_skyExposure, Exposure());
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
    // ParticlePass does not set a depth function of its own, so the usual one is put back here,
    // together with depth writing.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    CheckErrors("sky");
}

glm::mat4 GLRenderer::FitShadow(const Camera &camera) const {
    // a box of shadowDistance around the part of the view nearest the camera,
    // moved in whole texels so shadow edges do not crawl as the camera moves
    const Transform &t = *camera.GetTransform();
    // A shadow distance of 64 gives radius 32: the centre lies 32 ahead of the camera, and the box
    // reaches from the camera to 64 in front of it.
    const float radius = std::max(_settings.shadowDistance, 1.0f) * 0.5f;
    const glm::vec3 center = t.Position() + t.Forward() * radius;
    glm::vec3 toSun = -_lighting.sunDirection;
    // sunDirection is the way the light travels, so its negative points at the sun. A zero vector
    // cannot be normalised and is read as a sun straight overhead.
    toSun = glm::length(toSun) > 1e-6f ? glm::normalize(toSun) : glm::vec3(0.0f, 1.0f, 0.0f);
    // A look-at matrix breaks down when up is parallel to the view direction, so a nearly vertical
    // sun uses the z axis as up.
    const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    // The rotation is taken about the world origin, not the camera. The texel grid then stays
    // fixed in the world while only the box centre moves over it.
    const glm::mat4 rotation = glm::lookAtLH(glm::vec3(0.0f), -toSun, up);
    glm::vec3 c = glm::vec3(rotation * glm::vec4(center, 1.0f));
    // With radius 32 and a 2048 map a texel is 0.03125 units, so a centre at 0.05 snaps down to
    // 0.03125.
    const float texel = 2.0f * radius / static_cast<float>(_shadowMapSize);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    const float depth = radius * 4.0f; // casters far up-sun of the box still cast into it
    // Light space looks away from the sun, so smaller z is closer to it. With radius 32 the range
    // runs from 128 units up-sun of the centre to 32 beyond it.
    return glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius, c.z - depth, c.z + radius) *
           rotation;
}

// Fills the shadow map with depths seen from the light. It applies the camera's culling mask, so
// objects that this camera skips cast no shadow in its view either.
void GLRenderer::ShadowPass(const glm::mat4 &lightViewProjection, std::uint32_t cullingMask) {
    const Frustum frustum(lightViewProjection);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowMapSize, _shadowMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // both faces: open shapes (planes, panels) still cast
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the light, more on slanted faces, so that a lit
    // surface does not shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    _depth.Use();
    glUniformMatrix4fv(_depthLightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    for (const DrawItem &item : _items) {
        // Transparent items cast no shadow whatever their setting. The frustum is the light's, so
        // casters outside the camera's view are still drawn when they fall inside the shadow box.
        if (!item.castShadows || item.transparent || !(item.layerBit & cullingMask) || !frustum.Intersects(item.bounds))
            continue;
        if (!BindMesh(*item.mesh)) continue;
        glUniformMatrix4fv(_depthModel, 1, GL_FALSE, glm::value_ptr(item.model));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->GpuInternal().ids[3]), GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    CheckErrors("shadow");
}

void GLRenderer::OpaquePass(const Camera &camera, const glm::mat4 &viewProjection, const glm::mat4 &lightViewProjection,
                            bool shadows, bool encode, const RenderTexture *target) {
    // Splits the items into an opaque and a transparent list, loads this camera's uniforms into
    // the lit program and draws the opaque ones. The transparent list, _lit, _u and
    // _shadowsThisCamera stay behind for TransparentPass.
    const Frustum frustum(viewProjection);
    const std::uint32_t mask = camera.CullingMask();
    const glm::vec3 eye = camera.GetTransform()->Position();
    _visible.clear();
    _transparent.clear();
    for (std::uint32_t i = 0; i < _items.size(); ++i) {
        const DrawItem &item = _items[i];
        if (!(item.layerBit & mask) || !frustum.Intersects(item.bounds)) {
            ++_culled;
            continue;
        }
        if (item.transparent) {
            // Measured to the centre of the world box, so large overlapping panes are ordered by
            // their middles and not by each pixel.
            _transparent.push_back({glm::distance(item.bounds.Center(), eye), i});
            continue;
        }
        // material, then mesh, then arrival: batches state changes, stays deterministic
        const std::uint64_t key = (std::uint64_t{item.material->Id()} << 40) |
                                  (std::uint64_t{item.mesh->Id() & 0xFFFFFu} << 20) | (i & 0xFFFFFu);
        // The key holds the material id from bit 40, 20 bits of mesh id from bit 20 and 20 bits of
        // item index below: material 2, mesh 3, item 5 is (2 << 40) | (3 << 20) | 5. Mesh ids that
        // agree in those bits only affect batching, since the full index travels beside the key.
        _visible.push_back({key, i});
    }
    std::sort(_visible.begin(), _visible.end(), [](const SortEntry &a, const SortEntry &b) { return a.key < b.key; });
    // farthest first so nearer glass blends over what is behind it; arrival breaks ties
    std::sort(_transparent.begin(), _transparent.end(), [](const DepthEntry &a, const DepthEntry &b) {
        // Two different items never compare as equal, so std::sort, which is not stable, still
        // gives the same order each time.
        return a.distance != b.distance ? a.distance > b.distance : a.item < b.item;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // left-handed world: fronts wind clockwise on screen
    glDisable(GL_BLEND);
    const int lights = SelectPointLights();
    // The program and its uniform locations have to be switched together. Without lights the plain
    // variant runs and pays nothing for the point-light loop.
    const int variant = lights > 0 ? 1 : 0;
    _lit = &_litVariants[variant];
    _u = _litUniforms[variant];
    _lit->Use();

    // per camera: view, light and environment; the transparent pass keeps them
    glm::vec3 toSun = -_lighting.sunDirection;
    toSun = glm::length(toSun) > 1e-6f ? glm::normalize(toSun) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 sun = _lighting.sunColor * _lighting.sunIntensity;
    glUniformMatrix4fv(_u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(_u.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    // Twice the width of a shadow texel in world units: distance 64 over a 2048 map gives 0.0625.
    glUniform1f(_u.shadowNormalOffset,
                shadows ? 2.0f * _settings.shadowDistance / static_cast<float>(_shadowMapSize) : 0.0f);
    glUniform3fv(_u.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(_u.sunColor, 1, glm::value_ptr(sun));
    glUniform3fv(_u.skyColor, 1, glm::value_ptr(_lighting.skyColor));
    glUniform3fv(_u.groundColor, 1, glm::value_ptr(_lighting.groundColor));
    glUniform1f(_u.ambient, _lighting.ambientIntensity);
    glUniform1f(_u.fogDensity, std::max(_lighting.fogDensity, 0.0f));
    // the far scene fades into what is behind it: the sky's horizon, or the flat clear
    const bool sky = _lighting.skyGradient && (!target || target->StandsForScreen());
    glUniform3fv(_u.fogColor, 1, glm::value_ptr(sky ? _lighting.horizonColor : _lighting.skyColor));
    glUniform3fv(_u.cameraPosition, 1, glm::value_ptr(eye));
    // The two samplers need different units, because GL refuses a draw when a colour sampler and a
    // comparing sampler share one. The shadow unit is therefore set even when shadows are off.
    glUniform1i(_u.texture, 0);
    glUniform1i(_u.shadowMap, 1);
    glUniform1f(_u.shadowTexel, 1.0f / static_cast<float>(_shadowMapSize));
    glUniform1i(_u.encode, encode ? 1 : 0);
    glUniform1f(_u.exposure, Exposure());
    // Only the first `lights` entries are written and sent. SelectPointLights caps that number at
    // kMaxPointLights, so these arrays cannot overflow.
    glm::vec4 pointPositions[kMaxPointLights];
    glm::vec3 pointColors[kMaxPointLights];
    for (int i = 0; i < lights; ++i) {
        const PointLight &light = _pointLights[static_cast<std::size_t>(_litLights[static_cast<std::size_t>(i)])];
        pointPositions[i] = glm::vec4(light.position, std::max(light.range, 0.01f));
        pointColors[i] = light.color * light.intensity;
    }
    glUniform1i(_u.pointCount, lights);
    if (lights > 0) {
        glUniform4fv(_u.pointPositionRange, lights, glm::value_ptr(pointPositions[0]));
        glUniform3fv(_u.pointColor, lights, glm::value_ptr(pointColors[0]));
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    // Unit 0 has to be active again, since TextureName binds on the active unit and would
    // otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);

    const Material *bound = nullptr;
    // Kept for TransparentPass, which is not given the flag but must light its items the same way.
    _shadowsThisCamera = shadows;
    for (const SortEntry &entry : _visible) DrawItemMesh(_items[entry.item], shadows, target, bound);
    CheckErrors("opaque");
}

int GLRenderer::SelectPointLights() {
    // A negative count or setting becomes 0, and the result fits the shader's array whatever the
    // quality preset asks for.
    const int lights = std::clamp(std::min(_pointLightCount, _settings.maxPointLights), 0, kMaxPointLights);
    // the strongest first, the order of arrival between equals; an insertion
    // sort of a handful, which needs no buffer as the library's stable sort does
    auto strength = [this](int i) { return _pointLights[static_cast<std::size_t>(i)].intensity; };
    // All lights are sorted, not just the number returned, because the strongest may have arrived
    // last.
    for (int i = 0; i < _pointLightCount; ++i) {
        int at = i;
        // Strict comparison keeps equals in arrival order: intensities 2, 5, 5 give the order 1,
        // 2, 0, so with room for two lights the first is left out.
        for (; at > 0 && strength(_litLights[static_cast<std::size_t>(at - 1)]) < strength(i); --at)
            _litLights[static_cast<std::size_t>(at)] = _litLights[static_cast<std::size_t>(at - 1)];
        _litLights[static_cast<std::size_t>(at)] = i;
    }
    return lights;
}

// `bound` belongs to the calling pass and remembers the last material, so a run of items sharing
// one sets its uniforms once. Each pass starts it at null, which forces the first material to be
// loaded.
void GLRenderer::DrawItemMesh(const DrawItem &item, bool shadows, const RenderTexture *target, const Material *&bound) {
    if (item.material != bound) {
        SetMaterial(*item.material, target);
        bound = item.material;
    }
    glUniform1i(_u.receiveShadows, shadows && item.receiveShadows ? 1 : 0);
    glUniformMatrix4fv(_u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(_u.normalMatrix, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
    if (!BindMesh(*item.mesh)) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->GpuInternal().ids[3]), GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
}

void GLRenderer::TransparentPass(const RenderTexture *target) {
    // Returns before touching any state, so whatever follows must not count on the settings made
    // below.
    if (_transparent.empty()) return;
    // lit like the opaque meshes (the program keeps this camera's uniforms),
    // blended over them, tested against their depth but never writing it
    _lit->Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // If glass wrote depth, a pane drawn later but partly behind it would be cut off instead of
    // blended.
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    // Colour blends as usual while the alpha already in the target is kept, so a camera texture
    // does not become see-through where glass was drawn.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Bound again because other draws run between the opaque pass and this one and may have used
    // the unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE0);
    const Material *bound = nullptr;
    for (const DepthEntry &entry : _transparent) DrawItemMesh(_items[entry.item], _shadowsThisCamera, target, bound);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    CheckErrors("transparent");
}

void GLRenderer::SetMaterial(const Material &material, const RenderTexture *target) {
    // linearised and turned into highlight terms once per material, not per pixel
    const glm::vec4 display = material.Color();
    // Negative channels are raised to 0 first, as a negative base has no real power of 2.2. Alpha
    // is coverage and not light, so it stays as it is.
    const glm::vec4 color(glm::pow(glm::max(glm::vec3(display), glm::vec3(0.0f)), glm::vec3(2.2f)), display.a);
    const glm::vec3 emission = material.Emission();
    const float smoothness = std::clamp(material.Smoothness() * material.SmoothnessScale(), 0.0f, 1.0f);
    // Smoothness 0, 0.5 and 1 give exponents 2, 64 and 2048, so equal steps of the setting
    // multiply the sharpness equally.
    const float power = std::exp2(1.0f + 10.0f * smoothness);
    glUniform4fv(_u.color, 1, glm::value_ptr(color));
    glUniform1f(_u.specularPower, power);
    // A tighter highlight is made brighter to make up for its smaller area. Smoothness 0.5 gives
    // 0.5 * 72 / 50 = 0.72, and smoothness 0 removes the highlight.
    glUniform1f(_u.specularScale, smoothness * (power + 8.0f) / 50.0f);
    glUniform3fv(_u.emission, 1, glm::value_ptr(emission));
    // A render texture wins over the plain image. When it is the current target, the image is used
    // if there is one, and otherwise the white texel with hasTexture off.
    GLuint texture = 0;
    if (const Texture *image = material.MainTexture()) texture = TextureName(*image);
    // a texture cannot be read while it is being drawn into
    if (RenderTexture *rt = material.MainRenderTexture(); rt && rt != target) texture = ColorTextureInternal(*rt);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : _whiteTexture);
    glUniform1i(_u.hasTexture, texture ? 1 : 0);
}

// Has to run before a pointer into _particleScratch is taken, because growing may move its memory.
void GLRenderer::EnsureParticleCapacity(std::size_t quads) {
    // grows to the largest system seen, then stays
    GrowQuadBuffers(_particleVao, _particleVbo, kFloatsPerParticleVertex, quads, _particleCapacity, _particleScratch);
}

void GLRenderer::ParticlePass(const Camera &camera, const glm::mat4 &viewProjection, bool encode) {
    // Builds camera-facing quads in world space on the CPU, one draw per renderer. Within a
    // renderer the particles keep the system's order and are not sorted by distance.
    if (_particleRenderers.empty()) return;
    const std::uint32_t mask = camera.CullingMask();
    const Transform &eye = *camera.GetTransform();
    // These axes are the same for every particle, so all quads lie parallel to the image plane and
    // do not turn towards the eye individually.
    const glm::vec3 right = eye.Right(), up = eye.Up(), toEye = -eye.Forward();
    bool begun = false;
    // smoke and dust first, glows over them: a flash never sits behind its own smoke
    for (int pass = 0; pass < 2; ++pass) {
        for (const ParticleRenderer *renderer : _particleRenderers) {
            // Pass 0 takes the renderers that are not additive and pass 1 the additive ones, so
            // each is handled exactly once.
            if ((renderer->Blend() == ParticleRenderer::BlendMode::Additive) != (pass == 1)) continue;
            const ParticleSystem &system = *renderer->System();
            const std::size_t live = system.ParticleCount();
            // past the frame's budget the oldest, the faintest, are left out
            const std::size_t count = std::min(live, static_cast<std::size_t>(_particlesLeft));
            if (count == 0) continue;
            if (!((1u << static_cast<unsigned>(renderer->Layer())) & mask)) {
                ++_culled;
                continue;
            }
            // The state is set by the first renderer that really draws, so a camera with nothing
            // to show changes none of it.
            if (!begun) {
                // blended over the opaque scene: tested against its depth, never written
                _particles.Use();
                glUniformMatrix4fv(_particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                glUniform1i(_particleEncode, encode ? 1 : 0);
                glUniform1f(_particleExposure, _settings.exposure > 0.0f ? _settings.exposure : 1.0f);
                glEnable(GL_DEPTH_TEST);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                glEnable(GL_BLEND);
                begun = true;
            }
            EnsureParticleCapacity(count);
            // both ends of a life linearised once per system; each particle blends between them
            const glm::vec4 start = system.StartColor() * renderer->Tint();
            const glm::vec4 end = system.StartColor() * renderer->EndTint();
            const glm::vec3 startColor = glm::pow(glm::max(glm::vec3(start), glm::vec3(0.0f)), glm::vec3(2.2f));
            const glm::vec3 endColor = glm::pow(glm::max(glm::vec3(end), glm::vec3(0.0f)), glm::vec3(2.2f));
            const float half = renderer->Size() * 0.5f;
            const float endSize = renderer->EndSize();
            const float stretch = renderer->Stretch();
            const float fadeIn = renderer->FadeIn();
            const float eyePull = renderer->EyePull();
            const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            float *v = _particleScratch.data();
            // Starts past the particles that did not fit: with 250 live and 100 left in the
            // budget, indices 150 to 249 are drawn.
            for (std::size_t i = live - count; i < live; ++i) {
                const ParticleSystem::Particle &p = system.GetParticle(i);
                // A lifetime of zero would divide by zero, so such a particle counts as being at
                // the end of its life.
                const float life = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
                const glm::vec3 color = glm::mix(startColor, endColor, life);
                float alpha = start.a + (end.a - start.a) * life;
                // With a fade-in of 0.2, a particle at life 0.05 shows a quarter of its alpha.
                if (fadeIn > 0.0f && life < fadeIn) alpha *= life / fadeIn;
                // This is half the side of the quad. Renderer size 1, particle size 2 and end size
                // 3 give 2 at half life: 0.5 * 2 * (1 + 2 * 0.5).
                const float size = half * p.size * (1.0f + (endSize - 1.0f) * life);
                glm::vec3 r, u;
                // a streak: long along the motion as seen on screen, as wide as the particle
                const glm::vec2 onScreen(glm::dot(p.velocity, right), glm::dot(p.velocity, up));
                const float speed = glm::length(onScreen);
                // A particle flying straight at the camera has almost no motion on screen. It has
                // no direction to stretch along, and dividing by its speed would blow up, so it is
                // drawn as a rotated square.
                if (stretch > 0.0f && speed > 1e-3f) {
                    const glm::vec2 along = onScreen / speed;
                    // Half of speed * stretch is added at each end: speed 10 with stretch 0.1
                    // makes the quad one unit longer in total. The side vector r stays
                    // perpendicular to it and keeps the plain size.
                    u = (along.x * right + along.y * up) * (size + 0.5f * speed * stretch);
                    r = (along.y * right - along.x * up) * size;
                } else {
                    const float angle = glm::radians(p.rotation);
                    r = (std::cos(angle) * right + std::sin(angle) * up) * size;
                    u = (std::cos(angle) * up - std::sin(angle) * right) * size;
                }
                // The pull towards the camera grows with the quad's size, so a large particle
                // clears surfaces close to its centre that would otherwise cut into it by depth.
                const glm::vec3 centre = p.position + toEye * (eyePull * size);
                for (const glm::vec2 &c : corners) {
                    const glm::vec3 at = centre + r * c.x + u * c.y;
                    const float vertex[kFloatsPerParticleVertex] = {at.x,    at.y,  at.z, color.r, color.g,
                                                                    color.b, alpha, c.x,  c.y};
                    v = std::copy(vertex, vertex + kFloatsPerParticleVertex, v);
                }
            }
            // Additive light only adds, so its order does not matter, while the other mode covers
            // what is behind it by alpha.
            if (renderer->Blend() == ParticleRenderer::BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glBindVertexArray(_particleVao);
            // Four vertices of nine floats and six indices per particle: ten particles upload 360
            // floats and draw 60 indices.
            UpdateVertexBuffer(_particleVbo, _particleScratch.data(), count * 4 * kFloatsPerParticleVertex);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
            ++_drawCalls;
            // What is left goes to the next renderer, in this camera or a later one.
            _particlesLeft -= static_cast<int>(count);
        }
    }
    // If nothing was drawn, no state was changed and there is nothing to restore.
    if (!begun) return;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    CheckErrors("particles");
}

// Turns the linear HDR image into the window's final one: an optional bloom built from its bright
// parts, then a composite of both. Each step draws a single triangle without vertex data.
void GLRenderer::PostPass() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(_emptyVao);
    glActiveTexture(GL_TEXTURE0);
    if (_settings.bloom) {
        // bright parts at quarter size, blurred across and then down
        glViewport(0, 0, _bloom[0].width, _bloom[0].height);
        glBindFramebuffer(GL_FRAMEBUFFER, _bloom[0].fbo);
        _bright.Use();
        glUniform1i(_brightSource, 0);
        glUniform2f(_brightSourceTexel, 1.0f / static_cast<float>(_hdr.width), 1.0f / static_cast<float>(_hdr.height));
        glUniform1f(_brightThreshold, _settings.bloomThreshold);
        glBindTexture(GL_TEXTURE_2D, _hdr.color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        _blur.Use();
        glUniform1i(_blurSource, 0);
        // The first pass blurs from image 0 into image 1 and the second back into 0, since a
        // texture must not be read while it is drawn into. The composite reads image 0, so the
        // number of passes has to stay even.
        for (int pass = 0; pass < 2; ++pass) {
            const Framebuffer &from = _bloom[pass % 2], &to = _bloom[1 - pass % 2];
            glBindFramebuffer(GL_FRAMEBUFFER, to.fbo);
            const bool across = pass % 2 == 0;
            glUniform2f(_blurStep, across ? 1.0f / static_cast<float>(from.width) : 0.0f,
                        across ? 0.0f : 1.0f / static_cast<float>(from.height));
            glBindTexture(GL_TEXTURE_2D, from.color);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            _drawCalls += 1;
        }
        _drawCalls += 1;
    }
    // The bloom steps left a quarter-size framebuffer and viewport in place, so both are set back
    // to the window's.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _viewportWidth, _viewportHeight);
    _composite.Use();
    glUniform1i(_compositeScene, 0);
    glUniform1i(_compositeBloom, 1);
    glUniform1i(_compositeBloomOn, _settings.bloom ? 1 : 0);
    glUniform1f(_compositeBloomIntensity, _settings.bloomIntensity);
    glUniform1f(_compositeExposure, Exposure());
    glUniform1f(_compositeVignette, _settings.vignette ? std::clamp(_settings.vignetteStrength, 0.0f, 1.0f) : 0.0f);
    glBindTexture(GL_TEXTURE_2D, _hdr.color);
    glActiveTexture(GL_TEXTURE1);
    // With bloom off its images may be out of date, so the sampler gets the white texel and the
    // flag above tells the shader not to use it.
    glBindTexture(GL_TEXTURE_2D, _settings.bloom ? _bloom[0].color : _whiteTexture);
    glActiveTexture(GL_TEXTURE0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
    CheckErrors("post");
}

// The usual order is lines, interface, text. With clearFirst the interface carries the scene
// picture and would hide the lines, so it is drawn before them instead.
void GLRenderer::DebugPass(bool post, bool clearFirst) {
    // over the finished image, so neither tone mapping nor bloom touches them;
    // after the post pass the screen has no depth of the scene, so lines test
    // against the HDR target's
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _viewportWidth, _viewportHeight);
    // under the lines: the scene reached the screen as an interface picture
    if (clearFirst) InterfacePass(true);
    // Zero tells the line drawing that there is no separate depth texture, as when the scene was
    // drawn straight to the window or came through the interface.
    _drawCalls += _debug.DrawLines(_screenViewProjection, post ? _hdr.depth : 0);
    // under the debug text, so timings stay readable over panels
    if (!clearFirst) InterfacePass(false);
    _drawCalls += _debug.DrawText(_viewportWidth, _viewportHeight);
    CheckErrors("debug");
}

// Without interface batches this returns before the clear, so a frame with neither a screen camera
// nor an interface leaves the back buffer as it was.
void GLRenderer::InterfacePass(bool clearFirst) {
    if (!_uiMesh || _uiMesh->batches.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _viewportWidth, _viewportHeight);
    if (clearFirst) {
        // a menu without a camera stands on black, not on whatever the back buffer held
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // One name is stored per batch, in batch order, so that the drawing can pair them by index.
    // Zero marks a batch without a picture, and a render texture is preferred when a batch has
    // both kinds.
    _uiTextures.clear();
    for (const UiBatch &batch : _uiMesh->batches) {
        std::uint32_t name = 0;
        if (batch.renderTexture)
            name = ColorTextureInternal(*batch.renderTexture);
        else if (batch.texture)
            name = TextureName(*batch.texture);
        _uiTextures.push_back(name);
    }
    _drawCalls += _ui.Draw(*_uiMesh, _uiTextures, _viewportWidth, _viewportHeight);
    CheckErrors("interface");
}

// ---------------------------------------------------------------- read-back

bool GLRenderer::ReadPixels(std::vector<std::uint8_t> &rgba, int &width, int &height, const RenderTexture *source) {
    // The outputs are emptied first, so a caller that gets false also sees no pixels and a size of
    // 0x0.
    rgba.clear();
    width = height = 0;
    if (!_ready) return false;
    if (source) {
        const GpuHandle &gpu = source->GpuInternal();
        if (gpu.OwnerInternal() != this) return false; // never drawn into by this renderer
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.ids[0]);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
        width = source->Width();
        height = source->Height();
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // The back buffer is undefined after a swap, so a window capture has to be taken after
        // Render and before the buffers are swapped.
        glReadBuffer(GL_BACK);
        width = _viewportWidth;
        height = _viewportHeight;
    }
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, so a caller that wants the top row first has to flip the
    // image. Each pixel takes four bytes, so 1920x1080 fills 8294400.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    CheckErrors("read-back");
    return true;
}

} // namespace Engine
