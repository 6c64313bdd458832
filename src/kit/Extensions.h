#pragma once

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Quorv::GamedevKit::Extensions {

// Makes `obj` a child of `destination` and resets it onto its new parent:
// local position zero, rotation identity, scale one.
void Attach(Engine::Transform &obj, Engine::Transform &destination);

// Resizes `rect` to cover `destination`, keeping its aspect ratio. Callers
// pass isCameraPortrait = camera aspect below 1.
void FitToRect(Engine::RectTransform &rect, bool isCameraPortrait, const Engine::RectTransform &destination);

} // namespace Quorv::GamedevKit::Extensions
