#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ReadNotificationCharacterMessageButtonUI;
class TextLocalizationFixer;
class TranslateStateUI;
class TranslateTextButtonUI;

/// A message's words, which give way to their translation and come back when they are read aloud.
class NotificationCharacterMessageTextUI : public Component {
public:
    /// Switches the translation off.
    void SetText(std::string text);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleTranslationActiveChanged(bool isActive);
    void HandleReadTextTriggered(int timesPlayed);
    void ShowOriginal(bool instant);

    Ref<TextLocalizationFixer> messageText;
    Ref<TranslateStateUI> translateStateUI;
    Ref<TranslateTextButtonUI> translateButtonUI;
    Ref<ReadNotificationCharacterMessageButtonUI> readMessageButtonUI;
};

}  // namespace Velquor
