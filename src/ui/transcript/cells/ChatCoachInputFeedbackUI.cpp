/*
 * Lays a loading hint and the coach's comment over each other and shows one of them by alpha. A
 * row with empty text counts as loading. When the comment arrives, `RefreshCellView` measures it,
 * and `BeginExpandToFullSizeAnimation` then grows the cell to fit.
 */
#include "ui/transcript/cells/ChatCoachInputFeedbackUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/transcript/cells/GetFeedbackLoadingAnimationUI.h"

namespace Velquor {
namespace {

constexpr float TEXT_FADE_SECONDS = 0.15f;

}  // namespace

VQ_REGISTER(ChatCoachInputFeedbackUI);

void ChatCoachInputFeedbackUI::Describe(Fields& fields) {
    ChatMessageUI::Describe(fields);
    VQ_REQUIRED(fields, messageTextAlphaGroup, loadingText, loadingTextAlphaGroup, loadingAnimation);
}

void ChatCoachInputFeedbackUI::OnInitialize(const ChatCellContext& context) {
    ChatMessageUI::OnInitialize(context);
    loadingText->SetText(_data->LoadingText);
    loadingAnimation->Reset();
    ShowLoadingText(_data->Message.Text.empty());
}

void ChatCoachInputFeedbackUI::RefreshCellView() {
    // Unchanged text returns early, so that a refresh does not cut off a running cross-fade.
    if (messageText->GetText()->Text() == _data->Message.Text) return;
    ShowMessageText(true);
    ShowLoadingText(false);
}

void ChatCoachInputFeedbackUI::BeginFadeInAnimation() {
    AnimateHeight(0, ChatCellData::COACH_FEEDBACK_LOADING_SIZE);
}

void ChatCoachInputFeedbackUI::BeginExpandToFullSizeAnimation() {
    AnimateHeight(ChatCellData::COACH_FEEDBACK_LOADING_SIZE, _data->RequiredHeight());
    // Puts the hint back as the starting picture, since a refresh may already have switched to the
    // comment.
    ShowLoadingText(true);
    // The hint fades out from 0 to 0.15 s, and the comment fades in from 0.25 to 0.4 s, once the
    // cell has its full height.
    _crossFade =
        NewSequence()
            .Append(Animate(loadingTextAlphaGroup, Prop::Alpha, 0, TEXT_FADE_SECONDS))
            .Insert(HEIGHT_ANIMATION_SECONDS, Animate(messageTextAlphaGroup, Prop::Alpha, 1, TEXT_FADE_SECONDS));
}

void ChatCoachInputFeedbackUI::ShowLoadingText(bool isLoading) {
    _crossFade.Kill();
    loadingTextAlphaGroup->SetAlpha(isLoading ? 1 : 0);
    messageTextAlphaGroup->SetAlpha(isLoading ? 0 : 1);
}

}  // namespace Velquor
