#pragma once

#include "ui/transcript/cells/ChatBaseCellUI.h"
#include "ui/transcript/cells/ChatRevealUI.h"

namespace Velquor {

class ButtonUI;
class LayoutElement;
class TextField;
class TextLocalizationFixer;

/// A cell with a message. A tap expands it, to show who said it when, and its buttons. Template: transcript/Message.
class ChatMessageUI : public ChatBaseCellUI {
public:
    static constexpr float TEXT_WIDTH = 510;
    static constexpr float HEIGHT_ANIMATION_SECONDS = 0.25f;

    static inline Event<ChatRow> OnMessageClicked;
    /// With the change since the previous step.
    static inline Event<float> OnHeightAnimationUpdated;
    /// Also for a cell that is recycled halfway.
    static inline Event<> OnHeightAnimationFinished;

    /// The clock time, after the date unless that is today's.
    static std::string GetMessageTimestampText(DateTime createdAt, TimeSystem timeSystem, int timeZoneOffset);

    /// Expands or collapses, as the row now has it.
    void BeginExpandAnimation();

protected:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Disabled() override;
    void OnInitialize(const ChatCellContext& context) override;

    void ShowMessageText(bool measures);
    Tween AnimateHeight(float from, float to);
    /// Shows a part that belongs to the expanded message, unless the expansion is doing that just now.
    void Reveal(Ref<ChatRevealUI> part, bool isOffered = true) const;
    void SetTopInset(float inset);

    Ref<TextLocalizationFixer> messageText;

private:
    /// The parts to animate, other than the meta line.
    virtual std::vector<Ref<ChatRevealUI>> OfferedButtons() const { return {}; }
    void SetBottomInset(float inset);

    /// Is held at the measured height, so that a longer translation shrinks to fit.
    Ref<LayoutElement> messageTextRect;
    Ref<ButtonUI> messageButton;
    Ref<Object> messageParentContainer;
    Ref<TextField> metaInfoText;
    Ref<ChatRevealUI> metaInfoReveal;

    Tween _heightAnimation;
};

}  // namespace Velquor
