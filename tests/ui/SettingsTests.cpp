/*
 * Follows a player's settings from sliders and switches into the live mix and quality level, and
 * then into the preferences document. An AudioControl is first driven alone in a bare world with
 * the volumes it passes on recorded; after that a HeadlessSession runs on a scratch folder and the
 * settings window is opened from the menu or the pause window. Changes act at once but reach the
 * file on close, so the order open, change, close, read matters.
 */
#include "app/HeadlessSession.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/files/WebBrowser.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "fx/AudioManager.h"
#include "fx/GraphicsManager.h"
#include "support/ScratchFolder.h"
#include "ui/AudioControl.h"
#include "ui/GraphicControl.h"
#include "ui/MainMenu.h"
#include "ui/Pause.h"
#include "ui/Settings.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Engine::QualitySettings;
using Zindar::App::HeadlessSession;
using namespace Quorv::Zindar;
namespace fs = std::filesystem;

namespace {

// Compared byte for byte, so key order, spacing and number form (1.0, not 1) count too.
constexpr const char *kDefaults =
    R"({"MusicVolume":1.0,"EffectsVolume":1.0,"PostProcessEnabled":true,"QualityLevel":2})";

// Binary mode keeps the bytes untranslated. A file that can't be opened gives an empty string, so
// a document never written shows up as a failed comparison.
std::string Read(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The audio control of one channel over a slider of its own, every volume it
// passes on recorded.
struct Channel {
    // The starting value is set without notice and the recorder is attached last, so heard begins
    // empty and holds what the test itself causes. Raising the minimum shows where a silenced
    // channel ends up.
    explicit Channel(float minimum = 0.0f) {
        Engine::GameObject *object = world.CreateGameObject("Music");
        slider = object->AddComponent<Engine::Slider>();
        slider->SetMinValue(minimum);
        slider->SetMaxValue(1.0f);
        slider->SetValueWithoutNotify(1.0f);
        control = object->AddComponent<UI::AudioControl>();
        control->SetSlider(slider);
        slider->OnValueChanged().Subscribe(control, &UI::AudioControl::OnChannelValueChanged);
        control->SetOnValueChanged([this](float volume) { heard.push_back(volume); });
    }
    Engine::World world;
    Engine::Slider *slider = nullptr;
    UI::AudioControl *control = nullptr;
    std::vector<float> heard;
};

} // namespace

TEST(AudioControl, SwitchingTheChannelOffSilencesItAndOnBringsTheVolumeBack) {
    // With a minimum of 0.1 the silenced value differs from zero, which tells a control that drops
    // to its slider's minimum from one that just writes 0.
    for (float minimum : {0.0f, 0.1f}) {
        Channel channel(minimum);
        channel.control->SetValue(0.7f);
        EXPECT_EQ(channel.heard, std::vector<float>({0.7f})) << minimum;
        channel.control->OnChannelToggled(false);
        EXPECT_EQ(channel.heard.back(), minimum) << "the slider's minimum reaches the mix";
        EXPECT_FLOAT_EQ(channel.control->Value(), minimum);
        EXPECT_FALSE(channel.slider->Interactable());
        EXPECT_FLOAT_EQ(channel.control->ChannelValue(), 0.7f) << "the volume to come back to";
        const std::size_t heardWhileOn = channel.heard.size();
        channel.slider->SetValue(0.3f); // moved while off: nothing reaches the mix, nothing is remembered
        EXPECT_EQ(channel.heard.size(), heardWhileOn);
        EXPECT_FLOAT_EQ(channel.control->ChannelValue(), 0.7f);
        // The slider was left at 0.3, so the 0.7 that returns can come only from the remembered
        // volume, not from where the handle stood.
        channel.control->OnChannelToggled(true);
        EXPECT_TRUE(channel.slider->Interactable());
        EXPECT_FLOAT_EQ(channel.control->Value(), 0.7f);
        EXPECT_EQ(channel.heard.back(), 0.7f) << "the earlier volume back in the mix";
        // a second round remembers the volume set since
        channel.control->SetValue(0.4f);
        channel.control->OnChannelToggled(false);
        channel.control->OnChannelToggled(true);
        EXPECT_FLOAT_EQ(channel.control->Value(), 0.4f);
    }
}

namespace {

// The real game without a window, its files in a scratch folder, started
// afresh as often as a test likes; the settings window opened from the menu.
class SettingsWindow : public ::testing::Test {
protected:
    // The quality level and the browser launcher are set through static calls and outlive a
    // session, so both are put in a known state before Start.
    void SetUp() override {
        Engine::Log::SetQuiet(true);
        QualitySettings::ResetInternal();
        Engine::WebBrowser::SetLauncher([this](const std::vector<std::string> &arguments, std::string &) {
            launched.push_back(arguments);
            return true;
        });
        Start();
    }
    // The session goes first, while the launcher it may call still exists. The launcher must then
    // be replaced because it captures this fixture, which is destroyed after the test.
    void TearDown() override {
        session.reset();
        Engine::WebBrowser::SetLauncher({});
        QualitySettings::ResetInternal();
    }

    // The explicit reset matters: make_unique alone would build the new session before the
    // assignment destroyed the old one. The scratch folder is kept, so a repeated Start reads what
    // the last session wrote.
    void Start() {
        session.reset();
        Zindar::Content::MatchSettings options;
        options.dataFolder = scratch.path.string();
        options.cloudFolder = (scratch.path / "cloud").string();
        options.players = 2;
        session = std::make_unique<HeadlessSession>(options);
    }
    // The checks are EXPECT because gtest's ASSERT can't be used in a function that returns a
    // value. The reference is good until Start replaces the session.
    Windows::Settings &Open() {
        session->World().FindObjectOfType<UI::MainMenu>()->OnSettingsButtonClicked();
        Windows::Settings *settings = session->World().FindObjectOfType<Windows::Settings>();
        EXPECT_NE(settings, nullptr);
        EXPECT_TRUE(settings->Shown());
        return *settings;
    }
    // Finds the toggle by the child name Switch. Flipping the toggle itself, instead of calling
    // OnChannelToggled, also covers the connection between the two.
    static Engine::Toggle &SwitchOf(const UI::AudioControl &control) {
        return *control.GetGameObject()->GetTransform().Find("Switch")->GetGameObject()->GetComponent<Engine::Toggle>();
    }
    fs::path Preferences() const { return scratch.path / "preferences.sav"; }
    fs::path SaveData() const { return scratch.path / "savedata.sav"; }
    Managers::AudioManager &Audio() const { return *Managers::AudioManager::Instance(); }

    Zindar::Testing::ScratchFolder scratch;
    std::unique_ptr<HeadlessSession> session;
    std::vector<std::vector<std::string>> launched;
};

} // namespace

TEST_F(SettingsWindow, OpeningAndClosingWithoutChangesRewritesTheSameDocument) {
    ASSERT_EQ(Read(Preferences()), kDefaults) << "the first start wrote the defaults";
    Windows::Settings &settings = Open();
    EXPECT_FLOAT_EQ(settings.MusicControl()->Value(), 1.0f);
    EXPECT_EQ(settings.Graphic()->QualityLevel(), 2);
    EXPECT_TRUE(settings.Graphic()->PostProcessEnabled());
    // With the file gone, the matching bytes below can come only from a write made by the close.
    fs::remove(Preferences());
    settings.OnCloseButtonClicked();
    EXPECT_FALSE(settings.Shown());
    EXPECT_EQ(Read(Preferences()), kDefaults) << "written again on close, the same bytes";
}

// Every change is heard or seen at once; the document is written once, on close.
TEST_F(SettingsWindow, ChangesTakeEffectAtOnceAndAreWrittenWhenTheWindowCloses) {
    const std::string saveBefore = Read(SaveData());
    Windows::Settings &settings = Open();
    settings.MusicControl()->GetSlider()->SetValue(0.5f);
    // The mix holds decibels: half volume is 20 * log10(0.5), about -6.02, full volume is 0, and
    // zero volume is minus infinity.
    EXPECT_FLOAT_EQ(Audio().Music(), 20.0f * std::log10(0.5f)) << "in the mix at once";
    SwitchOf(*settings.EffectsControl()).SetIsOn(false);
    EXPECT_TRUE(std::isinf(Audio().Effects()) && Audio().Effects() < 0.0f) << "switched off: silent at once";
    SwitchOf(*settings.EffectsControl()).SetIsOn(true);
    EXPECT_FLOAT_EQ(Audio().Effects(), 0.0f) << "switched on: the earlier volume, full";
    // Left off until the close, so the saved EffectsVolume is the 0.0 of a silenced channel and
    // not the remembered 1.0.
    SwitchOf(*settings.EffectsControl()).SetIsOn(false);
    settings.Graphic()->GetSlider()->SetValue(1.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_NE(Managers::GraphicsManager::Instance()->ScaledTexture(), nullptr) << "the half-size picture at once";
    settings.Graphic()->GetToggle()->SetIsOn(false);
    EXPECT_FALSE(Managers::GraphicsManager::Instance()->PostProcessEnabled());
    EXPECT_EQ(Read(Preferences()), kDefaults) << "nothing written while open";
    settings.OnCloseButtonClicked();
    EXPECT_EQ(Read(Preferences()),
              R"({"MusicVolume":0.5,"EffectsVolume":0.0,"PostProcessEnabled":false,"QualityLevel":1})")
        << "a channel switched off is saved at its slider's minimum";
    EXPECT_EQ(Read(SaveData()), saveBefore) << "the save document is not the settings'";

    // the next start applies them and leaves both documents as they are
    const std::string preferences = Read(Preferences());
    // Clears the level held in the process, so the 1 found after Start must have been read back
    // from the document. Start also ends the window behind settings.
    QualitySettings::ResetInternal();
    Start();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(Managers::GraphicsManager::Instance()->PostProcessEnabled());
    EXPECT_NE(Managers::GraphicsManager::Instance()->ScaledTexture(), nullptr);
    EXPECT_EQ(Read(Preferences()), preferences);
    EXPECT_EQ(Read(SaveData()), saveBefore);
    Windows::Settings &again = Open();
    EXPECT_FLOAT_EQ(again.MusicControl()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(again.EffectsControl()->Value(), 0.0f);
    EXPECT_EQ(again.Graphic()->QualityLevel(), 1);
    EXPECT_FALSE(again.Graphic()->PostProcessEnabled());
    again.OnCloseButtonClicked();
    EXPECT_EQ(Read(Preferences()), preferences);
}

TEST_F(SettingsWindow, AQualitySliderAtTwoSetsLevelTwoAndSavesIt) {
    Windows::Settings &settings = Open();
    // The level is already 2 at the start, so going to 3 first makes the step to 2 a real change.
    settings.Graphic()->GetSlider()->SetValue(3.0f);
    settings.Graphic()->GetSlider()->SetValue(2.0f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    settings.Graphic()->GetSlider()->SetValue(2.7f); // whole steps
    EXPECT_EQ(settings.Graphic()->QualityLevel(), 3);
    settings.Graphic()->SetQualityLevel(2);
    settings.OnCloseButtonClicked();
    EXPECT_NE(Read(Preferences()).find(R"("QualityLevel":2)"), std::string::npos);
}

TEST_F(SettingsWindow, TheChannelSwitchKeepsItsStateAcrossOpeningsOfTheSameWindow) {
    Windows::Settings &settings = Open();
    settings.MusicControl()->GetSlider()->SetValue(0.6f);
    SwitchOf(*settings.MusicControl()).SetIsOn(false);
    settings.OnCloseButtonClicked();
    Windows::Settings &again = Open();
    // The document keeps one number per channel, 0.0 here, and has no place for the 0.6 or the
    // switch. Both live in the control, so they last only if the same window object is reused.
    ASSERT_EQ(&again, &settings) << "the pooled window comes back";
    EXPECT_FALSE(again.MusicControl()->ChannelEnabled());
    EXPECT_FLOAT_EQ(again.MusicControl()->Value(), 0.0f);
    SwitchOf(*again.MusicControl()).SetIsOn(true);
    EXPECT_FLOAT_EQ(again.MusicControl()->Value(), 0.6f);
    EXPECT_FLOAT_EQ(Audio().Music(), 20.0f * std::log10(0.6f));
}

TEST_F(SettingsWindow, ThePrivacyPolicyOpensThroughTheSystemsOpenerNeverAShell) {
    Windows::Settings &settings = Open();
    settings.OnPrivacyPolicyButtonClicked();
    ASSERT_EQ(launched.size(), 1u);
    // Program and address are separate list elements and the whole list is compared, so nothing is
    // joined into one command line or added to it.
    EXPECT_EQ(launched[0], std::vector<std::string>({"xdg-open", std::string(Windows::Settings::PrivacyPolicyUrl())}));
    EXPECT_TRUE(settings.Shown()) << "the window stays open";
}

TEST_F(SettingsWindow, ItOpensOverThePauseWindowWhichStaysOpen) {
    Managers::UIManager &ui = *Managers::UIManager::Instance();
    ASSERT_TRUE(ui.HasSettingsWindow());
    Windows::Pause *pause = ui.PauseWindow();
    pause->Show();
    EXPECT_TRUE(
        pause->GetGameObject()->GetTransform().Find("Panel")->Find("SettingsButton")->GetGameObject()->ActiveSelf())
        << "the settings button is shown";
    pause->OnSettingsButtonClicked();
    const Windows::Settings *settings = session->World().FindObjectOfType<Windows::Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->Shown());
    EXPECT_TRUE(pause->Shown());
}

TEST_F(SettingsWindow, ResumingFromThePauseClosesSettingsLeftOpenOverItAndSavesThem) {
    Windows::Pause *pause = Managers::UIManager::Instance()->PauseWindow();
    pause->Show();
    pause->OnSettingsButtonClicked();
    Windows::Settings *settings = session->World().FindObjectOfType<Windows::Settings>();
    ASSERT_NE(settings, nullptr);
    settings->MusicControl()->GetSlider()->SetValue(0.25f);
    // Resume is pressed on the window underneath, so the pause has to close settings through a
    // path that saves: the 0.25 has not been written to the file yet.
    pause->OnResumeButtonClicked();
    EXPECT_FALSE(settings->Shown());
    EXPECT_FALSE(pause->Shown());
    EXPECT_NE(Read(Preferences()).find(R"("MusicVolume":0.25)"), std::string::npos);
}
