/*
 * Both helpers overwrite transform state directly and keep nothing between calls.
 */
#include "kit/Extensions.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Quorv::GamedevKit::Extensions {

void Attach(Engine::Transform &obj, Engine::Transform &destination) {
    // The parent comes first because the local values below are relative to it.
    obj.SetParent(&destination, false);
    obj.SetLocalPosition(glm::vec3(0.0f));
    obj.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    obj.SetLocalScale(glm::vec3(1.0f));
}

void FitToRect(Engine::RectTransform &rect, bool isCameraPortrait, const Engine::RectTransform &destination) {
    const glm::vec2 size = rect.Size();
    if (size.y == 0.0f) return; // a flat rectangle has no aspect to keep
    const float aspect = size.x / size.y;
    const glm::vec2 target = destination.Size();
    // A 200 by 100 rectangle has aspect 2; against a 300 by 400 destination, portrait gives 800 by
    // 400 and landscape 300 by 150.
    if (isCameraPortrait)
        rect.SetSize({aspect * target.y, target.y});
    else if (aspect != 0.0f)
        rect.SetSize({target.x, target.x / aspect});
}

} // namespace Quorv::GamedevKit::Extensions
