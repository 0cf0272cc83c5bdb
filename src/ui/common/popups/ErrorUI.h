#pragma once

#include <deque>

#include "app/managers/ErrorManager.h"
#include "ui/common/popups/BannerUI.h"

namespace Velquor {

class TextField;
class TextLocalizationFixer;

/// Shows errors one after another. Those still waiting when it is dismissed come up with the next one.
class ErrorUI : public BannerUI {
public:
    /// How long each error stays up.
    static constexpr float DISPLAY_ERROR_TIME = 5;

private:
    void Describe(Fields& fields) override;
    void FixedStep() override;
    void Subscribe() override;

    void HandleNewError(const ErrorManager::ErrorWrapper& error);
    void ShowNextError();

    Ref<TextField> errorText;
    Ref<TextLocalizationFixer> textLocalizationFixer;

    std::deque<ErrorManager::ErrorWrapper> _errorQueue;
    double _lastErrorShownTime = 0;
};

}  // namespace Velquor
