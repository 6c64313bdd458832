/*
 * Holds the parts of rendering that need no device: screenshots through the virtual ReadPixels,
 * pose captures and the fixed set of point lights.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"

namespace Engine {

bool Renderer::SaveScreenshot(const std::string &path, const RenderTexture *source) {
    int width = 0, height = 0;
    // The scratch buffer is a member, so its storage can be reused by later screenshots.
    if (!ReadPixels(_screenshotScratch, width, height, source)) {
        Log::Error("Screenshot '{}': nothing to read (no GL context?)", path);
        return false;
    }
    return PngWriter::WriteBottomUp(path, _screenshotScratch, width, height);
}

void Renderer::CapturePhysicsState(const World &world) {
    // The registry is not limited to one world, hence the world test.
    for (MeshRenderer *renderer : RenderRegistry::MeshRenderers())
        if (renderer->Interpolated() && &renderer->GetWorld() == &world) renderer->CapturePoseInternal();
}

void Renderer::AddPointLight(const PointLight &light) {
    if (_pointLightCount < kMaxPointLights) {
        _pointLights[static_cast<std::size_t>(_pointLightCount++)] = light;
        return;
    }
    // full: the new light replaces the weakest if it outshines it
    int weakest = 0;
    for (int i = 1; i < kMaxPointLights; ++i)
        if (_pointLights[static_cast<std::size_t>(i)].intensity <
            _pointLights[static_cast<std::size_t>(weakest)].intensity)
            weakest = i;
    // Strictly brighter: if the weakest held is 2, a light of 3 takes its slot and another of 2 is
    // dropped. Ties for weakest go to the lowest slot.
    if (light.intensity > _pointLights[static_cast<std::size_t>(weakest)].intensity)
        _pointLights[static_cast<std::size_t>(weakest)] = light;
}

} // namespace Engine
