#pragma once

#include <array>
#include <cstdint>

namespace Engine {

class GpuHandle;

// Whoever made the device objects behind a handle; told when the handle's
// resource dies first so it can free them.
class GpuResourceOwner {
public:
    virtual void ReleaseInternal(GpuHandle &handle) = 0;

protected:
    ~GpuResourceOwner() = default;
};

// Device objects (buffers, textures, framebuffers) a renderer made for a
// resource, kept in the resource so they are made once. The resource never
// touches the device itself: it only tells the owner when it goes away.
class GpuHandle {
public:
    GpuHandle() = default;
    GpuHandle(const GpuHandle &) = delete;
    GpuHandle &operator=(const GpuHandle &) = delete;
    ~GpuHandle() {
        if (_owner) _owner->ReleaseInternal(*this);
    }

    bool IsUploaded() const { return _owner != nullptr; }
    GpuResourceOwner *OwnerInternal() const { return _owner; }
    void SetOwnerInternal(GpuResourceOwner *owner) { _owner = owner; }
    std::array<std::uint32_t, 6> ids{}; // meaning is the owner's
    std::uint64_t version = 0;          // the resource version the ids hold

private:
    GpuResourceOwner *_owner = nullptr;
};

} // namespace Engine
