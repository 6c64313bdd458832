#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace Engine {

class Graphic;
class Text;

// A one-line text entry. A click focuses it (the game is asked to turn the
// platform's text input on); typed text is inserted at the caret up to the
// character limit (code points, 0 for none); Backspace, Delete, Left, Right,
// Home and End edit and move; Enter (which also submits) or Escape, or a
// press elsewhere, ends the edit. Shown through its text component, with a blinking caret, and a
// placeholder while empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    static constexpr float kBlinkSeconds = 0.53f; // caret on, then off, for this long

    const std::string &GetText() const { return _text; }
    void SetText(std::string_view text); // cut to the limit; raises OnValueChanged when it changes
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);           // negative reads as 0
    int CaretPosition() const { return _caret; } // code points from the start
    void SetCaretPosition(int position);
    bool IsFocused() const { return _focused; }
    bool CaretVisible() const;
    Text *TextComponent() const { return _textComponent; }
    void SetTextComponent(Text *text);
    Graphic *Placeholder() const { return _placeholder; }
    void SetPlaceholder(Graphic *placeholder);
    Event<const std::string &> &OnValueChanged() { return _onValueChanged; }
    Event<const std::string &> &OnEndEdit() { return _onEndEdit; }
    Event<const std::string &> &OnSubmit() { return _onSubmit; } // Enter, before the edit ends

    void OnDisable() override;
    void Update() override;
    void OnPointerClick(const PointerEventData &data) override;
    void OnSelect(UiSystem &system) override;
    void OnDeselect(UiSystem &system) override;
    void OnUpdateSelected(const InputState &input, UiSystem &system) override;

private:
    bool Insert(std::string_view typed);
    bool Erase(int from, int to); // code points [from, to)
    void Refresh();
    double Now() const;

    std::string _text;
    int _characterLimit = 0;
    int _caret = 0;
    bool _focused = false;
    double _blinkStart = 0.0;
    Text *_textComponent = nullptr;
    Graphic *_placeholder = nullptr;
    Event<const std::string &> _onValueChanged;
    Event<const std::string &> _onEndEdit;
    Event<const std::string &> _onSubmit;
};

} // namespace Engine
