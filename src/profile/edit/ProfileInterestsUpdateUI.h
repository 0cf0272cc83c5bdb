#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class InputInterestButtonUI;
class IntroConfiguration;
class LoadingContentUI;
class PopupUI;

/// Every interest that the backend offers, as a button to select, and the saved ones selected. It loads both lists
/// each time it opens, and saves optimistically: it closes and updates the held profile first, then sends.
class ProfileInterestsUpdateUI : public Component {
public:
    static constexpr float MINIMUM_LOADING_SECONDS = 0.35f;

    void Show();
    void Hide();

    /// Whether the selection differs from the saved keys as a set. An empty selection never does.
    static bool HasChanges(const std::vector<std::string>& selected, const std::vector<std::string>& saved);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    Task<> LoadAndInitialize();
    void ClearList();
    Task<> InitializeList(std::vector<std::string> allInterests, std::vector<std::string> selectedInterests, int build);
    void OnInterestItemClicked(Ref<InputInterestButtonUI> clickedInterest);
    void UpdateConfirmButtonState();
    bool HasChanges() const;
    std::vector<std::string> SelectedKeys() const;
    Task<> HandleConfirmButtonClicked();

    Ref<IntroConfiguration> introConfiguration;
    Ref<ButtonUI> confirmButton;
    Ref<ButtonUI> closeButton;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> scrollContent;
    Ref<InputInterestButtonUI> interestItemTemplate;

    bool _isShown = false;
    Ref<PopupUI> _popupUI;
    std::vector<std::string> _availableInterestKeys;
    std::vector<std::string> _selectedInterestKeys;
    std::vector<Ref<InputInterestButtonUI>> _interestItems;
    /// In the order of selection.
    std::vector<Ref<InputInterestButtonUI>> _selectedInterestItems;
    /// Only the latest opening may build the list.
    int _latestBuild = 0;
};

}  // namespace Velquor
