/*
 * Emits one quad over the full frame rectangle, handing the writer both texture pointers; a fully
 * transparent colour returns before anything is written.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMeshWriter.h"

namespace Engine {

void RawImage::Populate(UiMeshWriter &out, const UiDrawContext &context) {
    const glm::vec4 color = Shade(Color(), context);
    if (color.a <= 0.0f) return;
    out.SetTexture(_texture, _renderTexture);
    const UiRect &rect = context.frame.rect;
    out.Quad(context.frame.toWindow, rect.min, rect.Max(), _uvRect.min, _uvRect.Max(), color);
}

} // namespace Engine
