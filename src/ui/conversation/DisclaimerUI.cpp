/*
 * Looks up the active mission's disclaimer when a conversation starts, sets its text and icon, and
 * fades it in after a short delay. Two things fade it out: the character finishing a line, or the
 * entry's longest duration running out. The entries are described fields, matched to the mission
 * by key.
 */
#include "ui/conversation/DisclaimerUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "conversation/session/SessionState.h"
#include "engine/core/Random.h"
#include "engine/text/Icon.h"
#include "engine/ui/Canvas.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr float SHOW_DELAY = 0.3f;

}  // namespace

VQ_REGISTER(DisclaimerUI);

void DisclaimerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, canvas, fadeUI, disclaimerText, disclaimerIconImage);
    VQ_FIELDS(fields, disclaimers);
}

void DisclaimerUI::Created() {
    const Ref<ConversationController> conversation = FindInParents<ConversationController>();
    // The parent conversation is needed for its character's event, so its absence is an error at
    // creation and not at the first line.
    if (!conversation) throw std::runtime_error("DisclaimerUI is missing required references");
    Listen(SessionState::OnStartConversation, &DisclaimerUI::HandleConversationStart);
    Listen(conversation->CharacterController->OnCharacterFinishSpeaking, [this] { fadeUI->AnimateOut(); });
    canvas->SetEnabled(false);
}

void DisclaimerUI::HandleConversationStart() {
    const std::optional<MissionGameDto>& mission = GameManager::Instance->SessionState->GetActiveMission();
    // No mission, a mission without a key and an empty key all end as the empty text, which means
    // that there is nothing to show.
    const std::string key = mission ? mission->DisclaimerKey.value_or("") : "";
    if (key.empty()) return;
    const auto disclaimer = std::ranges::find(disclaimers, key, &Disclaimer::key);
    // A key without an entry is only logged, and the conversation goes on without the notice.
    if (disclaimer == disclaimers.end()) return Log::Warning("Disclaimer: No entry found for disclaimer key{}", key);
    Show(*disclaimer);
}

// The entry is taken by value, so the coroutine holds its own copy across the wait and does not
// depend on the list.
Task<> DisclaimerUI::Show(Disclaimer disclaimer) {
    // Checked before the pick, which needs at least one wording to choose from.
    if (disclaimer.localizationKeys.empty())
        throw std::runtime_error("No localization keys found for disclaimer key:" + disclaimer.key);
    // Text and icon are in place before the wait, so the fade never starts on the old content.
    disclaimerText->SetText(Localizor::Text("Session", Random::Pick(disclaimer.localizationKeys)));
    disclaimerIconImage->SetGlyph(disclaimer.icon);

    co_await Seconds(SHOW_DELAY);
    fadeUI->AnimateIn();
    // A timeout left from an earlier notice would otherwise fade this one out too soon. The new
    // one counts from the start of the fade-in, and in unscaled time, so slowing or pausing the
    // game does not prolong it.
    _timeout.Kill();
    _timeout = After(disclaimer.maxDuration, [this] { fadeUI->AnimateOut(); }).UseUnscaledTime();
}

}  // namespace Velquor
