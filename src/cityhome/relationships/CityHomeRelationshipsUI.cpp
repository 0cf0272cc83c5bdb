/*
 * Loads the relationships on gaining focus, if the last good load is too old, and builds a row for
 * each with that character's messages.
 */
#include "cityhome/relationships/CityHomeRelationshipsUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/relationships/CityHomeRelationshipEntryUI.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/util/RebuildRows.h"

namespace Velquor {

VQ_REGISTER(CityHomeRelationshipsUI);

void CityHomeRelationshipsUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, loadingContentUI, relationshipsListContainer, relationshipEntryTemplate, emptyState);
}

void CityHomeRelationshipsUI::FocusChanged(bool hasFocus) {
    if (hasFocus) RefreshIfNeeded();
}

void CityHomeRelationshipsUI::RefreshIfNeeded() {
    // No time is set until a load has succeeded, so the first focus loads at once.
    if (!_lastUpdatedTime || Clock::RealTime() - *_lastUpdatedTime > REFRESH_DATA_INTERVAL) LoadRelationships();
}

Task<> CityHomeRelationshipsUI::LoadRelationships() {
    const auto response = co_await GameManager::Instance->NetworkManager->GetCityHomeRelationships({}).Start();
    if (response.HasError()) co_return;
    // Set only after a good reply, so a failed load is tried again on the next focus instead of
    // waiting out the interval.
    _lastUpdatedTime = Clock::RealTime();
    loadingContentUI->SetLoading(false);
    UpdateRelationshipsList(response.Body);
}

void CityHomeRelationshipsUI::UpdateRelationshipsList(const GameMenuCityHomeRelationshipsResponse& data) {
    const auto fill = [&](CityHomeRelationshipEntryUI& row, const CharacterRelationshipGameDto& known) {
        // Each row gets its own filtered copy, since the reply lists the messages of all
        // characters together. With messages for A, B and A, the row for A receives two.
        auto messages = data.NotificationMessages;
        std::erase_if(messages, [&](const auto& message) { return message.CharacterUuid != known.CharacterUuid; });
        row.Initialize(known, std::move(messages));
    };
    RebuildRows(relationshipEntryTemplate, relationshipsListContainer, data.Relationships, fill);
    emptyState->SetActive(data.Relationships.empty());
}

}  // namespace Velquor
