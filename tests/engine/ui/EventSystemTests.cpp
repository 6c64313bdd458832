/*
 * Drives the UI event system with scripted mouse, touch, key and gamepad input and checks which
 * element hears which events, and in what order. In the fixture tests two overlapping images each
 * carry a Recorder that appends to one shared string, so the order across elements can be compared
 * as text. Tests clear that string once the setup moves are done, so only the step under test is
 * left in it. The raycast test instead builds its own scene for each case and asks directly for
 * the object that was hit.
 */
#include "UiTestContext.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Engine::Image;
using Engine::PointerEventData;
using Engine::Testing::UiTestContext;

namespace {

// Writes every event it hears as "name:event " into a shared log.
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler {
public:
    // The log is kept by reference so that several recorders write into one string, which
    // preserves the order of events between elements.
    Recorder(std::string name, std::string &log) : _name(std::move(name)), _log(log) {}
    void OnPointerDown(const PointerEventData &) override { Write("down"); }
    void OnPointerUp(const PointerEventData &) override { Write("up"); }
    void OnPointerClick(const PointerEventData &) override { Write("click"); }
    void OnBeginDrag(const PointerEventData &) override { Write("begin"); }
    void OnDrag(const PointerEventData &) override {
        // Only a drag directly following this element's own drag is dropped. Any other entry in
        // between, or a cleared log, makes the next drag appear again.
        if (!_log.ends_with(_name + ":drag ")) Write("drag"); // one entry per run of drags
    }
    void OnEndDrag(const PointerEventData &) override { Write("end"); }
    void OnPointerEnter(const PointerEventData &) override { Write("enter"); }
    void OnPointerExit(const PointerEventData &) override { Write("exit"); }

private:
    void Write(const char *event) { _log += _name + ":" + event + " "; }
    std::string _name;
    std::string &_log;
};

// The log without hover entries, for tests about presses.
std::string PressEntries(const std::string &log) {
    // Relies on each entry ending in a space, as Write guarantees: that space marks where an entry
    // stops and is copied along with it. The filter searches the whole entry, so an element whose
    // name contained "enter" or "exit" would lose all its entries.
    std::string kept;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t end = log.find(' ', start);
        const std::string entry = log.substr(start, end - start + 1);
        if (entry.find("enter") == std::string::npos && entry.find("exit") == std::string::npos) kept += entry;
        start = end + 1;
    }
    return kept;
}

// Two overlapping squares: `a` left of centre, `b` drawn over it to the right;
// they overlap on the 40 px around x = 640.
class EventSystemTest : public ::testing::Test {
protected:
    // With the centre at x = 640, a spans 540 to 660 and b spans 620 to 740. That puts 560 inside
    // a alone, 720 inside b alone and 640 inside both. Creation order matters: b is the later
    // sibling and therefore lies on top.
    void SetUp() override {
        canvas = context.MakeCanvas();
        a = context.Make<Image>(*canvas->GetTransform(), {-40, 0}, {120, 120}, "a");
        a->GetGameObject()->AddComponent<Recorder>("a", log);
        b = context.Make<Image>(*canvas->GetTransform(), {40, 0}, {120, 120}, "b");
        b->GetGameObject()->AddComponent<Recorder>("b", log);
    }

    static constexpr glm::vec2 kOverlap{640, 360};
    static constexpr glm::vec2 kOnlyA{560, 360};
    static constexpr glm::vec2 kOnlyB{720, 360};
    static constexpr glm::vec2 kNothing{100, 100};

    UiTestContext context;
    Engine::Canvas *canvas = nullptr;
    Image *a = nullptr;
    Image *b = nullptr;
    std::string log;
};

} // namespace

TEST_F(EventSystemTest, TheTopMostTargetTakesThePointer) {
    struct Case {
        glm::vec2 at;
        const char *expected;
        const char *meaning;
    } cases[] = {
        {kOverlap, "b:down b:up b:click ", "the later sibling is drawn over the earlier"},
        {kOnlyA, "a:down a:up a:click ", "only a there"},
        {kNothing, "", "over no element"},
    };
    context.MoveMouse(kNothing);
    for (const Case &c : cases) {
        context.Press(c.at);
        context.Release();
        // Leaving the elements before the log is cleared keeps the exit entry from spilling into
        // the next case.
        context.MoveMouse(kNothing);
        EXPECT_EQ(PressEntries(log), c.expected) << c.meaning;
        log.clear();
    }
}

TEST(UiRaycast, GroupsAndTargetsThatLetPointersThrough) {
    using Setup = std::function<void(Image & over, Engine::CanvasGroup & group)>;
    struct Case {
        const char *meaning;
        Setup setup;
        const char *expectedHit;
    } cases[] = {
        {"nothing changed", [](Image &, Engine::CanvasGroup &) {}, "over"},
        {"not a raycast target", [](Image &over, Engine::CanvasGroup &) { over.SetRaycastTarget(false); }, "under"},
        {"under a group that does not block",
         [](Image &, Engine::CanvasGroup &group) { group.SetBlocksRaycasts(false); }, "under"},
        {"under a non-interactable group: still blocks",
         [](Image &, Engine::CanvasGroup &group) { group.SetInteractable(false); }, "over"},
        {"faded out: still blocks", [](Image &, Engine::CanvasGroup &group) { group.SetAlpha(0.0f); }, "over"},
        {"a group that does not block, itself disabled",
         [](Image &, Engine::CanvasGroup &group) {
             // Blocking is switched off first so that the disabled state is what decides: a
             // disabled group's setting is ignored, and "over" is hit again.
             group.SetBlocksRaycasts(false);
             group.SetEnabled(false);
         },
         "over"},
        {"disabled", [](Image &over, Engine::CanvasGroup &) { over.SetEnabled(false); }, "under"},
        {"its object inactive", [](Image &over, Engine::CanvasGroup &) { over.GetGameObject()->SetActive(false); },
         "under"},
    };
    // The setups change the scene for good, so each case starts from a new context. "under" is a
    // sibling of the group and stays unaffected by its settings, while the group's own rectangle
    // has no image and so never appears as the hit. What remains is whether "over" takes the
    // pointer or lets it through.
    for (const Case &c : cases) {
        UiTestContext context;
        Engine::Canvas *canvas = context.MakeCanvas();
        context.Make<Image>(*canvas->GetTransform(), {0, 0}, {120, 120}, "under");
        Engine::RectTransform *groupRect = context.MakeRect(*canvas->GetTransform(), {0, 0}, {400, 400}, "group");
        auto *group = groupRect->GetGameObject()->AddComponent<Engine::CanvasGroup>();
        auto *over = context.Make<Image>(*groupRect->GetTransform(), {0, 0}, {120, 120}, "over");
        c.setup(*over, *group);
        context.Frame();
        Engine::GameObject *hit = context.ui.Raycast({640, 360});
        ASSERT_NE(hit, nullptr) << c.meaning;
        EXPECT_EQ(hit->Name(), c.expectedHit) << c.meaning;
    }
}

// A 5 px move stays below the drag threshold, while 30 px exceeds it. Once a drag has begun the
// click is withheld, even though the pointer is still over the same element in the second case,
// and the up is delivered before the end of the drag.
TEST_F(EventSystemTest, ClickNeedsTheSameElementAndNoDrag) {
    struct Case {
        glm::vec2 from, to;
        const char *expected;
        const char *meaning;
    } cases[] = {
        {kOnlyA, kOnlyA + glm::vec2(5, 0), "a:down a:up a:click ", "a wobble under the threshold is still a click"},
        {kOnlyA, kOnlyA + glm::vec2(30, 0), "a:down a:begin a:drag a:up a:end ", "a drag is no click"},
        {kOnlyB, kNothing, "b:down b:begin b:drag b:up b:end ", "dragged off"},
    };
    for (const Case &c : cases) {
        context.Drag(c.from, c.to);
        EXPECT_EQ(PressEntries(log), c.expected) << c.meaning;
        log.clear();
    }
}

TEST_F(EventSystemTest, ReleasingOverAnotherElementIsNoClickForEither) {
    // under the threshold is impossible here, so lower it out of the way
    context.ui.Events().SetDragThreshold(1000.0f);
    // The two points are 160 px apart, far below the threshold of 1000, so no drag begins. The
    // missing click is then due to the release happening over another element.
    context.Press(kOnlyA);
    context.MoveMouse(kOnlyB);
    // Drops the down and any hover entries from the move, so the raw log can be compared without
    // PressEntries.
    log.clear();
    context.Release();
    EXPECT_EQ(log, "a:up ") << "the up goes to what was pressed; no click anywhere";
}

TEST_F(EventSystemTest, DragEventsStayWithTheElementTheDragBeganOn) {
    context.Press(kOnlyA);
    context.MoveMouse(kOnlyA + glm::vec2(20, 0));
    context.MoveMouse(kOnlyB);
    context.MoveMouse(kOnlyB + glm::vec2(20, 0));
    // Clearing the log also ends the recorder's run of drags, which is why the next small move is
    // written as a new "a:drag" entry.
    log.clear();
    context.MoveMouse(kOnlyB + glm::vec2(25, 0));
    context.Release();
    EXPECT_EQ(PressEntries(log), "a:drag a:up a:end ") << "b is only hovered on the way";
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    // a label inside `a` takes the hit; `a` hears about it
    auto *label = context.Make<Image>(*a->GetTransform(), {0, 0}, {20, 20}, "label");
    context.Click(UiTestContext::CenterOf(*label));
    EXPECT_NE(log.find("a:down a:up a:click"), std::string::npos) << log;
}

TEST_F(EventSystemTest, HoverEntersAndExitsAndNamesTheObjectUnderTheMouse) {
    context.MoveMouse(kNothing);
    EXPECT_EQ(context.ui.ObjectUnderPointer(PointerEventData::kMouse), nullptr);
    context.MoveMouse(kOnlyA);
    EXPECT_EQ(context.ui.ObjectUnderPointer(PointerEventData::kMouse), a->GetGameObject());
    // Going straight from one element to the other must log the exit from a before the enter into
    // b.
    context.MoveMouse(kOnlyB);
    context.MoveMouse(kNothing);
    EXPECT_EQ(log, "a:enter a:exit b:enter b:exit ");
    EXPECT_FALSE(context.ui.IsPointerOverUi(PointerEventData::kMouse));
}

TEST_F(EventSystemTest, TouchesAreTrackedByTheirOwnIds) {
    Engine::Input::SetMultiTouchEnabled(true);
    // The device's ids 501 and 502 show up in the UI as pointers 1 and 2, in the order the fingers
    // went down.
    context.script.TouchDown(501, kOnlyA);
    context.script.TouchDown(502, kOnlyB);
    context.Frame();
    EXPECT_EQ(context.ui.ObjectUnderPointer(1), a->GetGameObject());
    EXPECT_EQ(context.ui.ObjectUnderPointer(2), b->GetGameObject());
    EXPECT_EQ(context.ui.ObjectUnderPointer(PointerEventData::kMouse), nullptr) << "touches do not hover";
    // The second finger lifts first, in a frame of its own, so the log shows b finishing its click
    // while a is still held.
    context.script.TouchUp(502, kOnlyB);
    context.Frame();
    context.script.TouchUp(501, kOnlyA);
    context.Frame();
    // Multi-touch is set through a static call, so it is switched off again rather than left on
    // for later tests.
    Engine::Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(log, "a:down b:down b:up b:click a:up a:click ");
}

TEST(UiBackKey, EscapeOrThePadsBRaisesBack) {
    UiTestContext context;
    struct Listener {
        int count = 0;
        void OnBack() { ++count; }
    } listener;
    context.ui.BackPressed().Subscribe(&listener, &Listener::OnBack);
    context.Tap(Engine::Key::Escape);
    EXPECT_EQ(listener.count, 1);
    context.script.PadAdded(3);
    context.script.PadButton(3, Engine::GamepadButton::B, true);
    context.Frame();
    EXPECT_EQ(listener.count, 2);
    // No release was scripted, so B is still down in this frame and must not raise the event a
    // second time.
    context.Frame();
    EXPECT_EQ(listener.count, 2) << "a held button is one press";
}
