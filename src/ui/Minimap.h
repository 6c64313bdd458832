#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class RawImage;
class RenderTexture;
} // namespace Engine

namespace Quorv::Zindar::UI {

// Shows what the arena's top camera renders.
class Minimap : public Engine::Behaviour {
public:
    void SetTargetTexture(Engine::RenderTexture *texture);

    void SetTargetImage(Engine::RawImage *image) { _targetImage = image; } // authored
    Engine::RawImage *TargetImage() const { return _targetImage; }

private:
    Engine::RawImage *_targetImage = nullptr;
};

} // namespace Quorv::Zindar::UI
