/*
 * Turns a click into a static event that carries the uuid of the session current at that moment,
 * so listeners need no reference to the button.
 */
#include "ui/conversation/buttons/ShowTranscriptButtonUI.h"

#include "conversation/ConversationController.h"

namespace Velquor {

VQ_REGISTER(ShowTranscriptButtonUI);

void ShowTranscriptButtonUI::Describe(Fields& fields) {
    HudButton::Describe(fields);
    fields.SetMissingText("ShowTranscriptButtonUI is missing required components");
}

void ShowTranscriptButtonUI::Created() {
    HudButton::Created();
    ShowBetweenRecordings();
}

void ShowTranscriptButtonUI::HandleClick() {
    OnShowTranscriptClicked.Raise(_conversation->GetCurrentSessionUuid());
}

}  // namespace Velquor
