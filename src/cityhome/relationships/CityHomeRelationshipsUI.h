#pragma once

#include "engine/Engine.h"
#include "records/character/CharacterMessages.h"

namespace Velquor {

class CityHomeRelationshipEntryUI;
class LoadingContentUI;

/// The home tab's list of the characters whom the learner knows. It loads its own data when it becomes active.
class CityHomeRelationshipsUI : public Component {
public:
    static constexpr float REFRESH_DATA_INTERVAL = 60;

private:
    void Describe(Fields& fields) override;
    void Enabled() override { RefreshIfNeeded(); }
    void FocusChanged(bool hasFocus) override;
    void RefreshIfNeeded();
    Task<> LoadRelationships();
    void UpdateRelationshipsList(const GameMenuCityHomeRelationshipsResponse& data);

    Ref<LoadingContentUI> loadingContentUI;
    Ref<Object> relationshipsListContainer;
    /// Inactive, inside the container.
    Ref<CityHomeRelationshipEntryUI> relationshipEntryTemplate;
    Ref<Object> emptyState;

    std::optional<double> _lastUpdatedTime;
};

}  // namespace Velquor
