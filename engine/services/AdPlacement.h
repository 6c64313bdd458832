#pragma once

#include "engine/services/AdService.h"

#include <cstdint>
#include <string>

namespace Engine {

// What a banner and an interstitial share: their unit, the service (null
// once it is gone, when the placement does nothing), and loading, where a
// newer load replaces the answer of an older one.
class AdPlacement {
public:
    AdPlacement(const AdPlacement &) = delete;
    AdPlacement &operator=(const AdPlacement &) = delete;

    const std::string &UnitId() const { return _unitId; }
    const std::string &Creative() const { return _creative; }   // what the loaded ad advertises
    const std::string &LastError() const { return _lastError; } // why the last load failed

    void DetachInternal() { _service = nullptr; }
    std::uint64_t SerialInternal() const { return _serial; }

protected:
    AdPlacement(AdService &service, std::string unitId, AdService::Format format)
        : _service(&service), _unitId(std::move(unitId)), _format(format) {}
    ~AdPlacement() = default;

    void Load();
    // The newest load brought a creative and `_loaded` is set; the placement
    // raises Loaded (and what follows from it) itself.
    virtual void OnCreativeLoaded(bool wasLoaded) = 0;
    void Raise(AdService::EventKind kind) {
        if (_service) _service->RaiseInternal(_format, kind);
    }

    AdService *_service;
    std::uint64_t _serial = 0; // the service's, set by the placement once registered
    bool _loaded = false;

private:
    std::string _unitId;
    AdService::Format _format;
    std::uint64_t _loadGeneration = 0;
    std::string _creative;
    std::string _lastError;
};

} // namespace Engine
