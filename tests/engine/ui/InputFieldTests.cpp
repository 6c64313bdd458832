/*
 * Drives an input field through simulated clicks, typing and key taps, and checks its text, label,
 * caret and events. SetUp builds one field; the tests then act through the context and read
 * results back from the field, the label, the listener's lists and the recorded text-input
 * requests. Typing takes effect only while the field has focus, so Focus comes before the typing
 * that counts. State builds up inside a test: later expectations depend on the text and caret that
 * earlier steps left.
 */
#include "UiTestContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Engine::InputField;
using Engine::Key;
using Engine::Testing::UiTestContext;

namespace {

// A name box in the middle of the window, with its label and placeholder.
class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Canvas *canvas = context.MakeCanvas();
        auto *box = context.Make<Engine::Image>(*canvas->GetTransform(), {0, 0}, {300, 40}, "field");
        field = box->GetGameObject()->AddComponent<InputField>();
        label = context.Make<Engine::Text>(*box->GetTransform(), {0, 0}, {280, 36}, "label");
        // The label and the placeholder lie over the box, so both are taken out of hit testing and
        // a click in the middle lands on the box that carries the field.
        label->SetRaycastTarget(false);
        placeholder = context.Make<Engine::Text>(*box->GetTransform(), {0, 0}, {280, 36}, "placeholder");
        placeholder->SetText("Your name");
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().Subscribe(&listener, &Listener::OnChanged);
        field->OnEndEdit().Subscribe(&listener, &Listener::OnEnd);
        // Keeps the requests in order: gaining focus adds true, losing it adds false.
        context.ui.SetTextInputRequest([this](bool on) { requests.push_back(on); });
    }

    // The window's centre, inside the 300x40 box, which covers x 490 to 790 and y 340 to 380.
    void Focus() { context.Click({640, 360}); }

    struct Listener {
        std::vector<std::string> changes;
        std::vector<std::string> ends;
        void OnChanged(const std::string &text) { changes.push_back(text); }
        void OnEnd(const std::string &text) { ends.push_back(text); }
    } listener;
    // Declared after the listener because members are destroyed in reverse order: the listener
    // must outlive the field that calls it.
    UiTestContext context;
    InputField *field = nullptr;
    Engine::Text *label = nullptr;
    Engine::Text *placeholder = nullptr;
    std::vector<bool> requests;
};

} // namespace

TEST_F(InputFieldTest, AClickFocusesItAndAsksForTextInput) {
    context.Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "not focused yet";
    Focus();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(requests, std::vector<bool>{true});
    context.Type("Ana");
    EXPECT_EQ(field->GetText(), "Ana");
    EXPECT_EQ(label->GetText(), "Ana");
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_EQ(field->CaretPosition(), 3);

    context.Click({50, 50}); // elsewhere
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(requests, (std::vector<bool>{true, false}));
    EXPECT_EQ(listener.ends, std::vector<std::string>{"Ana"});
}

TEST_F(InputFieldTest, EditingKeysWorkOnCodePointsNotBytes) {
    Focus();
    // One editing action with the whole text and the caret expected after it. The caret counts
    // code points: "Zoë→" is seven bytes but puts the caret at 4.
    struct Step {
        std::function<void(UiTestContext &)> act;
        const char *text;
        int caret;
        const char *meaning;
    } steps[] = {
        {[](UiTestContext &c) { c.Type("Zoë→"); }, "Zoë→", 4, "two- and three-byte characters"},
        {[](UiTestContext &c) { c.Tap(Key::Backspace); }, "Zoë", 3, "backspace takes the whole arrow"},
        {[](UiTestContext &c) { c.Tap(Key::Left); }, "Zoë", 2, "left over ë"},
        {[](UiTestContext &c) { c.Type("🙂"); }, "Zo🙂ë", 3, "inserted at the caret"},
        {[](UiTestContext &c) { c.Tap(Key::Delete); }, "Zo🙂", 3, "delete takes ë"},
        {[](UiTestContext &c) { c.Tap(Key::Home); }, "Zo🙂", 0, "home"},
        {[](UiTestContext &c) { c.Tap(Key::Backspace); }, "Zo🙂", 0, "nothing before the start"},
        {[](UiTestContext &c) { c.Tap(Key::End); }, "Zo🙂", 3, "end"},
        {[](UiTestContext &c) { c.Type("a\x01\tb"); }, "Zo🙂ab", 5, "control characters are not text"},
        {[](UiTestContext &c) { c.Type("\xFF"); }, "Zo🙂ab\xEF\xBF\xBD", 6, "a broken byte stays valid UTF-8"},
    };
    // The steps share one field and must run in order. After Left the caret is at 2, so the emoji
    // goes in before ë and moves it to 3; Delete then removes ë and leaves the caret at 3.
    for (const Step &step : steps) {
        step.act(context);
        EXPECT_EQ(field->GetText(), step.text) << step.meaning;
        EXPECT_EQ(field->CaretPosition(), step.caret) << step.meaning;
    }
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
    field->SetCharacterLimit(4);
    Focus();
    // Five characters in ten bytes: a limit counted in bytes would keep only two of them.
    context.Type("ééééé");
    EXPECT_EQ(field->GetText(), "éééé");
    context.Tap(Key::Backspace);
    // Backspace left three characters, so there is room for x and the y is dropped.
    context.Type("xy");
    EXPECT_EQ(field->GetText(), "éééx");
    field->SetText("123456");
    EXPECT_EQ(field->GetText(), "1234") << "set from code, cut the same way";
}

TEST_F(InputFieldTest, EnterOrEscapeEndsTheEditAndEscapeIsNoBack) {
    struct BackCounter {
        int count = 0;
        void OnBack() { ++count; }
    } back;
    context.ui.BackPressed().Subscribe(&back, &BackCounter::OnBack);
    for (Key key : {Key::Enter, Key::Escape}) {
        // Each round needs a new click, since the key that ended the last edit also took the focus
        // away.
        Focus();
        context.Type("go");
        context.Tap(key);
        EXPECT_FALSE(field->IsFocused());
        EXPECT_EQ(back.count, 0);
    }
    // The text survives the end of an edit, so the second round adds to the first "go". Escape
    // keeps what was typed: it reports "gogo" and restores nothing.
    EXPECT_EQ(listener.ends, (std::vector<std::string>{"go", "gogo"}));
    EXPECT_EQ(listener.changes, (std::vector<std::string>{"go", "gogo"}));
    context.Tap(Key::Escape);
    EXPECT_EQ(back.count, 1) << "with nothing being edited it is the back key";
}

TEST_F(InputFieldTest, TheCaretBlinksWhileFocusedAndShowsAfterEachEdit) {
    Focus();
    EXPECT_TRUE(field->CaretVisible());
    EXPECT_EQ(label->Caret(), 0);
    // Just past one blink period, so the caret is in its hidden phase; the label shows that as a
    // negative caret index.
    context.world.RunSeconds(InputField::kBlinkSeconds + 0.1f);
    EXPECT_FALSE(field->CaretVisible());
    EXPECT_LT(label->Caret(), 0);
    // No time passes between the hidden phase and this check, so it is the edit itself that brings
    // the caret back.
    context.Type("a");
    EXPECT_TRUE(field->CaretVisible());
    EXPECT_EQ(label->Caret(), 1);
    field->GetGameObject()->SetActive(false);
    EXPECT_FALSE(field->IsFocused()) << "a field that goes away gives the focus up";
    EXPECT_EQ(context.ui.Selected(), nullptr);
}
