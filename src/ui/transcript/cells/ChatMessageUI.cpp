/*
 * Fills a message cell from its row and animates its height between collapsed and expanded. The
 * row keeps the expansion flag and the measured text height, so both survive recycling. Each
 * animation step changes the layout element's minimum height and raises the difference as a static
 * event, and the end is raised too, even when the cell is disabled halfway.
 */
#include "ui/transcript/cells/ChatMessageUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/layout/LayoutElement.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "services/localization/TimeHelper.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

std::string ChatMessageUI::GetMessageTimestampText(DateTime createdAt, TimeSystem timeSystem, int timeZoneOffset) {
    const std::string time = TimeHelper::GetTimeTextForTimeSystem(createdAt, timeSystem, timeZoneOffset);
    // The offset can move the date: 23:30 with an offset of 2 belongs to the next day, and that
    // day is compared with today.
    const DateTime date = createdAt.AddHours(timeZoneOffset).Date();
    const DateTime now = TimeHelper::GetCurrentTime();
    if (date == now.Date()) return time;
    return Localizor::JoinList({TimeHelper::FormatDateToSpecificShortForm(date, now), time});
}

void ChatMessageUI::Describe(Fields& fields) {
    VQ_REQUIRED_AS(fields, "ChatMessageUI is missing required references", messageText, messageTextRect, messageButton,
                   messageParentContainer, metaInfoText, metaInfoReveal);
}

void ChatMessageUI::Created() {
    Listen(messageButton->OnButtonClicked, [this] { OnMessageClicked.Raise(ChatRow(_data)); });
}

void ChatMessageUI::FirstFrame() {
    // Its minimum height is the cell's height while the cell grows or shrinks.
    if (!Find<LayoutElement>()) throw std::runtime_error("ChatMessageUI cannot find layout element component");
}

void ChatMessageUI::Disabled() {
    // A killed animation does not complete by itself, so the finish is raised here for whoever
    // waits for it.
    if (!_heightAnimation.IsActive()) return;
    _heightAnimation.Kill();
    OnHeightAnimationFinished.Raise();
}

void ChatMessageUI::OnInitialize(const ChatCellContext& context) {
    const bool isFromCoach = _data->Type == ChatCellData::CellType::CoachInputFeedback;
    const auto& conversation = context.conversation;
    const std::string time =
        GetMessageTimestampText(_data->CreatedAt, conversation.TimeSystem, conversation.TimezoneOffset);
    // The name is isolated, or one in a right-to-left script would pull the digits of the time to its side.
    const std::string speaker = fmt::format("\u2068{}\u2069", _data->Speaker);
    metaInfoText->SetText(isFromCoach ? Localizor::JoinList({speaker, time}) : speaker + " — " + time);
    // The coach's comment takes no taps, so it cannot be expanded.
    messageButton->SetInteractable(!isFromCoach);
    ShowMessageText(context.calculateLayout);
    SetBottomInset(_data->IsExpanded ? ChatCellData::EXPANDED_EXTRA_HEIGHT : 0);
    Reveal(metaInfoReveal);
}

void ChatMessageUI::ShowMessageText(bool measures) {
    messageText->SetText(_data->Message.Text);
    // Measures only on request. Other fills reuse the height stored in the row.
    if (measures) _data->MessageTextHeight = messageText->GetText()->PreferredHeight(TEXT_WIDTH);
    messageTextRect->SetMinHeight(_data->MessageTextHeight);
    messageTextRect->SetMaxHeight(_data->MessageTextHeight);
}

// The row's flag must already have its new value, as it decides the direction.
void ChatMessageUI::BeginExpandAnimation() {
    const bool expands = _data->IsExpanded;
    const float collapsed = _data->CollapsedSize();
    const float expanded = _data->ExpandedSize();
    // With sizes of 100 and 140, expanding starts with an inset of 0 and collapsing with one of
    // 40.
    SetBottomInset(expands ? 0 : expanded - collapsed);
    AnimateHeight(expands ? collapsed : expanded, _data->RequiredHeight()).OnUpdate([this, collapsed] {
        // The inset takes up whatever height exceeds the collapsed size, so the message area keeps
        // its height: at 125 the inset is 25, which leaves 100.
        SetBottomInset(Require<LayoutElement>()->MinHeight() - collapsed);
    });
    metaInfoReveal->AnimateTo(expands);
    for (const Ref<ChatRevealUI>& button : OfferedButtons()) button->AnimateTo(expands);
}

Tween ChatMessageUI::AnimateHeight(float from, float to) {
    const Ref<LayoutElement> element = Require<LayoutElement>();
    element->SetMinHeight(from);
    const auto step = [element](float height) {
        // Taken before the new height is set, or it would be zero. A step from 100 to 104 raises
        // 4.
        const float delta = height - element->MinHeight();
        element->SetMinHeight(height);
        OnHeightAnimationUpdated.Raise(delta);
    };
    _heightAnimation = AnimateValue(from, to, HEIGHT_ANIMATION_SECONDS, step).SetEase(Ease::OutCubic);
    return _heightAnimation.OnComplete([] { OnHeightAnimationFinished.Raise(); });
}

void ChatMessageUI::Reveal(Ref<ChatRevealUI> part, bool isOffered) const {
    // A refresh during the animation must not make the parts jump to their final state.
    if (!_heightAnimation.IsActive()) part->SetShown(_data->IsExpanded && isOffered);
}

void ChatMessageUI::SetTopInset(float inset) {
    messageParentContainer->SetOffsetMax({messageParentContainer->OffsetMax().x, -inset});
}

void ChatMessageUI::SetBottomInset(float inset) {
    messageParentContainer->SetOffsetMin({messageParentContainer->OffsetMin().x, inset});
}

}  // namespace Velquor
