#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The post-processing of its world's screen cameras (tone mapping, bloom,
// vignette), switched by its object's active flag. While one is active the
// post pass finishes the screen; a world whose stacks are all off draws tone
// mapped in one pass, without bloom or vignette. A world without any follows
// the renderer's own setting.
class PostProcessStack : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine
