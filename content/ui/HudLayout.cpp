/*
 * Describes the match interface as prefabs whose builder functions create the HUD, the respawn
 * panel and the fullscreen text, each on its own canvas. MakeTemplates prepares the shared
 * sprites, damage icons and kill feed line first, and the builders then only read them. Build
 * makes one copy of each prefab and returns the components that control them. The builders capture
 * this layout and pass out plain pointers to what it owns, so it must outlive the prefabs and
 * their copies.
 */
#include "content/ui/HudLayout.h"

#include "content/ui/IconAtlas.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/ThreatLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "fx/AudioPlayer.h"
#include "ui/FullscreenText.h"
#include "ui/FullscreenTextCompositor.h"
#include "ui/HudController.h"
#include "ui/HudTimer.h"
#include "ui/Killfeed.h"
#include "ui/KillfeedEntry.h"
#include "ui/Minimap.h"
#include "ui/Respawn.h"
#include "uikit/ScaleTweener.h"

#include <string>

namespace Zindar::Content::Ui {

HudLayout::HudLayout() = default;
// The unique_ptr members need complete types where they are destroyed, and the includes above
// provide them here.
HudLayout::~HudLayout() = default;

using namespace Quorv::Zindar;
using namespace MenuWidgets;
using Quorv::GamedevKit::DataStructures::TweenKey;
using Quorv::GamedevKit::Utils::Easings;

namespace {

constexpr int kHudOrder = 10;
constexpr int kRespawnOrder = 20;
constexpr int kTextOrder = 30;
// below this a 320x200 window would draw the kill feed's names in 5 px type
constexpr float kMinScale = 0.3f;

} // namespace

// Returns a plain pointer to a sprite that _sprites owns. The pointer stays valid as the container
// grows, because growth moves the unique_ptr and not the sprite it holds.
const Engine::Sprite *HudLayout::Icon(const IconAtlas *atlas, int icon, const char *name) {
    if (atlas) {
        const IconRect r = atlas->Rect(static_cast<Ui::Icon>(icon));
        _sprites.push_back(std::make_unique<Engine::Sprite>(
            name, &atlas->GetTexture(), Engine::UiRect{glm::vec2(r.x, r.y), glm::vec2(r.width, r.height)}));
    } else {
        // Without an atlas the sprite has only a size, 128 by 128, and no texture, so callers
        // still get a usable non-null pointer.
        _sprites.push_back(std::make_unique<Engine::Sprite>(name, glm::vec2(128.0f)));
    }
    return _sprites.back().get();
}

void HudLayout::MakeTemplates(const IconAtlas *atlas, int hudId, int respawnId, int textId) {
    // The templates are made once. A later call returns here, so the atlas and the identifiers of
    // the first call stay in force.
    if (_hud) return;
    _damageLibrary = std::make_unique<Tuning::DamageLibrary>(Tuning::DamageLibrary::DamageIconLibrary{
        {Game::Damage::Source::Cannon, Icon(atlas, static_cast<int>(Ui::Icon::Cannon), "feed_cannon")},
        {Game::Damage::Source::MachineGun, Icon(atlas, static_cast<int>(Ui::Icon::MachineGun), "feed_machine_gun")},
        {Game::Damage::Source::Ram, Icon(atlas, static_cast<int>(Ui::Icon::Ram), "feed_ram")},
        {Game::Damage::Source::SawBlade, Icon(atlas, static_cast<int>(Ui::Icon::SawBlade), "feed_saw_blade")},
        {Game::Damage::Source::Environment, Icon(atlas, static_cast<int>(Ui::Icon::Skull), "feed_hazard")},
    });
    _threats = std::make_unique<ThreatLayout>();
    _skull = Icon(atlas, static_cast<int>(Ui::Icon::Skull), "hud_kills");
    _panel = Icon(atlas, static_cast<int>(Ui::Icon::Panel), "hud_panel");

    _entryTemplate = std::make_unique<Engine::Prefab>("KillfeedEntry", [](Engine::World &world,
                                                                          Engine::Transform *parent) {
        // The 420-unit line splits into killer 0 to 180, icon 186 to 234 and victim 240 to 420,
        // leaving 6 units on either side of the icon. The killer's name is aligned right and the
        // victim's left, so both names sit against the icon whatever their length.
        Engine::RectTransform *line = Rect(world, parent, "KillfeedEntry", {1.0f, 1.0f}, {0.0f, 0.0f}, {420.0f, 36.0f});
        Engine::Text *killer = Label(
            Rect(world, &line->GetGameObject()->GetTransform(), "Killer", {0.0f, 0.5f}, {0.0f, 0.0f}, {180.0f, 36.0f}),
            22.0f, true, Engine::TextAnchor::MiddleRight);
        killer->SetEllipsis(true); // a long name ends in "…" rather than under the icon
        auto *iconRect =
            Rect(world, &line->GetGameObject()->GetTransform(), "Source", {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 32.0f});
        auto *icon = iconRect->GetGameObject()->AddComponent<Engine::Image>();
        icon->SetRaycastTarget(false);
        Engine::Text *victim = Label(
            Rect(world, &line->GetGameObject()->GetTransform(), "Victim", {1.0f, 0.5f}, {0.0f, 0.0f}, {180.0f, 36.0f}),
            22.0f, true, Engine::TextAnchor::MiddleLeft);
        victim->SetEllipsis(true);
        line->GetGameObject()->AddComponent<UI::KillfeedEntry>()->SetParts(killer, icon, victim);
        return line->GetGameObject();
    });

    // The builder runs at instantiation, not here, so it reads the layout's members as they are at
    // that moment.
    _hud = std::make_unique<Engine::Prefab>("HUD", [this, hudId](Engine::World &world, Engine::Transform *parent) {
        return BuildHud(world, parent, hudId);
    });
    _respawn =
        std::make_unique<Engine::Prefab>("Respawn", [this, respawnId](Engine::World &world, Engine::Transform *parent) {
            return BuildRespawn(world, parent, respawnId);
        });
    _text = std::make_unique<Engine::Prefab>(
        "FullscreenText",
        [this, textId](Engine::World &world, Engine::Transform *parent) { return BuildText(world, parent, textId); });
}

HudParts HudLayout::Build(Engine::World &world, const IconAtlas *atlas) {
    // The identifier -1 is used only if the templates don't exist yet; otherwise the copies carry
    // the identifiers given earlier.
    MakeTemplates(atlas, -1, -1, -1);
    HudParts hud;
    // The order here fixes the indices used below: 0 is the HUD, 1 the respawn panel and 2 the
    // fullscreen text.
    Engine::GameObject *roots[3] = {_hud->Instantiate(world, nullptr), _respawn->Instantiate(world, nullptr),
                                    _text->Instantiate(world, nullptr)};
    for (Engine::GameObject *root : roots) world.DontDestroyOnLoad(root);
    hud.controller = roots[0]->GetComponent<UI::HUDController>();
    hud.respawn = roots[1]->GetComponent<UI::Respawn>();
    hud.fullscreenText = roots[2]->GetComponent<UI::FullscreenText>();
    return hud;
}

Engine::GameObject *HudLayout::BuildHud(Engine::World &world, Engine::Transform *parent, int id) const {
    // everything sits clear of a notch and rounded corners
    Engine::Transform *hudT = nullptr;
    Engine::GameObject *hudRoot = MakeCanvas(world, parent, "HUD", kHudOrder, hudT);
    // With this floor the feed's 22-unit type is never scaled below 22 * 0.3 = 6.6 px.
    hudRoot->GetComponent<Engine::Canvas>()->SetMinScaleFactor(kMinScale);
    auto *killIcon = Rect(world, hudT, "KillIcon", {0.0f, 1.0f}, {24.0f, -20.0f}, {48.0f, 48.0f});
    killIcon->GetGameObject()->AddComponent<Engine::Image>()->SetSprite(_skull);
    Engine::Text *killCount = Label(Rect(world, hudT, "KillCount", {0.0f, 1.0f}, {80.0f, -20.0f}, {120.0f, 48.0f}),
                                    40.0f, true, Engine::TextAnchor::MiddleLeft);
    killCount->SetText("0");
    killCount->SetShrinkToFit(true); // a box a little short for the type at some scales must not drop the line
    Engine::Text *clock = Label(Rect(world, hudT, "Timer", {0.5f, 1.0f}, {0.0f, -16.0f}, {200.0f, 56.0f}), 44.0f, true,
                                Engine::TextAnchor::MiddleCenter);
    clock->SetShrinkToFit(true);
    hudRoot->AddComponent<UI::Timer>()->SetTimerText(clock);
    auto *feedRect = Rect(world, hudT, "Killfeed", {1.0f, 1.0f}, {-24.0f, -20.0f}, {420.0f, 300.0f});
    auto *feed = feedRect->GetGameObject()->AddComponent<UI::Killfeed>();
    feed->SetDamageLibrary(_damageLibrary.get());
    feed->SetKillfeedEntry(_entryTemplate.get());
    // A feed line is 36 units tall, so a step of 40 leaves 4 between lines, and seven steps (280)
    // fit in the 300-unit box.
    feed->SetLineHeight(40.0f);
    // under the kill count, clear of the joystick's resting place at the bottom left
    auto *mapRect = Rect(world, hudT, "Minimap", {0.0f, 1.0f}, {24.0f, -84.0f}, {200.0f, 200.0f});
    auto *mapImage = mapRect->GetGameObject()->AddComponent<Engine::RawImage>();
    mapImage->SetRaycastTarget(false);
    auto *minimap = mapRect->GetGameObject()->AddComponent<UI::Minimap>();
    minimap->SetTargetImage(mapImage);
    // One order lower than the HUD puts the threat canvas at 9, so the counters and the minimap
    // are drawn over it.
    _threats->Build(world, hudRoot->GetTransform(), kHudOrder - 1);
    auto *controller = hudRoot->AddComponent<UI::HUDController>();
    controller->SetId(id);
    controller->SetParts(killCount, feed, minimap);
    // Only the canvas is switched off. The object stays active, so the interface is hidden without
    // deactivating the controller and the timer on the same root.
    hudRoot->GetComponent<Engine::Canvas>()->SetEnabled(false);
    return hudRoot;
}

Engine::GameObject *HudLayout::BuildRespawn(Engine::World &world, Engine::Transform *parent, int id) const {
    Engine::GameObject *respawnRoot = MakeCanvasRoot(world, parent, "Respawn", kRespawnOrder);
    Engine::Transform *respawnT = &respawnRoot->GetTransform();
    auto *back = Rect(world, respawnT, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 240.0f});
    // MakeTemplates sets _panel before it creates the respawn prefab, so the pointer can be
    // dereferenced whenever a copy is built.
    Fill(back, *_panel, {0.0f, 0.0f, 0.0f, 0.6f}, true);
    Engine::Text *killer = Label(
        Rect(world, &back->GetGameObject()->GetTransform(), "Killer", {0.5f, 1.0f}, {0.0f, -20.0f}, {520.0f, 60.0f}),
        30.0f, false, Engine::TextAnchor::MiddleCenter);
    killer->SetRichText(true);
    // a line of 96 px type is taller than 96 px: a shorter box would drop it
    Engine::Text *countdown = Label(
        Rect(world, &back->GetGameObject()->GetTransform(), "Timer", {0.5f, 0.0f}, {0.0f, 10.0f}, {200.0f, 140.0f}),
        96.0f, true, Engine::TextAnchor::MiddleCenter);
    respawnRoot->AddComponent<Audio::AudioPlayer>();
    auto *respawn = respawnRoot->AddComponent<UI::Respawn>();
    respawn->SetId(id);
    respawn->SetParts(countdown, killer);
    respawn->SetKillerColor({1.0f, 0.35f, 0.25f, 1.0f});
    // The clip is read as each copy is built, so it has to be set before the prefab is
    // instantiated.
    respawn->SetCountdownClip(_countdownClip);
    respawnRoot->GetComponent<Engine::Canvas>()->SetEnabled(false);
    return respawnRoot;
}

Engine::GameObject *HudLayout::BuildText(Engine::World &world, Engine::Transform *parent, int id) const {
    // count-in and "Time's Up!"
    Engine::GameObject *textRoot = MakeCanvasRoot(world, parent, "FullscreenText", kTextOrder);
    auto *textRect = Rect(world, &textRoot->GetTransform(), "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 240.0f});
    Engine::Text *big = Label(textRect, 160.0f, true, Engine::TextAnchor::MiddleCenter);
    big->SetRichText(true);
    // The tweener sits on the text's own object, so scaling affects the words and not the canvas
    // root.
    auto *scaler = textRect->GetGameObject()->AddComponent<Quorv::UIKit::Tweeners::ScaleTweener>();
    auto *compositor = textRoot->AddComponent<UI::FullscreenTextCompositor>();
    compositor->SetTextTweener(scaler);
    compositor->SetScales({2.0f, 2.0f, 1.0f}, {1.6f, 1.6f, 1.0f}, {1.3f, 1.3f, 1.0f});
    // OutBack runs a little past its target and then settles back, which gives the words a small
    // bounce at both the start and the end of a match.
    compositor->SetStartGameTweenKey(TweenKey(1.0f, Easings::Type::OutBack));
    compositor->SetEndGameTweenKey(TweenKey(1.0f, Easings::Type::OutBack));
    auto *fullscreenText = textRoot->AddComponent<UI::FullscreenText>();
    fullscreenText->SetId(id);
    fullscreenText->SetText(big);
    // Here the text object is deactivated and the canvas stays enabled, unlike the other two
    // roots. The compositor and the text controller live on the root, so they stay active while
    // the words are hidden.
    textRect->GetGameObject()->SetActive(false);
    return textRoot;
}

} // namespace Zindar::Content::Ui
