/*
 * Turns trail points into camera-facing or flat ribbons and draws them in two blended passes. Draw
 * counts the segments, sizes the buffers once, has Append fill the scratch with alpha trails and
 * then additive ones, and uploads the lot. The running quad count links these steps: Append writes
 * from it and advances it, and its value between the two fills splits the index range. Initialise
 * has to succeed first, since the program and the buffers come from there.
 */
#include "engine/render/GlTrailBatch.h"

#include "engine/core/GameObject.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/GlQuadBuffer.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlVertexArray.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <epoxy/gl.h>

namespace Engine {

namespace {

constexpr int kFloatsPerVertex = 8; // position 3, colour 4, across 1
constexpr float kFlatLift = 0.02f;  // metres above the points a flat ribbon lies
constexpr std::size_t kInitialQuads = 8192;

} // namespace

bool GlTrailBatch::Initialise() {
    if (!_program.Build("trails", GlShaders::kTrailVertex, GlShaders::kTrailFragment)) return false;
    _viewProjection = _program.Uniform("uViewProjection");
    _encode = _program.Uniform("uEncode");
    _exposure = _program.Uniform("uExposure");
    CreateVertexArray(_vao, _vbo, &_ibo);
    // Works on the array and vertex buffer that CreateVertexArray has just left bound, so it must
    // follow that call.
    SetFloatAttributes({3, 4, 1});
    static_assert(kFloatsPerVertex == 3 + 4 + 1);
    // room for every car's skid marks and a hail of tracers, so play never grows it
    EnsureCapacity(kInitialQuads);
    glBindVertexArray(0);
    return true;
}

void GlTrailBatch::Release() {
    DeleteVertexArray(_vao, _vbo, &_ibo);
    // The old count would describe buffers that are gone.
    _capacity = 0;
}

void GlTrailBatch::EnsureCapacity(std::size_t quads) {
    GrowQuadBuffers(_vao, _vbo, kFloatsPerVertex, quads, _capacity, _scratch);
}

// Makes n - 1 quads from n points. It needs at least one point, as n - 1 would wrap at zero, and a
// scratch already sized for the result, since it writes through a raw pointer without a check.
void GlTrailBatch::Append(const TrailRenderer &trail, glm::vec3 eye) {
    const std::size_t n = trail.PointCount();
    const bool flat = trail.GetAlignment() == TrailRenderer::Alignment::Flat;
    const float half = trail.Width() * 0.5f;
    const glm::vec4 display = trail.Color();
    // Display colour to linear with a 2.2 power: 0.5 becomes about 0.22. Negative channels are
    // raised to 0 first, because pow is undefined for them; alpha is not converted.
    const glm::vec3 color = glm::pow(glm::max(glm::vec3(display), glm::vec3(0.0f)), glm::vec3(2.2f));
    const float lifetime = trail.Time();
    const glm::vec3 lift = flat ? glm::vec3(0.0f, kFlatLift, 0.0f) : glm::vec3(0.0f);

    // each point's centre, half-width side vector and opacity; a segment joins two
    glm::vec3 side{half, 0.0f, 0.0f};
    auto edge = [&](std::size_t i, glm::vec3 &centre, float &alpha) {
        const TrailRenderer::Point &p = trail.GetPoint(i);
        // The direction runs from the previous point to the next, which smooths the corners. The
        // clamped indices make the first and last points use their single neighbour.
        const glm::vec3 along =
            trail.GetPoint(std::min(i + 1, n - 1)).position - trail.GetPoint(i > 0 ? i - 1 : 0).position;
        // Flat ribbons turn the direction a quarter in the ground plane, so (0, 0, 1) gives (1, 0,
        // 0). The others take a side perpendicular to both the trail and the line to the eye.
        const glm::vec3 across = flat ? glm::vec3(along.z, 0.0f, -along.x) : glm::cross(along, eye - p.position);
        // a point doubling back on itself keeps the last good side
        const float length = glm::length(across);
        if (length > 1e-6f) side = across * (half / length);
        centre = p.position + lift;
        // Fades with age: a display alpha of 0.8 at age 0.5 of a lifetime of 2 gives 0.6.
        alpha = display.a * (1.0f - std::clamp(p.age / lifetime, 0.0f, 1.0f));
    };
    glm::vec3 centre0, centre1;
    float alpha0 = 0.0f, alpha1 = 0.0f;
    edge(0, centre0, alpha0);
    glm::vec3 side0 = side;
    // Each quad takes 4 * 8 = 32 floats, so after 3 quads writing resumes at float 96.
    float *v = _scratch.data() + _quads * 4 * kFloatsPerVertex;
    for (std::size_t i = 1; i < n; ++i) {
        edge(i, centre1, alpha1);
        const glm::vec3 side1 = side;
        // Corners go round the quad, not zigzag; the across values below follow the same order.
        const glm::vec3 at[4] = {centre0 - side0, centre0 + side0, centre1 + side1, centre1 - side1};
        const float alphas[4] = {alpha0, alpha0, alpha1, alpha1};
        const float acrosses[4] = {-1.0f, 1.0f, 1.0f, -1.0f};
        for (int k = 0; k < 4; ++k) {
            const float vertex[kFloatsPerVertex] = {at[k].x, at[k].y, at[k].z,   color.r,
                                                    color.g, color.b, alphas[k], acrosses[k]};
            v = std::copy(vertex, vertex + kFloatsPerVertex, v);
        }
        ++_quads;
        // The next segment starts from this one's end corners, so the ribbon has no gaps at the
        // joints.
        centre0 = centre1;
        side0 = side1;
        alpha0 = alpha1;
    }
}

int GlTrailBatch::Draw(const std::vector<const TrailRenderer *> &trails, const Camera &camera,
                       const glm::mat4 &viewProjection, bool encode, float exposure, int &culled) {
    const std::uint32_t mask = camera.CullingMask();
    auto seen = [mask](const TrailRenderer &trail) {
        // Layer 3 tests bit 3 of the mask. Layers must lie in 0 to 31, as a wider shift is
        // undefined.
        return ((1u << static_cast<unsigned>(trail.Layer())) & mask) != 0;
    };
    std::size_t needed = 0;
    for (const TrailRenderer *trail : trails) {
        // Such a trail has no segment and does not count as culled. The test also keeps the
        // subtraction below from wrapping on an empty trail.
        if (trail->PointCount() < 2) continue;
        if (!seen(*trail)) {
            ++culled;
            continue;
        }
        needed += trail->PointCount() - 1;
    }
    if (needed == 0) return 0;
    // Must come before the first Append and cover both blend modes. The fills repeat the point and
    // layer tests used for the count, so they cannot exceed it.
    EnsureCapacity(needed);

    // alpha-blended ribbons first, so additive ones light what is under them
    const glm::vec3 eye = camera.GetTransform()->Position();
    _quads = 0;
    for (const TrailRenderer *trail : trails)
        if (trail->PointCount() >= 2 && seen(*trail) && trail->Blend() == TrailRenderer::BlendMode::Alpha)
            Append(*trail, eye);
    const std::size_t alphaQuads = _quads;
    for (const TrailRenderer *trail : trails)
        if (trail->PointCount() >= 2 && seen(*trail) && trail->Blend() == TrailRenderer::BlendMode::Additive)
            Append(*trail, eye);

    glBindVertexArray(_vao);
    UpdateVertexBuffer(_vbo, _scratch.data(), _quads * 4 * kFloatsPerVertex);
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(_encode, encode ? 1 : 0);
    glUniform1f(_exposure, exposure);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // ribbons show both faces
    glEnable(GL_BLEND);
    int draws = 0;
    if (alphaQuads > 0) {
        // The zero and one factors leave the framebuffer's own alpha untouched.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(alphaQuads * 6), GL_UNSIGNED_INT, nullptr);
        ++draws;
    }
    if (_quads > alphaQuads) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        // The additive quads start behind the alpha ones, and the offset is in bytes: 10 alpha
        // quads are 60 indices, or 240 bytes.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((_quads - alphaQuads) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void *>(alphaQuads * 6 * sizeof(std::uint32_t)));
        ++draws;
    }
    // Depth writes come back on because the mask also governs depth clears. Face culling stays off
    // and the vertex array stays bound.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return draws;
}

} // namespace Engine
