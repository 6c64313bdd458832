/*
 * Hands the given render texture to the minimap's image, if one is set.
 */
#include "ui/Minimap.h"

#include "engine/ui/RawImage.h"

namespace Quorv::Zindar::UI {

void Minimap::SetTargetTexture(Engine::RenderTexture *texture) {
    if (_targetImage) _targetImage->SetRenderTexture(texture);
}

} // namespace Quorv::Zindar::UI
