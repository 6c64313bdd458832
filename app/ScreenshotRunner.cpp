/*
 * Brings the game to a named screen state and saves one picture of it. Run acts through the game
 * manager and the windows' own button handlers, stepping the host's frames in between, and each
 * case of its switch leaves in reached whether the state was arrived at. Only then is a frame
 * drawn and saved; a failure is told on err and gives 1. What atSeconds counts from depends on the
 * case: the play clock in some, the load, an opened window or a settled menu in others.
 */
#include "app/ScreenshotRunner.h"

#include "app/HazardMoment.h"
#include "app/WindowHost.h"
#include "combat/FollowCamera.h"
#include "content/GameBootstrap.h"
#include "content/ui/SignInLayout.h"
#include "data/DataManager.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Window.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/AdInterstitial.h"
#include "ui/CarSelection.h"
#include "ui/DamageMarkers.h"
#include "ui/EnemyArrows.h"
#include "ui/FirstMatchHints.h"
#include "ui/FpsCounter.h"
#include "ui/FullscreenText.h"
#include "ui/Generic.h"
#include "ui/InputNickname.h"
#include "ui/Killfeed.h"
#include "ui/MainMenu.h"
#include "ui/MainMenuCompositor.h"
#include "ui/Pause.h"
#include "ui/PostGame.h"
#include "ui/Settings.h"
#include "ui/SignIn.h"
#include "ui/ThreatHud.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Zindar::App {

using namespace Quorv::Zindar;
using State = Managers::GameManager::State;

namespace {

constexpr float kFrameTime = WindowHost::kFrameTime;
constexpr int kFramesPerSecond = WindowHost::kFramesPerSecond;
constexpr int kStartFrames = WindowHost::kStartFrames;

} // namespace

namespace {

// The count-in's number on screen, or 0.
int CountInShown(const Engine::World &world) {
    std::vector<UI::FullscreenText *> texts;
    world.FindObjectsOfType(texts);
    for (const UI::FullscreenText *text : texts) {
        const Engine::Text *label = text->GetText();
        // A text object can exist while it is hidden, so only one active in the hierarchy counts
        // as on screen.
        if (!label || !label->GetGameObject()->ActiveInHierarchy()) continue;
        const std::string &shown = label->GetText();
        // Just a single digit from 1 to 9 is taken for a count, so a longer message in the same
        // kind of text is passed over.
        if (shown.size() == 1 && shown[0] >= '1' && shown[0] <= '9') return shown[0] - '0';
    }
    return 0;
}

// Opens the shop view and moves the carousel on to the first car the user
// does not own; false when the menu is not up or every car is owned.
bool OpenShopOnLockedCar(Engine::World &world) {
    auto *compositor = world.FindObjectOfType<UI::MainMenuCompositor>();
    auto *selection = world.FindObjectOfType<UI::CarSelection>();
    if (!compositor || !selection) return false;
    compositor->ShowShopMenu();
    const std::vector<bool> &owned = selection->UnlockedCars();
    for (std::size_t i = 0; i < owned.size(); ++i) {
        // The carousel moves one car per click. With the first two cars owned and the carousel at
        // 0, the loop below clicks twice and stops at index 2.
        if (owned[i]) continue;
        while (selection->CurrentIndex() < static_cast<int>(i)) selection->OnNextButtonClicked();
        return true;
    }
    return false;
}

// A window that does not exist and one that exists but is hidden both give false.
template <typename W> bool WindowShown(const Engine::World &world) {
    const W *window = world.FindObjectOfType<W>();
    return window && window->Shown();
}

std::size_t KillfeedLines(const Engine::World &world) {
    const UI::Killfeed *feed = world.FindObjectOfType<UI::Killfeed>();
    return feed ? feed->ActiveEntries().size() : 0;
}

} // namespace

int ScreenshotRunner::Run(const std::string &path, ScreenState state, std::optional<float> atSeconds, std::ostream &out,
                          std::ostream &err) {
    if (!_host.HasGame()) return 1;
    Managers::GameManager &manager = *_host.Game().Manager();
    const std::string_view name = ScreenStates::Name(state);
    // Looked up anew at each call, since there may be no player yet; userIs tests for null for
    // that reason.
    auto user = [&manager] { return manager.GetPlayer(0); };
    auto playSeconds = [this, &manager] {
        const auto left = manager.CurrentModeDuration();
        const auto length = _host.Game().GameMode().ModeDuration();
        // The manager's clock counts down, so the time played is the full length less what is
        // left. With 5:00 in all and 4:45 left, this is 1 * 60 + (0 - 45) = 15 seconds.
        return (length.Minute() - left.Minute()) * 60.0f + (length.Second() - left.Second());
    };
    auto userIs = [&user](Players::Player::State wanted) {
        const Players::Player *u = user();
        return u && u->CurrentState() == wanted;
    };
    // The added half rounds to the nearest frame: 19.8 becomes 20, where the cast alone would give
    // 19.
    auto frames = [](float seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5f); };
    // Starts false, so a case has to prove its state before a picture is saved.
    bool reached = false;
    switch (state) {
    case ScreenState::Nickname:
        // the window is up from the first frames; its opening settles first
        _host.StepFrames(atSeconds ? frames(*atSeconds) : 30);
        reached = manager.CurrentState() == State::MainMenu;
        break;
    case ScreenState::CountIn:
        manager.LoadGameScene();
        if (atSeconds) {
            _host.StepFrames(frames(*atSeconds)); // from the load
            // A time past the end of the count-in finds the manager in another state and fails, so
            // no picture of play is saved under this name.
            reached = manager.CurrentState() == State::PreGame;
        } else {
            // a third of the way through the "2"
            reached = _host.StepUntil([this] { return CountInShown(_host.World()) == 2; }, kStartFrames);
            _host.StepFrames(20);
        }
        break;
    case ScreenState::Match:
        if (atSeconds) {
            // A given time is taken as it comes, without waiting for kills or for the user's car
            // to be alive.
            reached = _host.StepToPlaySeconds(*atSeconds);
            break;
        }
        // some way in, with kills in the feed and the user's car a while on the road
        reached = _host.StartMatch() && _host.StepUntil(
                                            [&, aliveFrames = 0]() mutable {
                                                // Counts the calls in a row that find the car alive
                                                // and falls back to 0 when it is not, so three
                                                // unbroken seconds are needed. The lambda is mutable
                                                // because the count lives inside it.
                                                aliveFrames =
                                                    userIs(Players::Player::State::Alive) ? aliveFrames + 1 : 0;
                                                return playSeconds() >= 15.0f && KillfeedLines(_host.World()) >= 2 &&
                                                       aliveFrames >= 3 * kFramesPerSecond;
                                            },
                                            frames(180.0f));
        break;
    case ScreenState::Respawn:
        // a second into the countdown after the user's next death
        reached = (atSeconds ? _host.StepToPlaySeconds(*atSeconds) : _host.StartMatch()) &&
                  _host.StepUntil([&] { return userIs(Players::Player::State::Dead); }, frames(240.0f));
        if (reached) {
            _host.StepFrames(kFramesPerSecond);
            // Tested again because the car may have respawned during the second just stepped, and
            // the panel would be gone.
            reached = userIs(Players::Player::State::Dead);
        }
        break;
    case ScreenState::Pause:
        reached = _host.StepToPlaySeconds(atSeconds ? *atSeconds : 8.0f);
        if (reached) {
            // Pausing comes after the play time is reached; the frames that follow let the window
            // open before the shot.
            manager.Pause();
            _host.StepFrames(20);
        }
        break;
    case ScreenState::Settings:
        _host.StepFrames(30);
        // With no menu in the world nothing is clicked, and the window test below then reports the
        // failure.
        if (auto *menu = _host.World().FindObjectOfType<UI::MainMenu>()) menu->OnSettingsButtonClicked();
        _host.StepFrames(atSeconds ? frames(*atSeconds) : 20);
        reached = WindowShown<Windows::Settings>(_host.World());
        break;
    case ScreenState::PauseSettings:
        reached = _host.StepToPlaySeconds(atSeconds ? *atSeconds : 8.0f);
        if (reached) {
            manager.Pause();
            _host.StepFrames(20);
            if (auto *pause = _host.World().FindObjectOfType<Windows::Pause>()) pause->OnSettingsButtonClicked();
            _host.StepFrames(20);
            // Both are required: the settings must be open with the pause window still shown
            // behind them.
            reached = WindowShown<Windows::Settings>(_host.World()) && WindowShown<Windows::Pause>(_host.World());
        }
        break;
    case ScreenState::MainMenu:
        _host.StepFrames(atSeconds ? frames(*atSeconds) : 30);
        reached = _host.World().FindObjectOfType<UI::MainMenu>() != nullptr;
        break;
    case ScreenState::CarShop:
    case ScreenState::BuyConfirm:
        // a player some matches in, with the coins for the next car
        _host.Game().Data()->SetCoins(1500);
        _host.StepFrames(30);
        reached = OpenShopOnLockedCar(_host.World());
        if (reached && state == ScreenState::BuyConfirm) {
            _host.StepFrames(30);
            // The selection is used without a null test because OpenShopOnLockedCar returns true
            // only after finding it.
            _host.World().FindObjectOfType<UI::CarSelection>()->OnBuyButtonClicked();
            reached = WindowShown<Windows::Generic>(_host.World());
        }
        // These frames come after the click, so they serve the purchase question as well as the
        // shop.
        _host.StepFrames(atSeconds ? frames(*atSeconds) : 40); // the panels have slid into place
        break;
    case ScreenState::SignIn: {
        // the start-up has gone by (and its first save's upload has landed):
        // a sign-in screen is put up again, its service held so the sign-in
        // stays under way for the shot
        _host.StepFrames(90);
        // 1 << 20 is 1,048,576 frames, far beyond the default 20 stepped below. It must be set
        // before TrySignIn, so that the request made there is already held back.
        _host.Game().Services().SetAnswerFrames(1 << 20);
        // Static, so it outlives the screen made from its template here.
        static Content::Ui::SignInLayout fallback; // until the interface manager has the screen's template
        Engine::GameObject *screen = _host.Game().Interface()->SignIn();
        if (!screen) screen = fallback.Template(_host.Game().Atlas())->Instantiate(_host.World(), nullptr);
        if (auto *signIn = screen->GetComponent<UI::SignIn>()) {
            // The empty handler is in place before the sign-in starts, so its end would not load
            // the main menu over the shot.
            signIn->SetOnLoadMainMenu([] {});
            signIn->TrySignIn();
        }
        _host.StepFrames(atSeconds ? frames(*atSeconds) : 20); // the ring has turned a little
        reached = _host.World().FindObjectOfType<UI::SignIn>() != nullptr;
        break;
    }
    case ScreenState::Fps:
        // a full graph: sixty readings of eleven frames each
        _host.FrameRateCounter().detailedLog = true;
        _host.FrameRateCounter().GetGameObject()->SetActive(true);
        reached = _host.StepToPlaySeconds(atSeconds ? *atSeconds : 12.0f);
        break;
    case ScreenState::Hazards:
        reached = (atSeconds ? _host.StepToPlaySeconds(*atSeconds) : _host.StartMatch()) &&
                  HazardMoment::Stage(
                      _host.Game(), _host.World(),
                      [this] {
                          // The final Draw adds no camera smoothing, so this callback has to place
                          // the camera itself after each world step. FixedStepFraction tells how
                          // far the frame lies between two fixed steps.
                          _host.StepWorld(kFrameTime);
                          _host.Follow().Place(_host.World().FixedStepFraction(), kFrameTime);
                      },
                      frames(120.0f));
        // the camera settles behind the car, the blasts bloom
        for (int f = 0; reached && f < 12; ++f) {
            // The same pair of calls as in the staging callback; the loop does not run at all when
            // the staging failed.
            _host.StepWorld(kFrameTime);
            _host.Follow().Place(_host.World().FixedStepFraction(), kFrameTime);
        }
        break;
    case ScreenState::Hint:
        // the first hint, faded in, early in a first match
        _host.Hints().Begin();
        // Begin has to come before the match starts, and the first hint must show within 10
        // seconds of play.
        reached = _host.StartMatch() && _host.StepUntil([this] { return _host.Hints().Showing(); }, frames(10.0f));
        if (reached) _host.StepFrames(atSeconds ? frames(*atSeconds) : 25);
        // Tested again after the extra frames: here atSeconds counts from the hint's appearance,
        // and a long wait could outlast it.
        reached = reached && _host.Hints().Showing();
        break;
    case ScreenState::Threats: {
        // the user's car just hit by someone, with a car it detects out of view
        const auto shown = [this] {
            const UI::ThreatHud *hud = _host.World().FindObjectOfType<UI::ThreatHud>();
            if (!hud || !hud->GetParts().markers || !hud->GetParts().arrows) return false;
            // Markers and arrows are placed for the current camera and window size before they are
            // read, so the test judges the view that would be drawn now.
            UI::ThreatHud::PlaceAll(_host.MainCamera(), {static_cast<float>(_host.GetWindow().Width()),
                                                         static_cast<float>(_host.GetWindow().Height())});
            const UI::DamageMarkers &markers = *hud->GetParts().markers;
            bool fresh = false;
            // One marker above 0.6 is enough; a hit already fainter than that does not count.
            for (int i = 0; i < UI::DamageMarkers::kMarkers; ++i) fresh = fresh || markers.Alpha(i) > 0.6f;
            // The fresh hit and an arrow must be there in the same frame, or the search goes on,
            // for up to 240 seconds of frames.
            return fresh && hud->GetParts().arrows->Shown() > 0;
        };
        reached = (atSeconds ? _host.StepToPlaySeconds(*atSeconds) : _host.StartMatch()) &&
                  _host.StepUntil(shown, frames(240.0f));
        break;
    }
    case ScreenState::Standings:
    case ScreenState::StandingsTwice: {
        // the whole match (--duration shortens it), then the table once it has settled
        const float length =
            _host.Game().GameMode().ModeDuration().Minute() * 60.0f + _host.Game().GameMode().ModeDuration().Second();
        // The limit is the length of the mode plus 30 seconds for the table to appear: a mode of
        // 2:30 gives 150, so the wait ends at 180 seconds.
        reached =
            _host.StartMatch() &&
            _host.StepUntil([this] { return WindowShown<Windows::PostGame>(_host.World()); }, frames(length + 30.0f));
        if (reached && state == ScreenState::StandingsTwice) {
            // the 2x button, its ad watched and closed as a player does
            _host.StepFrames(30);
            _host.World().FindObjectOfType<Windows::PostGame>()->OnTwiceRewardButtonClicked();
            // The limit here is 120 frames, not seconds, as is the 60 below.
            reached =
                _host.StepUntil([this] { return _host.World().FindObjectOfType<UI::AdInterstitial>()->Shown(); }, 120);
            _host.StepFrames(30);
            // Closed only if the advertisement did come up. The reward's message then has to
            // follow within 60 frames for the state to count.
            if (reached) _host.World().FindObjectOfType<UI::AdInterstitial>()->OnCloseButtonClicked();
            reached = reached && _host.StepUntil([this] { return WindowShown<Windows::Generic>(_host.World()); }, 60);
        }
        // atSeconds counts from the table, or from the reward's message, and not from the start of
        // the match.
        if (reached) _host.StepFrames(atSeconds ? frames(*atSeconds) : 30);
        break;
    }
    case ScreenState::NicknameRefused: {
        // spaces typed and Enter pressed, as a newcomer might
        _host.StepFrames(30);
        std::vector<Windows::InputNickname *> windows;
        _host.World().FindObjectsOfType(windows);
        // More than one nickname window may exist, so only a shown one is typed into. If none is
        // shown nothing is submitted, and the test for the message window fails.
        for (Windows::InputNickname *window : windows)
            if (window->Shown()) {
                window->NicknameField()->SetText("   ");
                // The text is read back from the field, so what is submitted is what the field
                // really holds after the typing.
                window->OnNicknameFieldSubmitted(window->NicknameField()->GetText());
            }
        _host.StepFrames(atSeconds ? frames(*atSeconds) : 30);
        reached = WindowShown<Windows::Generic>(_host.World());
        break;
    }
    }
    if (!reached) {
        err << fmt::format("zindar: the match did not reach the {} state{}\n", name,
                           atSeconds ? fmt::format(" at {} s", *atSeconds) : std::string());
        return 1;
    }
    _host.Draw(0.0f); // the camera was placed by every frame stepped; no extra smoothing
    if (!_host.Renderer().SaveScreenshot(path)) {
        err << fmt::format("zindar: cannot write the screenshot {}\n", path);
        return 1;
    }
    // The play time is printed only while a match is running or just over. The maximum with 0
    // keeps a negative time out of the line.
    const bool playing = manager.CurrentState() == State::Game || manager.CurrentState() == State::PostGame;
    out << fmt::format("wrote {} ({}x{}, seed {}, state {}{})\n", path, _host.GetWindow().Width(),
                       _host.GetWindow().Height(), _host.Game().Settings().seed, name,
                       playing ? fmt::format(", {:.2f} s of play", std::max(0.0f, playSeconds())) : std::string());
    return 0;
}

} // namespace Zindar::App
