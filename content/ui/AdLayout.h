#pragma once

#include <memory>

namespace Engine {
class AudioClip;
class GameObject;
class Transform;
class World;
} // namespace Engine
namespace Quorv::Zindar::UI {
class AdBanner;
class AdInterstitial;
} // namespace Quorv::Zindar::UI

namespace Zindar::Content::Ui {

class IconAtlas;

// The house ads on screen, made once for the whole run (they survive scene
// loads): the banner, a dark strip with an "AD" tag and the advertised car,
// at the top or bottom edge of the safe area; and the interstitial, a card
// over the dimmed screen ("Drive the Jeep!") with a close button in the
// top-right corner of the safe area. The banner draws above the match
// interface and below the windows, the interstitial above the windows too;
// each shows only while the ad service has it up. Keeps
// its sprites, so it must outlive the views.
class AdLayout {
public:
    static constexpr int kBannerSortingOrder = 40; // above the HUD and controls
    // above the banner, the menus and the windows (the standings' 2x reward
    // shows it over them), below the busy ring and the screen cover
    static constexpr int kInterstitialSortingOrder = 150;

    struct Views {
        Engine::GameObject *root = nullptr;
        Quorv::Zindar::UI::AdBanner *banner = nullptr;
        Quorv::Zindar::UI::AdInterstitial *interstitial = nullptr;
    };

    AdLayout();
    ~AdLayout();
    AdLayout(const AdLayout &) = delete;
    AdLayout &operator=(const AdLayout &) = delete;

    // `atlas` may be null (plain shapes), `clickSound` too (a silent close
    // button); both outlive the views. A null parent makes a root that
    // survives scene loads.
    Views Build(Engine::World &world, const IconAtlas *atlas, const Engine::AudioClip *clickSound,
                Engine::Transform *parent = nullptr);

private:
    struct Sprites;

    std::unique_ptr<Sprites> _sprites;
};

} // namespace Zindar::Content::Ui
