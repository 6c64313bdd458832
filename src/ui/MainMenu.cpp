/*
 * Keeps the menu's labels in step with the user's data and passes button clicks on to the
 * managers. While enabled it listens to the DataManager's coin and nickname events, and it reads
 * both values once on enabling, so the labels do not wait for a change. Each new balance is
 * written to its label and then fitted to the label's box. Managers are looked up at each use, and
 * a click does nothing when its manager or window is absent.
 */
#include "ui/MainMenu.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "match/GameManager.h"
#include "ui/CarSelection.h"
#include "ui/EditNickname.h"
#include "ui/UIManager.h"
#include "ui/Window.h"

#include <fmt/format.h>

#include <cmath>

namespace Quorv::Zindar::UI {

namespace {

// Share of the box a fitted balance may fill: drawn sizes are rounded to
// whole pixels at the window's scale, which can make them a little wider.
constexpr float kCoinsTextRoom = 0.95f;

} // namespace

void MainMenu::SetParts(Engine::Text *nicknameText, Engine::Text *coinsText, Engine::RectTransform *carSelectionRect) {
    _nicknameText = nicknameText;
    _coinsText = coinsText;
    // Kept apart from the label because FitCoinsText overwrites the label's own size. Pass a label
    // that still has its authored size, or a shrunken one becomes the new upper limit.
    _coinsFontSize = coinsText ? coinsText->FontSize() : 0.0f;
    _carSelectionRect = carSelectionRect;
}

void MainMenu::Awake() {
    _carSelection = GetGameObject()->GetComponent<CarSelection>();
    _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
}

void MainMenu::Start() {
    if (!_rectTransform || !_carSelectionRect) return;
    // A menu 1920 units wide leaves 1320 for the car area; the height stays as laid out.
    _carSelectionRect->SetSize({_rectTransform->Size().x - SidePanelsWidth, _carSelectionRect->Size().y});
}

void MainMenu::OnEnable() {
    if (_settingsButton) {
        const Managers::UIManager *ui = Managers::UIManager::Instance();
        // Without a UIManager the button is hidden too.
        _settingsButton->SetActive(ui && ui->HasSettingsWindow());
    }
    if (Managers::DataManager *data = Managers::DataManager::Instance()) {
        data->onCoinsChangedEvent.Subscribe(this, &MainMenu::UpdateCoinsPanel);
        data->onNicknameChangedEvent.Subscribe(this, &MainMenu::UpdateNicknamePanel);
    } else {
        Engine::Log::Error("MainMenu: no DataManager; the nickname and coins stay blank");
    }
    RefreshData();
}

void MainMenu::OnDisable() {
    // The manager may be gone before the menu is switched off; then there is nothing to
    // unsubscribe from.
    Managers::DataManager *data = Managers::DataManager::Instance();
    if (!data) return;
    data->onCoinsChangedEvent.Unsubscribe(this, &MainMenu::UpdateCoinsPanel);
    data->onNicknameChangedEvent.Unsubscribe(this, &MainMenu::UpdateNicknamePanel);
}

void MainMenu::RefreshData() {
    const Managers::DataManager *data = Managers::DataManager::Instance();
    if (data) {
        // A user without a nickname yet gets a blank label.
        UpdateNicknamePanel(data->Nickname().value_or(std::string()));
        UpdateCoinsPanel(data->Coins());
    }
    if (_carSelection) _carSelection->GetUnlockedCars();
}

void MainMenu::UpdateNicknamePanel(const std::string &nickname) {
    if (_nicknameText) _nicknameText->SetText(nickname);
}

void MainMenu::UpdateCoinsPanel(std::int32_t coins) {
    if (!_coinsText) return;
    // The text is set first, since the fit measures what the label holds.
    _coinsText->SetText(fmt::format("{}", coins));
    FitCoinsText();
}

void MainMenu::FitCoinsText() {
    Engine::UiSystem *system = Engine::UiSystem::CurrentOrNull();
    const auto *box = _coinsText->GetComponent<Engine::RectTransform>();
    // A size of zero also stands for a missing label in SetParts. The label itself is not checked
    // here; UpdateCoinsPanel has done that.
    if (!system || !box || _coinsFontSize <= 0.0f) return; // nothing is drawn
    // measured on one line at the authored size, in interface units
    Engine::Font &font = _coinsText->GetFont() ? *_coinsText->GetFont() : system->DefaultFont(_coinsText->Bold());
    Engine::TextLayoutSettings oneLine;
    oneLine.rect.size = box->Size();
    // Overflow keeps the line from being wrapped or cut to the box, so the extent is the full
    // width of the balance.
    oneLine.horizontal = Engine::HorizontalOverflow::Overflow;
    oneLine.vertical = Engine::VerticalOverflow::Overflow;
    oneLine.richText = _coinsText->RichText();
    _coinsMeasure.Build(_coinsText->GetText(), font.Atlas(static_cast<int>(std::lround(_coinsFontSize))), oneLine);
    const float width = _coinsMeasure.Extent().x;
    const float room = box->Size().x * kCoinsTextRoom;
    // In a box 200 wide the room is 190; a balance 250 wide at size 40 is drawn at 40 × 190 / 250
    // = 30.4. Scaling starts from the authored size each time, so a shorter balance later grows
    // back.
    _coinsText->SetFontSize(width > room ? _coinsFontSize * room / width : _coinsFontSize);
}

void MainMenu::OnEditNicknameClicked() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui) return;
    if (Windows::EditNickname *window = ui->EditNicknameWindow()) window->Show();
}

void MainMenu::OnPlayButtonClicked() {
    if (Managers::GameManager *manager = Managers::GameManager::Instance()) manager->LoadGameScene();
}

void MainMenu::OnSettingsButtonClicked() {
    Managers::UIManager *ui = Managers::UIManager::Instance();
    if (!ui) return;
    if (Windows::Window *settings = ui->SettingsWindow()) settings->Show();
}

} // namespace Quorv::Zindar::UI
