#pragma once

#include "pooling/PoolObject.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Quorv::Zindar::Windows {

// Base of the pooled windows: shown by turning its canvas on; hiding turns
// it off and gives the window back to its pool. A window with a negative
// identifier stands outside the pools: hiding only turns it off.
class Window : public Pooling::PoolObject {
public:
    void Awake() override; // finds the canvas
    virtual void Hide();
    virtual void Show();

    // Covers the canvas with the background, keeping its aspect; portrait
    // when the screen is narrower than tall.
    void FitBackground();

    void SetBackground(Engine::RectTransform *background) { _background = background; } // authored
    Engine::Canvas *GetCanvas() const { return _canvas; }
    bool Shown() const;

private:
    Engine::RectTransform *_background = nullptr;
    Engine::Canvas *_canvas = nullptr;
};

} // namespace Quorv::Zindar::Windows
