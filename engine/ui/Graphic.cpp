/*
 * Multiplies colour and tint component by component, then lets the context's alpha fade opacity
 * alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiDrawContext.h"

namespace Engine {

glm::vec4 Graphic::Shade(glm::vec4 color, const UiDrawContext &context) const {
    glm::vec4 shaded = color * _tint;
    shaded.a *= context.alpha;
    return shaded;
}

} // namespace Engine
