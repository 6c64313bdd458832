#pragma once

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;
class btEmptyShape;
class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace Engine {

// A static triangle mesh (arena geometry). It may stand alone or sit on a
// kinematic body, never on a moving dynamic one. The triangles are built
// when the collider is enabled, with the lossy scale baked in. Contacts on
// the inner edges between its triangles are smoothed, so bodies roll and
// slide across them as across one flat face.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Local-space vertices and three indices per triangle; copied. Bad
    // indices are logged and leave the mesh empty.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3> &Vertices() const { return _vertices; }
    const std::vector<std::uint32_t> &Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

    bool IsConvexInternal() const override { return false; }
    float VolumeInternal() const override;

protected:
    btCollisionShape *BuildShapeInternal(glm::vec3 scale) override;

private:
    std::vector<glm::vec3> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<float> _scaledVertices; // x, y, z per vertex, as Bullet reads them
    std::vector<int> _triangleIndices;
    glm::vec3 _builtScale{1.0f};
    bool _dirty = true;
    std::unique_ptr<btTriangleIndexVertexArray> _triangles;
    std::unique_ptr<btBvhTriangleMeshShape> _mesh;
    std::unique_ptr<btTriangleInfoMap> _edgeInfo;
    std::unique_ptr<btEmptyShape> _empty;
};

} // namespace Engine
