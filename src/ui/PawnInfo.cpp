/*
 * Keeps a pawn's label in step with the pawn and lays it over the pawn on screen. Awake hooks the
 * pawn's callbacks, which from then on write the texts and bars. OnEnable and OnDisable keep a
 * list of labels for each world; PlaceAll works out one camera's matrix and runs Place for the
 * labels in that list. Place turns a canvas on once its spot is known to be in view, and Hide
 * turns it off again.
 */
#include "ui/PawnInfo.h"

#include "combat/Car.h"
#include "combat/Pawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/SkillButtonController.h"
#include "uikit/SlicedFilledImageSlider.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quorv::Zindar::UI {

namespace {

constexpr float kFullSizeDistance = 14.0f; // metres: nearer labels are drawn at their authored size
constexpr float kLargest = 1.15f;
constexpr float kSmallest = 0.5f;
constexpr float kOffScreenMargin = 0.1f; // of the half screen: a label half out still shows
constexpr int kNearestOrder = -1;        // below the HUD; nearer labels over farther ones
constexpr int kFarthestOrder = -2000;

void SetShown(Engine::GameObject *object, bool shown) {
    if (object) object->SetActive(shown);
}
// For a component, the whole object it sits on is switched. A GameObject pointer takes the
// overload above, since a non-template wins an equal match.
template <typename T> void SetShown(T *part, bool shown) {
    if (part) part->GetGameObject()->SetActive(shown);
}

// the enabled labels of one world
struct EnabledLabels {
    std::vector<PawnInfo *> list;
};

std::vector<PawnInfo *> &EnabledIn(Engine::World &world) { return world.Own<EnabledLabels>().list; }

} // namespace

std::vector<PawnInfo *> &PawnInfo::Enabled() { return Engine::World::Local<EnabledLabels>().list; }

void PawnInfo::Awake() {
    if (!_authored.anchor && _authored.anchorObject)
        _authored.anchor = _authored.anchorObject->GetComponent<Engine::MeshRenderer>();
    Game::Pawn *pawn = _authored.target;
    if (!pawn) {
        Engine::Log::Warn("Pawn label '{}' has no target pawn; it stays blank", GetGameObject()->Name());
        return;
    }
    Game::Health &health = pawn->GetHealth();
    // The callbacks hold a bare pointer to this label, so it has to outlive any call the pawn
    // makes through them.
    health.SetOnArmorChanged([this](float armor) { OnArmorChanged(armor); });
    health.SetOnArmorDestroyed([this] { SetArmorShown(false); });
    health.SetOnArmorPickup([this] { SetArmorShown(true); });
    health.SetOnHealthChanged([this](float value) { UpdateHealth(value); });
    pawn->SetOnIdChanged([this](int id) { OnIdChanged(id); });
    pawn->SetOnCarAssigned([this] { OnCarAssigned(); });
    SetArmorShown(false);
}

void PawnInfo::OnEnable() {
    std::vector<PawnInfo *> &enabled = EnabledIn(GetWorld());
    if (enabled.capacity() == 0) enabled.reserve(64); // a crowded arena's labels, before play
    enabled.push_back(this);
}

void PawnInfo::OnDisable() {
    std::vector<PawnInfo *> &enabled = EnabledIn(GetWorld());
    // The last label fills the slot of the leaving one, which changes the list's order; drawing
    // does not rely on it, as Place sets the sorting order by distance.
    const auto at = std::find(enabled.begin(), enabled.end(), this);
    if (at == enabled.end()) return;
    *at = enabled.back();
    enabled.pop_back();
}

void PawnInfo::Initialize() {
    SetCrownActive(false);
    Hide();
}

void PawnInfo::SetCrownActive(bool value) { SetShown(_authored.crown, value); }

bool PawnInfo::Shown() const { return _authored.canvas && _authored.canvas->Enabled(); }

void PawnInfo::Hide() {
    if (_authored.canvas && _authored.canvas->Enabled()) _authored.canvas->SetEnabled(false);
}

// ---- texts and bars

void PawnInfo::UpdateHealth(float health) {
    if (_authored.healthBar) _authored.healthBar->SetValue(health);
    // The shown value starts at -1e30, so the first real reading is written.
    if (health == _shownHealth || !_authored.healthText) return;
    _shownHealth = health;
    _authored.healthText->SetText(SkillButtonController::FormatSeconds(health, _healthBuffer));
}

void PawnInfo::OnArmorChanged(float armor) {
    if (_authored.armorBar) _authored.armorBar->SetValue(armor);
    if (armor == _shownArmor || !_authored.armorText) return;
    _shownArmor = armor;
    _authored.armorText->SetText(SkillButtonController::FormatSeconds(armor, _armorBuffer));
}

void PawnInfo::SetArmorShown(bool shown) {
    SetShown(_authored.slashText, shown);
    SetShown(_authored.armorBar, shown);
    SetShown(_authored.armorText, shown);
}

void PawnInfo::OnIdChanged(int id) {
    if (!_authored.nicknameText) return;
    const Managers::GameManager *manager = Managers::GameManager::Instance();
    const Players::Player *player = manager ? manager->GetPlayer(id) : nullptr;
    // With no manager or no player for this id the text is emptied, so a former name does not
    // linger.
    _authored.nicknameText->SetText(player ? std::string_view(player->Nickname()) : std::string_view());
}

void PawnInfo::OnCarAssigned() {
    const Game::Car *car = _authored.target ? _authored.target->GetCar() : nullptr;
    if (!car) return;
    if (_authored.armorBar) _authored.armorBar->SetMaxValue(car->Data().MaxArmor());
    if (_authored.healthBar) _authored.healthBar->SetMaxValue(car->Data().MaxHealth());
    // Health is shown full at once, without waiting for a change; armor gets only its limit here
    // and its value from the callback.
    UpdateHealth(car->Data().MaxHealth());
}

// ---- placement

float PawnInfo::ScaleAt(float distance) {
    // Written as a negation so that NaN is caught along with zero, before the division.
    if (!(distance > 0.0f)) return kLargest;
    // in eighths: each drawn size of a label's type is a font atlas of its
    // own, so a few sizes are made once instead of new ones all match long
    const float scale = std::clamp(kFullSizeDistance / distance, kSmallest, kLargest);
    // At 20 m, 14 / 20 = 0.7 is 5.6 eighths, which rounds to 6 and gives 0.75. At 10 m, 1.4 is cut
    // to 1.15 and rounds to 1.125.
    return std::clamp(std::round(scale * 8.0f) / 8.0f, kSmallest, kLargest);
}

glm::vec3 PawnInfo::Spot(float alpha) const {
    glm::vec3 origin{0.0f};
    if (_authored.anchor)
        origin = glm::vec3(_authored.anchor->WorldMatrixInternal(alpha) * glm::vec4(_authored.anchorToPawn, 1.0f));
    else if (_authored.target)
        origin = _authored.target->GetTransform()->Position();
    // The height is added in world space, after the anchor's matrix, so a tilted car does not
    // swing its label sideways.
    return origin + glm::vec3(0.0f, _authored.height, 0.0f);
}

bool PawnInfo::Place(const glm::mat4 &viewProjection, glm::vec3 eye, glm::vec2 window, float alpha, float farthest) {
    if (!_authored.canvas || !_authored.label) return false;
    const glm::vec3 spot = Spot(alpha);
    const float distance = glm::length(spot - eye);
    if (farthest > 0.0f && distance > farthest) {
        Hide();
        return false;
    }
    const glm::vec4 clip = viewProjection * glm::vec4(spot, 1.0f);
    const float reach = 1.0f + kOffScreenMargin;
    // A spot behind the camera has a negative w, and dividing by it would mirror the spot onto the
    // screen, so w is tested first. Scaling the limits by w checks the range of -1.1 to 1.1
    // without dividing.
    if (!(clip.w > 1.0e-4f) || std::fabs(clip.x) > reach * clip.w || std::fabs(clip.y) > reach * clip.w ||
        clip.z > clip.w) {
        Hide();
        return false;
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // interface units from the bottom-left, as the label's anchors count
    const float units = _authored.canvas->ScaleFactor();
    // The middle of the view, 0, becomes 0.5 and so pixel 960 in a window 1920 wide; at a scale
    // factor of 2 that is 480 units.
    const glm::vec2 pixel = (ndc * 0.5f + 0.5f) * window;
    _authored.label->SetAnchoredPosition(pixel / units);
    const float scale = ScaleAt(distance);
    _authored.label->GetTransform()->SetLocalScale({scale, scale, 1.0f});
    // Four orders to a metre: 10 m gives -1 - 40 = -41, and from about 500 m on labels share
    // -2000. The cap keeps a huge distance from overflowing the cast to int.
    const int order = kNearestOrder - static_cast<int>(std::min(distance * 4.0f, 1.0e6f));
    _authored.canvas->SetSortingOrder(std::max(order, kFarthestOrder));
    // Turned on last, when position, size and order are already those of this frame.
    if (!_authored.canvas->Enabled()) _authored.canvas->SetEnabled(true);
    return true;
}

void PawnInfo::PlaceAll(const Engine::Camera &camera, float interpolationAlpha) {
    const glm::vec2 window = Engine::UiScreen::WindowSize();
    // A window without height would make the aspect ratio below divide by zero.
    if (!(window.x > 0.0f) || !(window.y > 0.0f)) return;
    const glm::mat4 viewProjection = camera.ProjectionMatrix(window.x / window.y) * camera.ViewMatrix();
    const glm::vec3 eye = camera.GetTransform()->Position();
    const Engine::World *world = &camera.GetWorld();
    // until a quality level is chosen every label shows
    const float farthest =
        Engine::QualitySettings::Version() > 0 ? Engine::QualitySettings::Current().labelDistance : 0.0f;
    // Nothing called from here may enable or disable a label, since that changes the list while it
    // is being walked; Place switches only the canvas.
    for (PawnInfo *info : EnabledIn(camera.GetWorld()))
        if (&info->GetWorld() == world) info->Place(viewProjection, eye, window, interpolationAlpha, farthest);
}

} // namespace Quorv::Zindar::UI
