/*
 * Checks the shared button and the windows built on it: pause, the quit question and the two
 * nickname windows. The tests play the user by clicking, typing and tapping keys in an
 * InterfaceTestContext, then read the windows, the recorded seam calls and the game state. Timing
 * matters throughout, because a button turns on at once but turns off a frame later; checks for
 * "off" therefore step a frame first. Windows return to their pools on closing, so a later request
 * can hand out the same object, which the tests rely on when they reuse a pointer.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "ui/Controls.h"
#include "ui/DefaultButton.h"
#include "ui/EditNickname.h"
#include "ui/Generic.h"
#include "ui/InputNickname.h"
#include "ui/InterfaceTestContext.h"
#include "ui/NicknameRule.h"
#include "ui/Pause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Quorv::Zindar;
using Zindar::Testing::InterfaceTestContext;

namespace {

bool CanvasOn(const Engine::Behaviour &b) { return b.GetGameObject()->GetComponent<Engine::Canvas>()->Enabled(); }

// Reads the engine button underneath, which is what a click meets. It can lag behind
// DefaultButton::SetInteractable(false) by a frame.
bool Interactable(const UI::DefaultButton &button) { return button.GetButton()->Interactable(); }

// Returns null when the panel has no child of that name, but expects the "Panel" itself to exist.
// The tests dereference the result directly, so a renamed button ends in a crash and not in a
// failed expectation.
UI::DefaultButton *ButtonNamed(const Windows::Window &window, const char *name) {
    Engine::Transform *found = window.GetTransform()->Find("Panel")->Find(name);
    return found ? found->GetGameObject()->GetComponent<UI::DefaultButton>() : nullptr;
}

// Where the nickname windows' handlers are heard.
struct NicknameListener {
    std::vector<std::string> heard;
    void OnNicknameChanged(const std::string &nickname) { heard.push_back(nickname); }
};

// Deletes backwards from the caret, so the caret must stand behind the text to be removed. Asking
// for more than the field holds is fine: callers pass a generous number to empty it.
void Erase(InterfaceTestContext &game, int characters) {
    for (int i = 0; i < characters; ++i) game.Tap(Engine::Key::Backspace);
}

} // namespace

// ---------------------------------------------------------------- buttons

TEST(WindowButtons, TurningOffWaitsAFrameTurningOnIsImmediateAndTheBorderFollowsAtOnce) {
    InterfaceTestContext game;
    int clicks = 0;
    game.interface->ShowYesNoWindow(
        "Q", "?", [&clicks] { ++clicks; }, nullptr);
    auto *window = game.world.FindObjectOfType<Windows::Generic>();
    ASSERT_NE(window, nullptr);
    UI::DefaultButton &yes = *window->LeftButton();
    // Kept from before the first change, so the test can show that the border gets back exactly
    // this colour and not just a similar one.
    const glm::vec4 original = yes.BorderImage()->Color();
    game.Frame();

    yes.SetInteractable(false);
    EXPECT_TRUE(Interactable(yes)) << "usable for the rest of this frame";
    EXPECT_NE(yes.BorderImage()->Color(), original) << "the border greys out at once";
    game.Frame();
    EXPECT_FALSE(Interactable(yes)) << "off from the next frame";
    game.Click(yes);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(game.ClicksHeard(), 0u) << "a button that is off stays silent";

    yes.SetInteractable(true);
    EXPECT_TRUE(Interactable(yes)) << "on at once";
    EXPECT_EQ(yes.BorderImage()->Color(), original);

    // a change of mind within the frame: the later call wins
    UI::DefaultButton &no = *window->RightButton();
    // Turning off is delayed, so the call that turns the button back on must also cancel the
    // waiting one. Three frames are run to show that it does not take effect late.
    no.SetInteractable(false);
    no.SetInteractable(true);
    game.Frames(3);
    EXPECT_TRUE(Interactable(no));

    game.Click(yes);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.ClicksHeard(), 1u) << "the click is heard";
}

TEST(WindowButtons, ActionsAddUpUntilClearedAndMayClearThemselvesWhileRunning) {
    InterfaceTestContext game;
    game.interface->ShowMessageWindow("T", "m");
    auto *window = game.world.FindObjectOfType<Windows::Generic>();
    ASSERT_NE(window, nullptr);
    UI::DefaultButton &button = *window->LeftButton();
    button.SetOnClicked(nullptr); // drop the Ok action: the window stays up
    std::vector<std::string> heard;
    button.SetOnClicked([&heard] { heard.emplace_back("first"); });
    // This action empties the list it is being run from and then adds to it. The button must keep
    // the running action alive until it returns, and must not run the newcomer in the same click:
    // the first click gives "first", "second", and only the next one gives "third".
    button.SetOnClicked([&heard, &button] {
        heard.emplace_back("second");
        button.SetOnClicked(nullptr); // forgets both, the running one included
        button.SetOnClicked([&heard] { heard.emplace_back("third"); });
    });
    game.Click(button);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    game.Click(button);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(CanvasOn(*window));
}

// ---------------------------------------------------------------- pause

TEST(PauseWindow, ResumeQuitAndAQuestionThatCanBeDeclined) {
    InterfaceTestContext game;
    ASSERT_TRUE(game.StartMatch());
    game.manager->Pause();
    auto *pause = game.world.FindObjectOfType<Windows::Pause>();
    ASSERT_NE(pause, nullptr) << "pausing shows the pause window";
    EXPECT_TRUE(CanvasOn(*pause));
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(ButtonNamed(*pause, "SettingsButton")->GetGameObject()->ActiveSelf())
        << "no settings window in this game";

    game.Click(*ButtonNamed(*pause, "ResumeButton"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(game.IsInPool(*pause));
    EXPECT_TRUE(game.interface->Controls()->Shown());

    game.manager->Pause();
    ASSERT_TRUE(CanvasOn(*pause)) << "the same window again";
    game.Click(*ButtonNamed(*pause, "QuitButton"));
    auto *question = game.world.FindObjectOfType<Windows::Generic>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title()->GetText(), "Confirm");
    EXPECT_EQ(question->Message()->GetText(), "Are you sure?");
    game.Click(*question->RightButton());
    EXPECT_TRUE(game.IsInPool(*question)) << "No closes the question";
    EXPECT_TRUE(CanvasOn(*pause)) << "and only the question";
    EXPECT_EQ(game.manager->CurrentState(), Managers::GameManager::State::Game);

    // The context has already requested banners before this point, so the later check looks for
    // one more than this count. Taking it after the declined quit keeps that step out of the sum.
    const int menuLoads = game.CountCalls("requestBanner");
    game.Click(*ButtonNamed(*pause, "QuitButton"));
    // The question comes from the pool again, so the pointer found for the first quit still names
    // the window on screen.
    ASSERT_TRUE(CanvasOn(*question));
    game.Click(*question->LeftButton());
    EXPECT_TRUE(game.IsInPool(*pause)) << "Yes closes the pause window";
    game.Seconds(3.0f); // the cover comes and goes
    EXPECT_EQ(game.manager->CurrentState(), Managers::GameManager::State::MainMenu);
    EXPECT_EQ(game.CountCalls("requestBanner"), menuLoads + 1) << "the main menu was loaded";
    EXPECT_EQ(game.interface->HUD(), nullptr) << "the match interface went with the arena";
}

// ---------------------------------------------------------------- nicknames

TEST(NicknameWindows, FirstStartTypesANicknameAndConfirmingSignsUpAndOpensTheMenu) {
    InterfaceTestContext::Options firstStart;
    // An empty nickname stands for a player who has never saved one, which is what brings this
    // window up.
    firstStart.nickname = "";
    InterfaceTestContext game(firstStart);
    auto *window = game.world.FindObjectOfType<Windows::InputNickname>();
    ASSERT_NE(window, nullptr) << "no saved nickname: the window comes up";
    ASSERT_TRUE(CanvasOn(*window));
    UI::DefaultButton &confirm = *window->ConfirmButton();
    game.Frame();
    EXPECT_FALSE(Interactable(confirm)) << "nothing typed yet";

    game.Click(*window->NicknameField());
    game.Type("Ace");
    EXPECT_TRUE(Interactable(confirm));
    Erase(game, 3);
    // Confirm turns off a frame after the field empties, so the check needs this step. Turning on
    // needs none, which is why the checks right after typing have no frame before them.
    game.Frame();
    EXPECT_FALSE(Interactable(confirm)) << "all deleted again";
    game.Type(" ");
    EXPECT_TRUE(Interactable(confirm)) << "a space is a nickname: no trimming";
    Erase(game, 1);
    game.Type("Ace of the Arena Circuit");
    EXPECT_EQ(window->NicknameField()->GetText(), "Ace of the Arena") << "sixteen characters at most";
    // The field was cut to sixteen characters, "Ace of the Arena", so thirteen deletions leave the
    // three of "Ace".
    Erase(game, 13);
    ASSERT_EQ(window->NicknameField()->GetText(), "Ace");

    game.Click(confirm);
    EXPECT_EQ(game.nickname, "Ace");
    for (const char *call : {"setSavedNickname", "writeSaveData", "logSignUp", "requestBanner"})
        EXPECT_EQ(game.CountCalls(call), 1) << call;
    EXPECT_TRUE(game.IsInPool(*window));
    EXPECT_EQ(game.manager->CurrentState(), Managers::GameManager::State::MainMenu);
    EXPECT_EQ(game.Player(0)->Nickname(), "Ace");
}

TEST(NicknameWindows, EditingEnablesConfirmOnlyForANewNicknameAndConfirmingSavesAndAnnouncesIt) {
    InterfaceTestContext game; // saved nickname "Tester"
    NicknameListener menu;
    game.interface->onNicknameChangedEvent.Subscribe(&menu, &NicknameListener::OnNicknameChanged);
    Windows::EditNickname *window = game.interface->EditNicknameWindow();
    ASSERT_NE(window, nullptr);
    window->Show();
    EXPECT_EQ(window->NicknameField()->GetText(), "Tester");
    UI::DefaultButton &confirm = *window->ConfirmButton();
    game.Frame();
    EXPECT_FALSE(Interactable(confirm));

    game.Click(*window->NicknameField());
    // A click may put the caret anywhere in the text. End moves it behind the last letter, so one
    // deletion turns "Tester" into "Teste".
    game.Tap(Engine::Key::End);
    Erase(game, 1);
    EXPECT_TRUE(Interactable(confirm)) << "Teste differs";
    game.Type("r");
    game.Frame();
    EXPECT_FALSE(Interactable(confirm)) << "retyped exactly: nothing to change";
    Erase(game, 6);
    game.Frame();
    EXPECT_FALSE(Interactable(confirm)) << "empty";
    game.Type("Neo");
    EXPECT_TRUE(Interactable(confirm));

    game.Click(confirm);
    EXPECT_EQ(menu.heard, std::vector<std::string>{"Neo"}) << "the menu hears it at once";
    EXPECT_EQ(game.nickname, "Neo");
    const auto saved = std::find(game.calls.begin(), game.calls.end(), "setSavedNickname");
    const auto written = std::find(game.calls.begin(), game.calls.end(), "writeSaveData");
    // Comparing the positions of the first matches checks order and presence together. If the
    // nickname was never stored, the first search gives the end of the list, which cannot come
    // before the second result.
    EXPECT_TRUE(saved < written && written != game.calls.end()) << "stored, then written";
    EXPECT_EQ(game.Player(0)->Nickname(), "Neo");
    EXPECT_TRUE(game.IsInPool(*window));

    // the pooled window starts over from the saved nickname
    Windows::EditNickname *again = game.interface->EditNicknameWindow();
    ASSERT_EQ(again, window);
    again->Show();
    EXPECT_EQ(again->NicknameField()->GetText(), "Neo");
    game.Frame();
    EXPECT_FALSE(Interactable(confirm));
    game.Click(*ButtonNamed(*again, "CancelButton"));
    EXPECT_TRUE(game.IsInPool(*again)) << "cancel leaves without a change";
    EXPECT_EQ(menu.heard.size(), 1u);
    // The listener is declared after the context and so is destroyed before it. Unsubscribing here
    // keeps the event from holding a dangling address in between.
    game.interface->onNicknameChangedEvent.Unsubscribe(&menu, &NicknameListener::OnNicknameChanged);
}

namespace {

// The message windows on screen that show `text`.
int MessagesShowing(InterfaceTestContext &game, const std::string &text) {
    std::vector<Windows::Generic *> windows;
    game.world.FindObjectsOfType(windows);
    int count = 0;
    for (const Windows::Generic *window : windows)
        if (window->Shown() && window->Message()->GetText() == text) ++count;
    return count;
}

// Collects the windows before clicking, so closing one cannot disturb the walk. The left button is
// the one that closes a plain message; on a question it would mean Yes.
void DismissMessages(InterfaceTestContext &game) {
    std::vector<Windows::Generic *> windows;
    game.world.FindObjectsOfType(windows);
    for (Windows::Generic *window : windows)
        if (window->Shown()) game.Click(*ButtonNamed(*window, "LeftButton"));
}

} // namespace

TEST(NicknameWindows, BothWindowsTakeTheKeyboardAtOnceConfirmOnEnterAndRefuseABlankNameWithAMessage) {
    const struct {
        bool firstStart;
        const char *meaning;
    } windows[] = {{true, "first start"}, {false, "edit"}};
    for (const auto &w : windows) {
        SCOPED_TRACE(w.meaning);
        InterfaceTestContext::Options options;
        if (w.firstStart) options.nickname = "";
        InterfaceTestContext game(options);
        Windows::Window *window = nullptr;
        Engine::InputField *field = nullptr;
        if (w.firstStart) {
            auto *input = game.world.FindObjectOfType<Windows::InputNickname>();
            window = input;
            // If the window did not come up, both pointers stay null, and the assertion below
            // stops the test before the field is used.
            field = input ? input->NicknameField() : nullptr;
        } else {
            Windows::EditNickname *edit = game.interface->EditNicknameWindow();
            edit->Show();
            window = edit;
            field = edit->NicknameField();
        }
        ASSERT_NE(window, nullptr);
        game.Frame();
        EXPECT_TRUE(field->IsFocused()) << "typing goes to the field without a click";
        game.Tap(Engine::Key::End);
        // Ten deletions cover the six letters of the saved "Tester" and do no harm to the empty
        // field of a first start.
        Erase(game, 10);

        const char *blanks[] = {"   ", "\xC2\xA0\xE3\x80\x80",
                                ""}; // spaces; a no-break and an ideographic space; nothing
        for (const char *blank : blanks) {
            // Dismissing a message or closing a round can leave the focus elsewhere, and typed
            // text would then miss the field.
            if (!field->IsFocused()) game.Click(*field);
            game.Type(blank);
            game.Tap(Engine::Key::Enter);
            game.Frame();
            EXPECT_EQ(MessagesShowing(game, Windows::NicknameRule::RefusedMessage), 1) << "'" << blank << "'";
            EXPECT_TRUE(window->Shown()) << "the window stays for a real name";
            // The total for the whole context must stay at zero through every refused round, so
            // the single store checked at the end can only come from " Zed".
            EXPECT_EQ(game.CountCalls("setSavedNickname"), 0) << "nothing stored";
            DismissMessages(game);
            game.Click(*field);
            // Three is the length of the longest blank entry, so each round ends with an empty
            // field whichever entry was typed.
            Erase(game, 3);
        }
        if (!w.firstStart) {
            // the button says the same as Enter
            game.Type(" ");
            // The cast holds because this branch runs only for the edit case, where the pointer
            // was set from an EditNickname. A single space differs from the saved name, so the
            // button is on and it is the rule that refuses.
            game.Click(*static_cast<Windows::EditNickname *>(window)->ConfirmButton());
            EXPECT_EQ(MessagesShowing(game, Windows::NicknameRule::RefusedMessage), 1);
            DismissMessages(game);
            game.Click(*field);
            Erase(game, 1);
        }

        game.Type(" Zed");
        game.Tap(Engine::Key::Enter);
        game.Frame();
        EXPECT_EQ(MessagesShowing(game, Windows::NicknameRule::RefusedMessage), 0);
        EXPECT_EQ(game.nickname, " Zed") << "a name with a space in it is a name";
        EXPECT_EQ(game.CountCalls("setSavedNickname"), 1);
        EXPECT_TRUE(game.IsInPool(*window)) << "Enter confirmed and closed the window";
    }
}

TEST(NicknameRule, ANameThatShowsNothingIsBlank) {
    // A name counts as blank when it is empty or holds nothing but characters that draw nothing,
    // wide and invisible ones included. One visible character is enough to pass: " a " is accepted
    // with its spaces, and a malformed byte passes too because something is drawn for it.
    const struct {
        const char *name;
        bool blank;
    } cases[] = {
        {"", true},
        {" ", true},
        {"\t \n", true},
        {"\xE2\x80\x83", true}, // em space
        {"\xEF\xBB\xBF", true},
        {"a", false},
        {" a ", false},
        {"\xF0\x9F\x9A\x97", false}, // a car
        {"\xFF", false},             // not UTF-8: drawn as a replacement glyph
    };
    for (const auto &c : cases) EXPECT_EQ(Windows::NicknameRule::IsBlank(c.name), c.blank) << "'" << c.name << "'";
}
