#pragma once

#include "engine/services/AdPlacement.h"
#include "engine/services/AdRequest.h"
#include "engine/services/AdService.h"

namespace Engine {

// One full-screen advertisement: loaded once, shown once, then closed by the
// player. Destroying an open one closes it. Outlives its service safely.
class InterstitialAd final : public AdPlacement {
public:
    InterstitialAd(AdService &service, std::string unitId);
    ~InterstitialAd();

    void LoadAd(const AdRequest &) { Load(); }
    // Loaded and not shown yet.
    bool IsLoaded() const { return _loaded && !_shown; }
    // Opens it when IsLoaded; otherwise nothing.
    void Show();
    // The player dismissed it.
    void Close();
    bool IsOpen() const { return _open; }

private:
    void OnCreativeLoaded(bool wasLoaded) override;

    bool _shown = false;
    bool _open = false;
};

} // namespace Engine
