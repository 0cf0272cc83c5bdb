#pragma once

#include "cityhome/CityHomeState.h"

namespace Velquor {

class ButtonUI;
class CharacterInfoUI;
class CharacterVoiceController;
class LevelInfoUI;
class LoadingContentUI;
class MissionInfoUI;
class NotificationCharacterMessageTextUI;
class PopupUI;
class PulsatingEffect;
class ReadNotificationCharacterMessageButtonUI;
class TranslateTextButtonUI;

/// A character's message and the meeting that it proposes. It opens at once, loads inside, and marks the message as
/// read. It needs a `PopupUI` beside it.
class NotificationCharacterMessageUI : public Component {
public:
    void Show();
    void Hide();
    void Reset();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleViewNotificationCharacterMessageClicked(const CityHomeState::ViewNotificationEventArgs& args);
    Task<> Load(CityHomeState::ViewNotificationEventArgs args);
    /// Readies the voice, and then calls attention to the start button, even when the popup has closed meanwhile.
    Task<> PrepareVoice(NotificationCharacterMessageGameDto message);
    void Initialize(const NotificationCharacterMessageGameDto& message);
    void ForgetMessage();
    void OnStartVornButtonClicked();

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    /// What scrolls when the message is longer than its bubble.
    Ref<Object> scrollContent;
    Ref<CharacterVoiceController> characterVoiceController;
    Ref<CharacterInfoUI> characterInfoUI;
    Ref<NotificationCharacterMessageTextUI> messageTextUI;
    Ref<ReadNotificationCharacterMessageButtonUI> readMessageButtonUI;
    Ref<TranslateTextButtonUI> translateMessageButtonUI;
    Ref<LevelInfoUI> levelInfoUI;
    Ref<MissionInfoUI> missionInfoUI;
    Ref<ButtonUI> startVornButton;
    Ref<PulsatingEffect> startVornButtonPulsateEffect;

    Ref<PopupUI> _popupUI;
    Task<> _loading;
    Task<> _preparingVoice;
    std::optional<NotificationCharacterMessageGameDto> _notificationCharacterMessage;
    bool _startVornButtonClicked = false;
};

}  // namespace Velquor
