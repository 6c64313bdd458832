#include "engine/render/Camera.h"

#include "engine/render/RenderTexture.h"

namespace Engine {

float Camera::Aspect() const { return _targetTexture ? _targetTexture->Aspect() : _screenAspect; }

} // namespace Engine
