#pragma once

#include "engine/services/AdRequest.h"
#include "engine/services/AdService.h"

#include <cstdint>
#include <string>

namespace Engine {

// One full-screen advertisement: loaded once, shown once, then closed by the
// player. Destroying an open one closes it. Outlives its service safely.
class InterstitialAd {
public:
    InterstitialAd(AdService &service, std::string unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd &) = delete;
    InterstitialAd &operator=(const InterstitialAd &) = delete;

    void LoadAd(const AdRequest &request);
    // Loaded and not shown yet.
    bool IsLoaded() const { return _loaded && !_shown; }
    // Opens it when IsLoaded; otherwise nothing.
    void Show();
    // The player dismissed it.
    void Close();
    bool IsOpen() const { return _open; }

    const std::string &UnitId() const { return _unitId; }
    const std::string &Creative() const { return _creative; }
    const std::string &LastError() const { return _lastError; }

    void DetachInternal() { _service = nullptr; }
    std::uint64_t SerialInternal() const { return _serial; }

private:
    AdService *_service;
    std::string _unitId;
    std::uint64_t _serial = 0;
    std::uint64_t _loadGeneration = 0;
    bool _loaded = false;
    bool _shown = false;
    bool _open = false;
    std::string _creative;
    std::string _lastError;
};

} // namespace Engine
