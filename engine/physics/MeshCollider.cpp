#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <utility>

namespace Engine {

namespace {

constexpr float kFaceNormalCone = 0.866f; // cos 30°: contacts this close to a face's normal take the face's

// A sphere on a triangle that leans less than the cone from the face: the
// contact becomes the face plane's, with its exact depth. Coplanar triangles
// then agree on one floor, and a ball crossing their edges and corners stays
// level. Sharper contacts (real corners) keep Bullet's point.
bool FlattenSphereContact(btManifoldPoint &point, const btCollisionObjectWrapper *sphereWrap,
                          const btCollisionObjectWrapper *triangleWrap) {
    if (sphereWrap->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return false;
    const auto &triangle = *static_cast<const btTriangleShape *>(triangleWrap->getCollisionShape());
    const btTransform &meshPose = triangleWrap->getWorldTransform();
    btVector3 normal;
    triangle.calcNormal(normal);
    normal = meshPose.getBasis() * normal;
    if (normal.dot(point.m_normalWorldOnB) < 0.0f) normal = -normal;
    if (normal.dot(point.m_normalWorldOnB) < kFaceNormalCone) return true;
    const btVector3 center = sphereWrap->getWorldTransform().getOrigin();
    const float radius = static_cast<const btSphereShape *>(sphereWrap->getCollisionShape())->getRadius();
    const float depth = (center - meshPose * triangle.m_vertices1[0]).dot(normal) - radius;
    point.m_normalWorldOnB = normal;
    point.m_distance1 = depth;
    point.m_positionWorldOnA = center - normal * radius;
    point.m_positionWorldOnB = point.m_positionWorldOnA - normal * depth;
    point.m_localPointA = sphereWrap->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB = triangleWrap->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
    return true;
}

// Bullet calls this for new contact points of objects flagged
// CF_CUSTOM_MATERIAL_CALLBACK (the meshes). A shape crossing from one
// triangle to the next meets the shared edge, whose normal points sideways
// and makes it hop: spheres take the face plane (above), other shapes have
// the normal bent back by the mesh's edge info.
bool SmoothInnerEdges(btManifoldPoint &point, const btCollisionObjectWrapper *wrap0, int partId0, int index0,
                      const btCollisionObjectWrapper *wrap1, int partId1, int index1) {
    if (wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        if (!FlattenSphereContact(point, wrap0, wrap1))
            btAdjustInternalEdgeContacts(point, wrap1, wrap0, partId1, index1);
        return false;
    }
    if (wrap0->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    // both adjustments expect the mesh as the point's second body: view the
    // point from the other side, adjust, and turn it back
    auto swapSides = [](btManifoldPoint &p) {
        std::swap(p.m_localPointA, p.m_localPointB);
        std::swap(p.m_positionWorldOnA, p.m_positionWorldOnB);
        p.m_normalWorldOnB = -p.m_normalWorldOnB;
    };
    swapSides(point);
    if (!FlattenSphereContact(point, wrap1, wrap0)) btAdjustInternalEdgeContacts(point, wrap0, wrap1, partId0, index0);
    swapSides(point);
    return false;
}

} // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    bool valid = indices.size() % 3 == 0;
    for (std::uint32_t index : indices) valid = valid && index < vertices.size();
    if (!valid) {
        Log::Error("MeshCollider on '{}': {} indices for {} vertices are not whole triangles of valid "
                   "vertices; the mesh is left empty (give three in-range indices per triangle)",
                   GetGameObject() ? GetGameObject()->Name() : "?", indices.size(), vertices.size());
        vertices.clear();
        indices.clear();
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _dirty = true;
    OnShapeReplaced();
}

float MeshCollider::VolumeInternal() const {
    if (_vertices.empty()) return 0.0f;
    glm::vec3 low = _vertices.front();
    glm::vec3 high = low;
    for (const glm::vec3 &v : _vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    const glm::vec3 size = (high - low) * _builtScale;
    return size.x * size.y * size.z;
}

btCollisionShape *MeshCollider::BuildShapeInternal(glm::vec3 scale) {
    if (!_dirty && scale == _builtScale) return _mesh ? static_cast<btCollisionShape *>(_mesh.get()) : _empty.get();
    _dirty = false;
    _builtScale = scale;
    // only called while out of the simulation, so the old shape may go
    _mesh.reset();
    _edgeInfo.reset();
    _triangles.reset();
    if (_indices.empty()) {
        if (!_empty) _empty = std::make_unique<btEmptyShape>();
        return _empty.get();
    }
    _scaledVertices.resize(_vertices.size() * 3);
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const glm::vec3 v = _vertices[i] * scale;
        _scaledVertices[3 * i] = v.x;
        _scaledVertices[3 * i + 1] = v.y;
        _scaledVertices[3 * i + 2] = v.z;
    }
    _triangleIndices.assign(_indices.begin(), _indices.end());
    _triangles = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(_triangleIndices.size() / 3), _triangleIndices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(_vertices.size()), _scaledVertices.data(), static_cast<int>(3 * sizeof(float)));
    _mesh = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
    _edgeInfo = std::make_unique<btTriangleInfoMap>();
    btGenerateInternalEdgeInfo(_mesh.get(), _edgeInfo.get());
    gContactAddedCallback = SmoothInnerEdges;
    return _mesh.get();
}

} // namespace Engine
