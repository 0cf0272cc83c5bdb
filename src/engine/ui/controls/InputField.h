#pragma once

#include "engine/input/Input.h"
#include "engine/ui/controls/Selectable.h"

namespace Velquor {

class TextCaret;
class TextField;

/// A text that the user edits. A click gives it the focus, which one field has at a time, and a press elsewhere takes
/// it away. Indexes and the limit count UTF-16 code units.
///
/// The text field's rectangle is the area in which the caret is kept; it slides behind the viewport, which is its
/// parent unless another is named. templates/ui/InputField.xml is a complete one.
class InputField : public Selectable, public ClickListener, public DragListener {
public:
    /// Raised inside the call that changes the text, also from code.
    Event<std::string> OnValueChanged;
    /// The return key, in a field of one line. The focus is gone by then.
    Event<std::string> OnSubmit;

    InputField() { pressShade = 1; }

    const std::string& Text() const { return text; }
    /// The limit binds only the user, so a longer text from code stays whole.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    /// 0 is no limit.
    void SetCharacterLimit(int value) { characterLimit = value; }
    /// A read-only text can still be selected and copied.
    void SetReadOnly(bool value) { readOnly = value; }

    Ref<TextField> GetTextField() const { return textField; }
    Ref<TextField> Placeholder() const { return placeholder; }

    /// The field that has the focus, if any.
    static Ref<InputField> Focused();
    bool HasFocus() const;
    /// Takes the focus, with the caret at the end, and asks the window for text input.
    void Activate();
    void Deactivate();

    void PointerDown(const PointerEvent& event) override;
    void PointerClicked(const PointerEvent& event) override;
    bool WantsDrag(Vec2 direction) const override { return HasFocus(); }
    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;
    void LateUpdate() override;

    void HandleKey(const KeyStroke& stroke);
    void HandleShortcut(const std::string& key);
    std::optional<int> DestinationOf(const KeyStroke& stroke) const;
    void Compose(const std::string& composition);
    void ReplaceSelection(std::string_view typed);
    void Erase(int direction);

    int NextStop(int direction) const;
    int IndexAt(Vec2 screenPoint) const;
    void MoveCaret(int index, bool selects);
    void Show();
    void ScrollToCaret();

    Ref<TextField> textField;
    Ref<TextField> placeholder;
    Ref<Object> viewport;
    std::string text;
    int characterLimit = 0;
    bool multiline = false;
    bool readOnly = false;
    /// By default the text's colour. A selection is a pale shade of it.
    std::optional<Color> caretColor;

    /// The selection lies between these two.
    int _caret = 0;
    int _anchor = 0;
    /// What an input method is still composing. It shows at the caret, but is not part of the text yet.
    std::string _composition;
    Vec2 _scroll;
    Ref<TextCaret> _caretGraphic;
};

}  // namespace Velquor
