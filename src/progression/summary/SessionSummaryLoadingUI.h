#pragma once

#include "progression/summary/SummaryBlockUI.h"

namespace Velquor {

/// Stands in for the summary while its results are still on their way.
class SessionSummaryLoadingUI : public SummaryBlockUI {
private:
    void Created() override;
    void HandleLoadingChanged(bool isLoading);
};

}  // namespace Velquor
