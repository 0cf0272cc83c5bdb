#pragma once

#include "ui/common/popups/BannerUI.h"

namespace Velquor {

/// Shown while a call that the learner is waiting for is being retried.
class NetworkRetryUI : public BannerUI {
public:
    NetworkRetryUI() : BannerUI(false) {}

private:
    void Subscribe() override;

    void ShowWithSound();
};

}  // namespace Velquor
