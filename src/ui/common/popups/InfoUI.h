#pragma once

#include <deque>

#include "app/managers/InfoManager.h"
#include "ui/common/popups/BannerUI.h"

namespace Velquor {

class TextField;
class TextLocalizationFixer;

/// Shows notices one after another, each for its own duration. One without a duration stays until another waits.
class InfoUI : public BannerUI {
private:
    void Describe(Fields& fields) override;
    void FixedStep() override;
    void Subscribe() override;

    void HandleNewInfo(const InfoManager::InfoWrapper& info);
    void ShowNextInfo();
    void HideAndClear();

    Ref<TextField> infoText;
    Ref<TextLocalizationFixer> textLocalizationFixer;

    std::deque<InfoManager::InfoWrapper> _infoQueue;
    InfoManager::InfoWrapper _currentInfo;
    double _lastInfoShownTime = 0;
};

}  // namespace Velquor
