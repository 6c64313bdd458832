/*
 * Edits a line of text while its object is the interface's selection. A click only asks the system
 * to select the object; OnSelect and OnDeselect switch focus and text input on and off, and
 * OnUpdateSelected applies each frame's typing and keys in between. The caret counts code points,
 * while the string is stored as UTF-8 bytes, so edits convert through Utf8::Offset. Refresh copies
 * text, caret and placeholder state to the display components and has to follow each change to
 * them.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int Length(std::string_view text) { return static_cast<int>(Utf8::Length(text)); }

} // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    // Compares what was stored after the limit was applied, so text cut back to what was already
    // there raises nothing.
    if (_text != before) _onValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (_characterLimit > 0) text = text.substr(0, Utf8::Offset(text, static_cast<std::size_t>(_characterLimit)));
    _text.assign(text.data(), text.size());
    // Shorter text may end before the old caret, which must stay within 0 to the length.
    _caret = std::min(_caret, Length(_text));
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    // Setting the text again trims it to the new limit and notifies if that cut anything. The copy
    // keeps the argument from pointing into _text while it is overwritten.
    SetText(std::string(_text));
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, Length(_text));
    _blinkStart = Now();
    Refresh();
}

void InputField::SetTextComponent(Text *text) {
    _textComponent = text;
    // markup typed by a player is shown as typed
    if (_textComponent) _textComponent->SetRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic *placeholder) {
    _placeholder = placeholder;
    Refresh();
}

// Unscaled time keeps the caret blinking when game time is slowed or stopped.
double InputField::Now() const { return GetGameObject() ? GetWorld().UnscaledTimeSinceStart() : 0.0; }

bool InputField::CaretVisible() const {
    if (!_focused) return false;
    // One cycle is shown for kBlinkSeconds, then hidden for as long. Setting _blinkStart to now
    // puts the phase at 0, so the caret is visible.
    const double phase = std::fmod(Now() - _blinkStart, 2.0 * kBlinkSeconds);
    return phase < kBlinkSeconds;
}

void InputField::Refresh() {
    if (_textComponent) {
        _textComponent->SetText(_text);
        _textComponent->SetCaret(CaretVisible() ? _caret : -1);
    }
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    UiSystem *system = UiSystem::CurrentOrNull();
    // Comes before _focused is cleared, because OnDeselect does nothing once the field has no
    // focus. The selection is left alone if it has moved to another object.
    if (_focused && system && system->Selected() == GetGameObject()) system->SetSelected(nullptr);
    _focused = false;
    Refresh();
}

void InputField::Update() {
    Selectable::Update();
    if (_textComponent) _textComponent->SetCaret(CaretVisible() ? _caret : -1);
}

void InputField::OnPointerClick(const PointerEventData &data) {
    if (!IsInteractable() || !data.system) return;
    data.system->SetSelected(GetGameObject());
}

void InputField::OnSelect(UiSystem &system) {
    _focused = true;
    _caret = Length(_text);
    _blinkStart = Now();
    system.RequestTextInputInternal(true);
    Refresh();
}

void InputField::OnDeselect(UiSystem &system) {
    // Ends an edit once: a second call finds no focus and raises no further event. Focus is
    // dropped before listeners run, so they see the field already closed.
    if (!_focused) return;
    _focused = false;
    system.RequestTextInputInternal(false);
    Refresh();
    _onEndEdit.Raise(_text);
}

// Inserts at the caret one code point at a time: "xy" typed into "ab" at caret 1 gives "axyb" and
// caret 3. Returns whether anything went in.
bool InputField::Insert(std::string_view typed) {
    int length = Length(_text);
    bool changed = false;
    for (std::size_t offset = 0; offset < typed.size();) {
        const std::size_t start = offset;
        const char32_t codePoint = Utf8::Decode(typed, offset);
        if (codePoint < 0x20 || codePoint == 0x7F) continue; // control keys come as keys, not text
        // Once the limit is reached the rest of the typed text is dropped; what fitted stays.
        if (_characterLimit > 0 && length >= _characterLimit) break;
        // Found afresh on each pass, since the previous insertion moved the caret's byte position.
        const std::size_t at = Utf8::Offset(_text, static_cast<std::size_t>(_caret));
        // a malformed byte is stored as U+FFFD, so the text stays valid UTF-8
        if (codePoint == Utf8::kReplacement && typed.substr(start, offset - start) != "\xEF\xBF\xBD") {
            char encoded[4];
            _text.insert(at, encoded, static_cast<std::size_t>(Utf8::Encode(codePoint, encoded)));
        } else {
            _text.insert(at, typed.substr(start, offset - start));
        }
        ++_caret;
        ++length;
        changed = true;
    }
    return changed;
}

// Removes code points from `from` up to but not including `to`, clamped to the text. Backspace at
// caret 0 asks for -1 to 0, which clamps to an empty range and returns false, as Delete does at
// the end.
bool InputField::Erase(int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, Length(_text));
    if (from >= to) return false;
    const std::size_t begin = Utf8::Offset(_text, static_cast<std::size_t>(from));
    const std::size_t end = Utf8::Offset(_text, static_cast<std::size_t>(to));
    _text.erase(begin, end - begin);
    _caret = from;
    return true;
}

void InputField::OnUpdateSelected(const InputState &input, UiSystem &system) {
    if (!_focused) return;
    // A field that stops being interactable gives up the selection before this frame's input can
    // alter it.
    if (!IsInteractable()) {
        system.SetSelected(nullptr);
        return;
    }
    const int caretBefore = _caret;
    bool changed = Insert(input.Text());
    // Erase stands left of the || so that it runs even when typing has already set changed. Typed
    // text goes in first, so "a" and Backspace in one frame cancel out.
    if (input.KeyPressed(Key::Backspace)) changed = Erase(_caret - 1, _caret) || changed;
    if (input.KeyPressed(Key::Delete)) changed = Erase(_caret, _caret + 1) || changed;
    if (input.KeyPressed(Key::Left)) _caret = std::max(_caret - 1, 0);
    if (input.KeyPressed(Key::Right)) _caret = std::min(_caret + 1, Length(_text));
    if (input.KeyPressed(Key::Home)) _caret = 0;
    if (input.KeyPressed(Key::End)) _caret = Length(_text);
    if (changed || _caret != caretBefore) {
        _blinkStart = Now(); // the caret shows at once after every edit
        Refresh();
    }
    // Raised before Enter is handled, so listeners hear of the last change ahead of the submit.
    if (changed) _onValueChanged.Raise(_text);
    if (input.KeyPressed(Key::Enter)) {
        system.SetSelected(nullptr);
        _onSubmit.Raise(_text); // the edit has ended: a window may close on it
    } else if (input.KeyPressed(Key::Escape)) {
        system.SetSelected(nullptr);
    }
}

} // namespace Engine
