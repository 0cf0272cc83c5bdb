/*
 * Adds the scroll content to the fields that the shared streak popup requires.
 */
#include "progression/streaks/StreakPageUI.h"

namespace Velquor {

VQ_REGISTER(StreakPageUI);

void StreakPageUI::Describe(Fields& fields) {
    StreakPopupUI::Describe(fields);
    VQ_REQUIRED(fields, scrollContent);
}

}  // namespace Velquor
