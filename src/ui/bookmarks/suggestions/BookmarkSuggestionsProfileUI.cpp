/*
 * Listens for loaded profile data and passes the player's selected target language and city to the
 * suggestions panel. The panel's own initialized flag decides whether a load leads to a draw.
 */
#include "ui/bookmarks/suggestions/BookmarkSuggestionsProfileUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionsUI.h"

namespace Velquor {

VQ_REGISTER(BookmarkSuggestionsProfileUI);

void BookmarkSuggestionsProfileUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, bookmarkSuggestionsUI);
}

void BookmarkSuggestionsProfileUI::Created() {
    Listen(CityHomeState::OnLoadProfileDataComplete, &BookmarkSuggestionsProfileUI::OnLoadProfileDataComplete);
}

void BookmarkSuggestionsProfileUI::OnLoadProfileDataComplete() {
    if (bookmarkSuggestionsUI->IsInitialized()) return;
    const PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    // The task is not awaited, so this handler returns while the draw is still running. The
    // nullopt makes the draw request carry no session.
    bookmarkSuggestionsUI->Initialize(preferences.GetSelectedTargetLanguage(),
                                      preferences.GetSelectedCityKey().value_or(""), std::nullopt);
}

}  // namespace Velquor
