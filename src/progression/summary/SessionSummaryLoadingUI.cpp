/*
 * Shows or hides the loading block as the summary state reports that loading has begun or ended. A
 * repeated "loading" changes nothing, because FadeIn ignores a block already shown.
 */
#include "progression/summary/SessionSummaryLoadingUI.h"

#include "conversation/session/SessionSummaryState.h"

namespace Velquor {

VQ_REGISTER(SessionSummaryLoadingUI);

void SessionSummaryLoadingUI::Created() {
    SummaryBlockUI::Created();
    Listen(SessionSummaryState::OnSessionSummaryLoadingChanged, &SessionSummaryLoadingUI::HandleLoadingChanged);
}

void SessionSummaryLoadingUI::HandleLoadingChanged(bool isLoading) {
    if (isLoading) {
        FadeIn();
    } else {
        AnimateOut();
    }
}

}  // namespace Velquor
