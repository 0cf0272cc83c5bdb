/*
 * Lets a repeated AnimateIn or AnimateOut pass without restarting the movement, by remembering
 * which came last.
 */
#include "conversation/choosing/SessionBackButtonUI.h"

namespace Velquor {

VQ_REGISTER(SessionBackButtonUI);

void SessionBackButtonUI::AnimateIn() {
    if (!std::exchange(_isShown, true)) Rise();
}

void SessionBackButtonUI::AnimateOut() {
    if (std::exchange(_isShown, false)) Sink();
}

}  // namespace Velquor
