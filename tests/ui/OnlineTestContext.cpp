/*
 * Sets up the online half of the game in a headless world and gives tests the steps to drive it.
 * The constructor points the process-wide data folder, clock and screen at test values, creates
 * the services, then the managers, and last connects saving to the cloud. From there Frame() moves
 * everything on, while SignInNow() steps the services alone. The match flow is left out until
 * MakeGameManager() adds it. The destructor puts the process-wide settings back, as the next test
 * runs in the same process.
 */
#include "ui/OnlineTestContext.h"

#include "bots/Bot.h"
#include "content/ui/WindowLayouts.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/LocalClock.h"
#include "engine/files/WholeFile.h"
#include "engine/services/OnlineServicesUpdater.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "match/GameManager.h"
#include "pooling/PoolManager.h"
#include "pooling/PoolObject.h"
#include "services/CloudSaveLink.h"
#include "services/PlayService.h"
#include "ui/BusyIndicator.h"
#include "ui/Generic.h"
#include "ui/UIManager.h"
#include "uikit/tween/TweenRunner.h"

#include <array>
#include <cmath>
#include <optional>

namespace Zindar::Testing {

namespace {
constexpr float kFrame = Engine::World::kHeadlessFrameTime;
}

OnlineTest::OnlineTest() {
    Engine::Log::SetQuiet(true);
    // Set before the services and the data manager exist, so both start with the scratch folder
    // current.
    Engine::DataFolder::SetCurrent(dataFolder.string());
    Engine::LocalClock::SetNowForTesting([] { return Engine::LocalClock::DateTime{2024, 3, 14, 17, 5, 9}; });
    Engine::LocalClock::SetDevicePatternForTesting(Engine::LocalClock::Invariant());
    services = std::make_unique<Engine::OnlineServices>(
        Engine::OnlineServices::Settings{.cloudFolder = cloud.string(),
                                         .account = "alex",
                                         .eventsFile = (dataFolder / "events.jsonl").string(),
                                         .answerFrames = kFrames});
    // Set apart from answerFrames above: the picture has a delay of its own.
    services->Games().SetProfilePictureFrames(kFrames);

    Engine::UiScreen::ResetInternal();
    Engine::UiScreen::SetWindowSize({1280.0f, 720.0f});
    input.SetWindowSizeInternal(glm::ivec2(1280, 720));
    ui = std::make_unique<Engine::UiSystem>(world);

    _genericWindow = Content::Ui::WindowLayouts::MakeGenericPrefab("GenericWindow", 0, nullptr, nullptr);
    _busyIndicator = Content::Ui::WindowLayouts::MakeBusyIndicatorPrefab("BusyIndicator", nullptr);
    {
        Engine::World::ConstructionScope scope(world);
        world.CreateGameObject("TweenRunner")->AddComponent<Quorv::UIKit::Tweening::TweenRunner>();
        world.CreateGameObject("OnlineServices")->AddComponent<Engine::OnlineServicesUpdater>();
        // The pooled items are taken from the prefabs' own objects, and the same pointers go to
        // the pool manager and to the interface's templates. Both must name the same items.
        auto *generic = _genericWindow->Asset(world)->GetComponent<Pooling::PoolObject>();
        auto *cover = _transitionLayout.Template(nullptr, 1)->Asset(world)->GetComponent<Pooling::PoolObject>();
        pools = world.CreateGameObject("PoolManager")->AddComponent<Managers::PoolManager>();
        pools->SetPoolItems({generic, cover});
        interface = world.CreateGameObject("UIManager")->AddComponent<Managers::UIManager>();
        Managers::UIManager::Authored templates;
        templates.genericWindow = generic;
        // Passed as a prefab, unlike the generic window and the cover, and not among the pool
        // items.
        templates.bufferingObject = _busyIndicator.get();
        templates.signInWindow = _signInLayout.Template(nullptr);
        templates.transition = cover;
        interface->SetAuthored(templates);
        data = world.CreateGameObject("DataManager")->AddComponent<Managers::DataManager>();
    }
    // Needs the data manager from the block above. The link is handed the busy indicator's show
    // and hide functions.
    Managers::CloudSaveLink::Install(*data, {&UI::BusyIndicator::Show, &UI::BusyIndicator::Hide});
    Managers::PlayService::Init();
}

OnlineTest::~OnlineTest() {
    Engine::UiScreen::ResetInternal();
    Engine::DataFolder::SetCurrent("");
    Engine::LocalClock::SetNowForTesting({});
    Engine::LocalClock::SetDevicePatternForTesting(std::nullopt);
    // Ends any capture a test may have turned on, so it does not run on into the next one.
    Engine::Log::SetCapture(false);
}

Managers::GameManager *OnlineTest::MakeGameManager() {
    // An empty scene under the name the flow loads: the load can go through without building a
    // menu.
    world.Scenes().Register("MainMenu", [](Engine::World &, Engine::Scene &) {});
    {
        Engine::World::ConstructionScope scope(world);
        manager = world.CreateGameObject("GameManager")->AddComponent<Managers::GameManager>();
        Managers::GameManager::Authored authored;
        authored.makeBot = &Players::Bot::Make;
        authored.botNamesText = "Ada\nBo\nCy";
        manager->SetAuthored(authored);
    }
    Managers::MatchSeams &seams = manager->Seams();
    Managers::DataManager *dm = data;
    // Passes on the optional as it is, so the flow can tell a user without a nickname from one
    // with an empty name.
    seams.savedNickname = [dm] { return dm->Nickname(); };
    seams.requestBanner = [this] { calls.emplace_back("requestBanner"); }; // once per main-menu load
    // Only records the request; no window opens through this seam.
    seams.showNicknameWindow = [this] { calls.emplace_back("showNicknameWindow"); };
    return manager;
}

void OnlineTest::Frame() {
    // The order matters: scripted mouse, interface, world, then the mesh. The online services
    // advance inside the tick through their updater object, so their answers are counted in these
    // frames.
    script.Update(input);
    ui->ProcessInput(input);
    world.Tick(kFrame);
    ui->Build(mesh);
}

void OnlineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds to the nearest whole frame, so a quotient just under a whole number does not lose one.
void OnlineTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void OnlineTest::Click(const Engine::Behaviour &element) {
    ui->RefreshLayout(); // a window shown this frame has not been laid out yet
    std::array<glm::vec2, 4> corners;
    element.GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    script.MouseMove((corners[0] + corners[2]) * 0.5f);
    // Press and release fall in separate frames, so the interface gets to see the button down
    // before it goes up.
    script.MouseButton(Engine::MouseButton::Left, true);
    Frame();
    script.MouseButton(Engine::MouseButton::Left, false);
    Frame();
}

void OnlineTest::SignInNow() {
    bool done = false;
    // Success and failure both end the wait; the check after the loop tells them apart.
    Managers::PlayService::SignIn([&done] { done = true; }, [&done] { done = true; });
    // Steps only the services, for at most 12 updates with kFrames at 3. The world does not tick,
    // so objects in it have not yet run a frame when this returns.
    for (int i = 0; i < 4 * kFrames && !done; ++i) services->Update();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Managers::PlayService::IsAuthenticated());
}

// Recognises an indicator by its canvas sorting order and counts it only while that canvas is
// enabled. Another canvas given the same order would be counted too.
int OnlineTest::BusyIndicators() const {
    std::vector<Engine::Canvas *> canvases;
    world.FindObjectsOfType(canvases);
    int count = 0;
    for (const Engine::Canvas *canvas : canvases)
        if (canvas->SortingOrder() == Content::Ui::WindowLayouts::kBusySortingOrder && canvas->Enabled()) ++count;
    return count;
}

std::vector<Windows::Generic *> OnlineTest::ShownWindows() const {
    std::vector<Windows::Generic *> windows, shown;
    world.FindObjectsOfType(windows);
    for (Windows::Generic *window : windows)
        if (window->Shown()) shown.push_back(window);
    return shown;
}

std::string OnlineTest::Text(const std::filesystem::path &path) {
    std::string text, reason;
    // Any failed read gives the marker, which keeps an absent file apart from an empty one.
    return Engine::WholeFile::Read(path.string(), text, reason) ? text : std::string("<missing>");
}

void OnlineTest::Put(const std::filesystem::path &path, const std::string &text) {
    // The account's cloud folder may not exist yet when a test plants a save in it.
    std::filesystem::create_directories(path.parent_path());
    std::string reason;
    ASSERT_TRUE(Engine::WholeFile::Write(path.string(), text, reason)) << reason;
}

} // namespace Zindar::Testing
