/*
 * Turns a batch of familiarity updates into a staggered series of toasts. Each batch fades the
 * panel in, creates and plays its toasts one after another, waits for them all, then fades out and
 * clears. Batches may overlap and share _activeItems and _fadeUi, so a toast can vanish while
 * another batch still refers to it.
 */
#include "ui/bookmarks/familiarity/FamiliarityUpdateUI.h"

#include "conversation/ConversationController.h"
#include "ui/bookmarks/familiarity/FamiliarityUpdateItemUI.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr size_t MAX_TOASTS = 5;
constexpr float LEAD_IN_SECONDS = 0.1f;

/// In the order of the reply, unless there are too many: then the highest come first.
std::vector<FamiliarityUpdateDto> ChooseToasts(std::vector<FamiliarityUpdateDto> updates) {
    std::erase_if(updates, [](const FamiliarityUpdateDto& update) { return !update.TierUp; });
    if (updates.size() <= MAX_TOASTS) return updates;
    // The pair compares tiers first, so a higher tier at 0.1 comes before a lower one at 0.9.
    // Equal updates keep the order of the reply.
    std::ranges::stable_sort(updates, std::greater(), [](const FamiliarityUpdateDto& update) {
        return std::pair(update.ToTier, update.ToProgression);
    });
    updates.resize(MAX_TOASTS);
    return updates;
}

}  // namespace

VQ_REGISTER(FamiliarityUpdateUI);

void FamiliarityUpdateUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, itemTemplate, container);
    VQ_FIELDS(fields, itemStagger);
}

void FamiliarityUpdateUI::Created() {
    _fadeUi = Require<FadeUI>();
    FollowActiveConversation();
}

void FamiliarityUpdateUI::Bind(ConversationController& conversation) {
    Follow(conversation.OnFamiliarityUpdates, [this](const std::vector<FamiliarityUpdateDto>& updates) {
        if (IsRunning()) HandleFamiliarityUpdates(updates);
    });
}

// Takes the batch by value, because the coroutine goes on after the event that passed the list has
// returned.
Task<> FamiliarityUpdateUI::HandleFamiliarityUpdates(std::vector<FamiliarityUpdateDto> updates) {
    _fadeUi->AnimateIn();
    co_await Seconds(LEAD_IN_SECONDS);
    co_await ShowUpdates(std::move(updates));
    _fadeUi->AnimateOut();
    ClearAll();
}

Task<> FamiliarityUpdateUI::ShowUpdates(std::vector<FamiliarityUpdateDto> updates) {
    std::vector<Task<>> toasts;
    for (const FamiliarityUpdateDto& update : ChooseToasts(std::move(updates))) {
        const Ref<FamiliarityUpdateItemUI> item = Instantiate(itemTemplate, container);
        // Registered before the wait, so that a batch ending during it clears this toast too.
        _activeItems.push_back(item);
        co_await Seconds(itemStagger);
        // An earlier batch may have ended meanwhile.
        if (item) toasts.push_back(Settled(item->Play(update)));
    }
    co_await WhenAll(std::move(toasts));
}

void FamiliarityUpdateUI::ClearAll() {
    // The list is emptied before the loop runs over its old contents. Toasts that have played to
    // their end have destroyed themselves already, hence the test.
    for (const Ref<FamiliarityUpdateItemUI>& item : std::exchange(_activeItems, {})) {
        if (item) item->Self()->Destroy();
    }
}

}  // namespace Velquor
