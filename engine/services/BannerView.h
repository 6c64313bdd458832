#pragma once

#include "engine/services/AdPlacement.h"
#include "engine/services/AdRequest.h"
#include "engine/services/AdService.h"

namespace Engine {

// One banner placement. Destroying it (dropping the pointer) takes it off the
// screen. Outlives its service safely: it then does nothing.
class BannerView final : public AdPlacement {
public:
    BannerView(AdService &service, std::string unitId, AdService::Size size, AdService::Position position);
    ~BannerView();

    // A newer load replaces the answer of an older one.
    void LoadAd(const AdRequest &) { Load(); }
    void SetPosition(AdService::Position position) { _position = position; }
    void Show();
    void Hide();

    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _visible; }
    bool IsShown() const { return _loaded && _visible; }
    AdService::Size Size() const { return _size; }
    AdService::Position Position() const { return _position; }

private:
    void OnCreativeLoaded(bool wasLoaded) override;

    AdService::Size _size;
    AdService::Position _position;
    bool _visible = true;
};

} // namespace Engine
