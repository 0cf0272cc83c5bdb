#pragma once

#include "app/util/DebounceDispatcher.h"
#include "engine/Engine.h"
#include "records/profile/Profile.h"

namespace Velquor {

class InputField;

/// The player's name in the profile update popup. It saves itself 1.5 s after the last change; there is no button.
///
/// The field is filled from the profile only while no change of the learner's waits to be saved, so that a reopening
/// or a profile that arrives meanwhile cannot bring the old name back.
class ProfileUpdatePlayerNameUI : public Component {
public:
    static constexpr int DEBOUNCE_MILLISECONDS = 1500;

    /// Each time the popup opens.
    void OnShow();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleProfileLoaded(const std::optional<ProfileInfoDto>& profile);
    void HandlePlayerNameInputFieldChanged(const std::string& text);
    void UpdatePlayerNameDebounced();
    Task<> UpdatePlayerName();
    void SetLoading(bool isLoading);
    /// Without starting a save.
    void FillField(const std::string& name);
    bool IsSavePending() const { return _isSavePending || _isUpdatingPlayerName; }

    Ref<InputField> playerNameInputField;
    Ref<Object> loadingSpinner;

    DebounceDispatcher<> _playerNameUpdateDebounce{DEBOUNCE_MILLISECONDS};
    bool _isUpdatingPlayerName = false;
    /// From a change until its save starts.
    bool _isSavePending = false;
};

}  // namespace Velquor
