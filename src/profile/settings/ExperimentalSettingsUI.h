#pragma once

#include "engine/Engine.h"
#include "records/profile/Profile.h"
#include "ui/common/selectors/ValueSelectorUI.h"

namespace Velquor {

/// The section of settings that only profiles with experimental access see. It follows every profile load, also
/// while it is hidden.
class SettingsExperimentalUI : public Component {
public:
    /// Whether the loaded profile has experimental access.
    static inline Event<bool> OnToggled;

    void HandleProfileLoaded(const ProfileInfoDto& profile);

private:
    void Created() override;
};

/// A switch for one of the profile's experimental flags. The choice goes to the backend as an update of that flag
/// alone, and the switch goes back when the backend refuses it.
class ExperimentalSwitchUI : public Component {
public:
    void HandleProfileLoaded(const ProfileInfoDto& profile);
    Task<> HandleItemSelected(ValueSelectorUI<bool>::SelectionOption option);

protected:
    using Flag = bool ProfileInfoDto::*;
    using UpdateFlag = std::optional<bool> UpdateGameMenuProfileDto::*;
    using ReplyFlag = bool ProfileGameDto::*;

    ExperimentalSwitchUI(Flag flag, UpdateFlag updateFlag, ReplyFlag replyFlag)
        : _flag(flag), _updateFlag(updateFlag), _replyFlag(replyFlag) {}

    /// Sends the update and tells whether the backend may have taken it: false only for a refusal. By default it also
    /// copies the flag that the backend returns into the loaded profile.
    virtual Task<bool> UpdateProfile(UpdateGameMenuProfileDto update);
    virtual void RaiseToggled(bool value) = 0;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ValueSelectorBoolUI> valueSelectorUI;

    Flag _flag;
    UpdateFlag _updateFlag;
    ReplyFlag _replyFlag;
    bool _shownValue = false;
    /// Counts choices and profile loads, so that a late refusal undoes only the latest choice.
    int _changes = 0;
};

class SettingsUseAdvancedAIUI : public ExperimentalSwitchUI {
public:
    static inline Event<bool> OnToggled;

    SettingsUseAdvancedAIUI()
        : ExperimentalSwitchUI(&ProfileInfoDto::IsUsingAdvancedAi, &UpdateGameMenuProfileDto::IsUsingAdvancedAi,
                               &ProfileGameDto::IsUsingAdvancedAi) {}

private:
    void RaiseToggled(bool value) override { OnToggled.Raise(value); }
};

class SettingsUseAdvancedVoiceUI : public ExperimentalSwitchUI {
public:
    static inline Event<bool> OnToggled;

    SettingsUseAdvancedVoiceUI()
        : ExperimentalSwitchUI(&ProfileInfoDto::IsUsingAdvancedVoice, &UpdateGameMenuProfileDto::IsUsingAdvancedVoice,
                               &ProfileGameDto::IsUsingAdvancedVoice) {}

private:
    void RaiseToggled(bool value) override { OnToggled.Raise(value); }
};

/// Sends its choice and leaves the loaded profile as it is until the next profile load.
class SettingsUseComedyModeUI : public ExperimentalSwitchUI {
public:
    static inline Event<bool> OnToggled;

    SettingsUseComedyModeUI()
        : ExperimentalSwitchUI(&ProfileInfoDto::IsUsingComedyMode, &UpdateGameMenuProfileDto::IsUsingComedyMode,
                               &ProfileGameDto::IsUsingComedyMode) {}

private:
    Task<bool> UpdateProfile(UpdateGameMenuProfileDto update) override;
    void RaiseToggled(bool value) override { OnToggled.Raise(value); }
};

}  // namespace Velquor
