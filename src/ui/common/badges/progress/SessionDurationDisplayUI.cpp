/*
 * Writes a formatted play time, given in seconds, to a label and refreshes its sizer on the next
 * frame.
 */
#include "ui/common/badges/progress/SessionDurationDisplayUI.h"

#include "services/localization/TextFormatHelper.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/layout/TextSizer.h"

namespace Velquor {

VQ_REGISTER(SessionDurationDisplayUI);

void SessionDurationDisplayUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text, textSizer);
}

Task<> SessionDurationDisplayUI::Initialize(int durationSeconds) {
    text->SetText(TextFormatHelper::FormatPlaytime(durationSeconds));
    // A caller that awaits the task also waits for this frame and the refresh after it.
    co_await NextFrame();
    textSizer->RefreshImmediately();
}

}  // namespace Velquor
