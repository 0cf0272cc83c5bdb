#pragma once

#include "cityhome/CityHomeState.h"

namespace Velquor {

class ButtonUI;
class CharacterInfoUI;
class LevelInfoUI;
class LoadingContentUI;
class MissionInfoUI;
class PopupUI;
class ProgressBarFillImageUI;
class PulsatingEffect;

/// Offers to go on with a session that was left open. Dismissing it discards that session. It needs a `PopupUI`
/// beside it.
class ContinueSessionUI : public Component {
public:
    void Show();
    void Hide();
    /// Does nothing once the learner has chosen.
    void DiscardAndHide();
    void Reset() { _sessionToContinueUuid.reset(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleViewSessionToContinue(const CityHomeState::ViewSessionToContinueEventArgs& args);
    void OnContinueVornButtonClicked();
    Task<> DiscardSession(std::string sessionUuid);

    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<CharacterInfoUI> characterInfoUI;
    Ref<LevelInfoUI> levelInfoUI;
    Ref<MissionInfoUI> missionInfoUI;
    Ref<ProgressBarFillImageUI> missionProgressBar;
    Ref<ButtonUI> continueVornButton;
    Ref<PulsatingEffect> continueVornButtonPulsateEffect;

    Ref<PopupUI> _popupUI;
    /// Held while the learner has yet to choose.
    std::optional<std::string> _sessionToContinueUuid;
};

}  // namespace Velquor
