#pragma once

#include "engine/services/AdRequest.h"
#include "engine/services/AdService.h"

#include <cstdint>
#include <string>

namespace Engine {

// One banner placement. Destroying it (dropping the pointer) takes it off the
// screen. Outlives its service safely: it then does nothing.
class BannerView {
public:
    BannerView(AdService &service, std::string unitId, AdService::Size size, AdService::Position position);
    ~BannerView();
    BannerView(const BannerView &) = delete;
    BannerView &operator=(const BannerView &) = delete;

    // A newer load replaces the answer of an older one.
    void LoadAd(const AdRequest &request);
    void SetPosition(AdService::Position position) { _position = position; }
    void Show();
    void Hide();

    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _visible; }
    bool IsShown() const { return _loaded && _visible; }
    const std::string &UnitId() const { return _unitId; }
    AdService::Size Size() const { return _size; }
    AdService::Position Position() const { return _position; }
    const std::string &Creative() const { return _creative; }   // what the loaded ad advertises
    const std::string &LastError() const { return _lastError; } // why the last load failed

    void DetachInternal() { _service = nullptr; }
    std::uint64_t SerialInternal() const { return _serial; }

private:
    AdService *_service;
    std::string _unitId;
    AdService::Size _size;
    AdService::Position _position;
    std::uint64_t _serial = 0;
    std::uint64_t _loadGeneration = 0;
    bool _loaded = false;
    bool _visible = true;
    std::string _creative;
    std::string _lastError;
};

} // namespace Engine
