/*
 * Drives a list popup from loading to reveal. A subclass calls `BeginLoading`, which sets a
 * provisional height and covers the content, and later reports the measured height. `FitAndReveal`
 * then waits, lets the subclass's `FitHeight` size the panel, and uncovers the list. Opening and
 * closing go through `PopupUI`, and the audio manager is told of each.
 */
#include "ui/common/popups/ListPopupUI.h"

#include "app/GameManager.h"
#include "app/managers/InfoManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/util/Utils.h"
#include "conversation/ConversationController.h"
#include "platform/ShareSheet.h"
#include "services/audio/AudioManager.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupHeightAdjuster.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr int FRAMES_BEFORE_FITTING = 5;
constexpr float HEIGHT_TOLERANCE = 0.05f;
constexpr float REVEAL_DELAY = 0.15f;
constexpr float COPIED_NOTICE_SECONDS = 3;

void SetSessionHasOverlay(bool hasOverlay) {
    // `Destroyed` calls this too, so neither the game nor its audio manager is taken for granted.
    if (GameManager::Instance && GameManager::Instance->AudioManager)
        GameManager::Instance->AudioManager->SetSessionHasOverlay(hasOverlay);
}

}  // namespace

void ListPopupUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, shareButton, loadingContentUI, popupHeightAdjuster);
}

void ListPopupUI::Created() {
    _popupUI = Find<PopupUI>();
    if (!_popupUI) throw std::runtime_error(TypeName() + " is missing required references");
    Listen(_popupUI->OnBackgroundClicked, &ListPopupUI::Hide);
    Listen(closeButton->OnButtonClicked, &ListPopupUI::Hide);
    // The conversation is optional. The flag is only set here, and this class never clears it.
    if (const Ref<ConversationController> conversation = FindInParents<ConversationController>())
        Listen(conversation->OnSpeakInConversationLoadingChanged, [this] { _conversationChanged = true; });
}

void ListPopupUI::Destroyed() {
    // A popup destroyed while open does not pass through `Hide`, and the session would stay marked
    // as covered.
    if (IsShown()) SetSessionHasOverlay(false);
}

bool ListPopupUI::IsShown() const {
    return _popupUI && _popupUI->IsShown();
}

void ListPopupUI::Show() {
    if (IsShown()) return;
    _popupUI->Show();
    SetSessionHasOverlay(true);
    // Runs last, so the subclass's hook finds the popup already open; `Hidden` likewise finds it
    // closed.
    Shown();
}

void ListPopupUI::Hide() {
    if (!IsShown()) return;
    _popupUI->Hide();
    SetSessionHasOverlay(false);
    Hidden();
}

void ListPopupUI::BeginLoading(float height) {
    // Otherwise the fitting of the earlier list could uncover the new one while it still loads.
    _fitting.Stop();
    popupHeightAdjuster->AdjustWithPrefferedHeight(height);
    loadingContentUI->SetLoadingInstant(true);
}

void ListPopupUI::HandleContentHeightMeasured(float contentHeight) {
    // A second measurement replaces the first, so that two fittings never resize the panel at the
    // same time.
    _fitting.Stop();
    _fitting = FitAndReveal(contentHeight);
}

// Waits 5 frames, fits the height, and waits another 0.15 seconds before the loading cover fades,
// so the list is not seen while the panel resizes.
Task<> ListPopupUI::FitAndReveal(float contentHeight) {
    co_await Frames(FRAMES_BEFORE_FITTING);
    co_await FitHeight(contentHeight);
    co_await Seconds(REVEAL_DELAY);
    loadingContentUI->SetLoading(false);
}

Task<> ListPopupUI::AnimateHeight(float height, float seconds) {
    // A difference of up to 0.05 counts as equal, and no animation is started.
    if (std::abs(height - popupHeightAdjuster->GetRect().size.y) <= HEIGHT_TOLERANCE) return {};
    // Turns the adjuster's callback into a task. The callback also runs when
    // `AdjustWithPrefferedHeight` completes the animation early, so whoever awaits the task is not
    // left hanging.
    const TaskSource<> arrival;
    popupHeightAdjuster->AdjustWithAnimation(seconds, height, [arrival] { arrival.Complete(); });
    return arrival.GetTask();
}

void ListPopupUI::ShareText(const std::string& text, const std::string& title, const std::string& copiedNotice) {
    if (MultiplatformManager::IsIOS() || MultiplatformManager::IsAndroid()) return ShareSheet::Share(text, title);
    Utils::CopyToClipboard(text);
    GameManager::Instance->InfoManager->ShowNewInfo(copiedNotice, COPIED_NOTICE_SECONDS, false);
}

}  // namespace Velquor
