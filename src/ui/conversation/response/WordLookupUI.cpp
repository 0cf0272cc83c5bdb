/*
 * Shows a card in its loading state, asks the backend to translate the given text, and then either
 * reveals the result or fades the card out and destroys it. `Initialize` starts all of this, and
 * until it has run there is no rotation to follow.
 */
#include "ui/conversation/response/WordLookupUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "backend/NetworkManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr int DESTROY_DELAY_MS = 400;

}  // namespace

VQ_REGISTER(WordLookupUI);

void WordLookupUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, contentWrapper, contentLoadingWrapper, translationText);
    fields.SetMissingText("WordLookupUI could not find required components");
}

void WordLookupUI::Created() {
    _fadeUi = Require<FadeUI>();
}

void WordLookupUI::Update() {
    if (_rotationalParent) Self()->SetRotation(_rotationalParent->Rotation());
}

Task<> WordLookupUI::Initialize(std::string text, Ref<Object> rotationalParent) {
    _rotationalParent = rotationalParent;
    SetLoading(true);
    _fadeUi->AnimateIn();

    const GameManager& game = *GameManager::Instance;
    const TranslateTextDto request{text, game.PreferencesManager->GetSelectedTargetLanguage(),
                                   game.PreferencesManager->GetSelectedOriginLanguage()};
    const auto response = co_await game.NetworkManager->Translate(request).Start();
    if (response.IsSuccess()) {
        // The text is set while its wrapper is still hidden, so the card never appears without its
        // translation.
        translationText->SetText(response.Body.Translation);
        SetLoading(false);
    } else if (!response.HasUnauthorizedError()) {
        // Not awaited: `Initialize` ends here while the removal carries on by itself.
        HideAndDestroy();
    }
}

Task<> WordLookupUI::HideAndDestroy() {
    _fadeUi->AnimateOut();
    // Keeps the object alive for 400 ms after the fade-out starts; destroying it at once would cut
    // the fade off.
    co_await RealMilliseconds(DESTROY_DELAY_MS);
    Self()->Destroy();
}

void WordLookupUI::SetLoading(bool loading) const {
    // Exactly one of the two wrappers is active after each call.
    contentWrapper->SetActive(!loading);
    contentLoadingWrapper->SetActive(loading);
}

}  // namespace Velquor
