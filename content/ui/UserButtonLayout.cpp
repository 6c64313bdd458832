/*
 * Builds the round user button from layered pieces: a rim, a face on top of it, a drawn figure and
 * a picture that starts inactive. Build makes these first and then puts the button, its click
 * sound and the controller on the rim's object. The controller gets the rim, the figure, the
 * picture and both rim colours in one Authored struct, and from then on the button's clicks go to
 * it.
 */
#include "content/ui/UserButtonLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/AudibleButton.h"
#include "ui/UserButtonController.h"

namespace Zindar::Content::Ui {

using namespace Quorv::Zindar;

namespace {

const glm::vec4 kFaceColor{0.10f, 0.12f, 0.18f, 1.0f};
const glm::vec4 kFigureColor{0.78f, 0.81f, 0.88f, 1.0f};

} // namespace

UI::UserButtonController *UserButtonLayout::Build(Engine::World &world, Engine::Transform *parent,
                                                  const MenuWidgets::Sprites &sprites,
                                                  const Engine::AudioClip *clickSound, UI::MainMenu *mainMenu,
                                                  glm::vec2 anchor, glm::vec2 position) {
    using MenuWidgets::Fill;
    using MenuWidgets::Rect;
    using MenuWidgets::Stretched;

    Engine::RectTransform *rect = Rect(world, parent, "UserButton", anchor, position, {kSize, kSize});
    Engine::Image *rim = Fill(rect, sprites.round, kSignedOutColor, false);
    // Inset by kRimWidth on each side, the face is 84 - 10 = 74 across, and the rim shows as a
    // ring around it.
    Engine::Image *face =
        Fill(Stretched(world, rect->GetTransform(), "Face", kRimWidth), sprites.round, kFaceColor, false);
    // Only the rim's image still takes presses; it covers the whole button and sits on the object
    // that holds the Button.
    face->SetRaycastTarget(false);

    // the generic user: a head over a dome of shoulders
    Engine::RectTransform *icon = Stretched(world, rect->GetTransform(), "UserIcon", kRimWidth);
    Engine::Transform *figure = icon->GetTransform();
    // The head spans -3 … 23 in height, which leaves a gap of 3 above the shoulders' top at -6.
    Fill(Rect(world, figure, "Head", {0.5f, 0.5f}, {0.0f, 10.0f}, {26.0f, 26.0f}), sprites.round, kFigureColor, false)
        ->SetRaycastTarget(false);
    // the upper half of a disc whose middle lies low on the face: its corners stay inside the rim
    Engine::Image *shoulders = Fill(Rect(world, figure, "Shoulders", {0.5f, 0.5f}, {0.0f, -28.0f}, {44.0f, 44.0f}),
                                    sprites.round, kFigureColor, false);
    // The shown half runs from -28 to -6; its corners at (±22, -28) lie about 35.6 from the
    // middle, within the face's radius of 37.
    shoulders->SetType(Engine::Image::Type::Filled);
    shoulders->SetFillMethod(Engine::Image::FillMethod::Vertical);
    shoulders->SetFillOrigin(Engine::Image::Origin::Top);
    shoulders->SetFillAmount(0.5f);
    shoulders->SetRaycastTarget(false);

    // the profile picture is a disc already, clear around
    Engine::RectTransform *pictureRect = Stretched(world, rect->GetTransform(), "UserImage", kRimWidth);
    auto *picture = pictureRect->GetGameObject()->AddComponent<Engine::RawImage>();
    picture->SetRaycastTarget(false);
    pictureRect->GetGameObject()->SetActive(false);

    auto *control = rect->GetGameObject()->AddComponent<Engine::Button>();
    // The face is the button's target graphic because the rim's colour already tells the sign-in
    // state.
    control->SetTargetGraphic(face);
    rect->GetGameObject()->AddComponent<UI::AudibleButton>()->SetOnClickSound(clickSound);
    auto *controller = rect->GetGameObject()->AddComponent<UI::UserButtonController>();
    UI::UserButtonController::Authored authored;
    authored.authenticatedColor = kSignedInColor;
    authored.notAuthenticatedColor = kSignedOutColor;
    authored.userIcon = icon->GetGameObject();
    authored.borderImage = rim;
    authored.userImage = picture;
    authored.mainMenu = mainMenu;
    authored.checkUserImageRetryInterval = kRetryInterval;
    // The parts go in before the click is subscribed, so no click can reach a controller without
    // them.
    controller->SetAuthored(authored);
    control->OnClick().Subscribe(controller, &UI::UserButtonController::OnUserButtonClicked);
    return controller;
}

} // namespace Zindar::Content::Ui
