/*
 * Runs the summary as a timed sequence of blocks in a scrolling column. A static event from the
 * summary state starts the first part, which prepares the blocks, sizes the column and awaits the
 * animations in turn. It then either goes straight on to the second part or raises the unlock
 * event and stops there. Session and results are kept in members, since the second part may start
 * much later and from outside. Whenever a block appears below the visible area, the column is
 * scrolled to its end, after its bottom padding has been adjusted.
 */
#include "progression/summary/SessionSummaryControllerUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "profile/feedback/GiveFeedbackUI.h"
#include "progression/summary/SessionCoachMessageUI.h"
#include "progression/summary/SessionSummaryButtonsUI.h"
#include "progression/summary/SessionSummaryDetailsUI.h"
#include "progression/summary/feedback/SessionFeedbackUI.h"
#include "progression/summary/rewards/SessionMissionProgressionUI.h"
#include "progression/summary/rewards/SessionSummaryCoinInfoUI.h"
#include "progression/summary/rewards/StreakUpdateUI.h"
#include "progression/summary/score/SessionSummaryHeaderUI.h"
#include "services/audio/AudioManager.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionsUI.h"

namespace Velquor {
namespace {

constexpr float OPENING_DELAY = 0.1f;
constexpr float RESUME_DELAY = 0.6f;
constexpr float COACH_READING_SECONDS = 1.6f;
constexpr float SCROLL_DURATION = 0.6f;
constexpr float HEADER_OVERLAP = 30;
constexpr float BOTTOM_MARGIN = 100;

float BottomOf(const Object& object) {
    // Corner 0 is a lower one and corner 1 an upper one, with y growing upwards. The scroll test
    // and the spans below depend on that direction.
    return object.WorldCorners().front().y;
}

float TopOf(const Object& object) {
    return object.WorldCorners()[1].y;
}

/// A block's edges, measured down from the top of the column.
struct Span {
    float top;
    float bottom;
};

std::vector<Span> BlocksOf(const Object& column) {
    std::vector<Span> blocks;
    const float top = TopOf(column);
    for (const Ref<Object>& child : column.Children()) {
        // Inactive and ignored children take no room in the column, so they must not count as
        // blocks, least of all as the last one.
        if (!child->IsActiveSelf() || LayoutElement::Of(*child).IsIgnored()) continue;
        blocks.push_back({top - TopOf(*child), top - BottomOf(*child)});
    }
    return blocks;
}

}  // namespace

VQ_REGISTER(SessionSummaryControllerUI);

void SessionSummaryControllerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, coinInfoUI, headerUI, detailsUI, buttonsUI, missionProgressionUI, coachMessageUI, feedbackUi,
                bookmarkSuggestionsUI, streakUpdateUI, contentScrollRect, contentScrollViewport);
}

void SessionSummaryControllerUI::Created() {
    Listen(SessionSummaryState::OnShowSessionSummary, &SessionSummaryControllerUI::HandleShowSessionSummary);
    Listen(SessionSummaryState::OnSessionSummaryEnded, &SessionSummaryControllerUI::HandleSessionSummaryEnded);
    // The state is looked up at each click, not captured here.
    Listen(buttonsUI->OnHomeButtonClicked, [] { GameManager::Instance->SessionSummaryState->SwitchToCityHome(); });
    Listen(buttonsUI->OnRestartLevelButtonClicked, [] { GameManager::Instance->SessionSummaryState->RestartLevel(); });
    Listen(buttonsUI->OnContinueIntroButtonClicked,
           [] { GameManager::Instance->SessionSummaryState->ContinueIntro(); });
}

// Both arguments are taken by value because the coroutine uses them after it has been suspended,
// when a caller's references could be gone.
Task<> SessionSummaryControllerUI::HandleShowSessionSummary(SessionGameDto session, FinishSessionResponseDto results) {
    _sessionSummaryOngoing = true;
    _session = session;
    _finishSessionResponse = results;

    // Dragging stays off until ScrollToBottomIfNecessary finds a block that does not fit.
    contentScrollRect->SetVertical(false);
    coinInfoUI->Initialize(results);
    bookmarkSuggestionsUI->Initialize(session.Language.ShortName, results.City.Key, results.SessionUuid);
    InitializeStreakUpdateUI(results);
    // Not awaited: the request runs while the first part plays, and its answer is read in the
    // second part. An answer that comes later than that is not shown.
    CheckForFeedbackToRequest();
    AdjustScrollContentPositionAndHeight();
    co_await Seconds(OPENING_DELAY);

    GameManager::Instance->AudioManager->PlaySessionSummaryCheer();
    // Both must finish before the mission appears. The details take up to 8.5 seconds when there
    // are coins and a personal best.
    co_await WhenAll(headerUI->AnimateIn(results), detailsUI->AnimateIn(results));
    co_await missionProgressionUI->AnimateIn();
    ScrollToBottomIfNecessary(*missionProgressionUI);

    // With an unlock the sequence ends here. It resumes when
    // ShowSessionSummarySecondPartAfterDelay is called.
    if (results.DifficultyUnlock) co_return OnShowDifficultyUnlock.Raise(*results.DifficultyUnlock);
    co_await ShowSessionSummarySecondPart();
}

Task<> SessionSummaryControllerUI::ShowSessionSummarySecondPartAfterDelay() {
    co_await Seconds(RESUME_DELAY);
    co_await ShowSessionSummarySecondPart();
}

Task<> SessionSummaryControllerUI::ShowSessionSummarySecondPart() {
    if (_finishSessionResponse.ScoreDetails.IsFirstSessionOfTheDay) {
        // A block has its place in the column only once it has begun to appear.
        const Task<> streak = streakUpdateUI->AnimateIn();
        ScrollToBottomIfNecessary(*streakUpdateUI);
        co_await streak;
    }
    DisplayFeedbackToRequestIfAvailable();
    coachMessageUI->AnimateIn();
    ScrollToBottomIfNecessary(*coachMessageUI);
    co_await Seconds(COACH_READING_SECONDS);

    bookmarkSuggestionsUI->AnimateIn();
    // The choice between the intro and default buttons has to be made before they fade in.
    buttonsUI->Initialize(_session);
    buttonsUI->AnimateIn();
    if (!_sessionSummaryOngoing) co_return;
    feedbackUi->AnimateIn();
    ScrollToBottomIfNecessary(*feedbackUi);
}

void SessionSummaryControllerUI::HandleSessionSummaryEnded() {
    _sessionSummaryOngoing = false;
    feedbackUi->SendTypedMessage();
    headerUI->AnimateOut();
    missionProgressionUI->AnimateOut();
    streakUpdateUI->AnimateOut();
    detailsUI->AnimateOut();
    buttonsUI->AnimateOut();
    feedbackUi->AnimateOut();
    coachMessageUI->AnimateOut();
}

void SessionSummaryControllerUI::InitializeStreakUpdateUI(const FinishSessionResponseDto& results) {
    if (results.ScoreDetails.IsFirstSessionOfTheDay) {
        streakUpdateUI->Initialize(results);
    } else {
        // Switched off altogether, so that the block leaves no gap in the column.
        streakUpdateUI->Self()->SetActive(false);
    }
}

void SessionSummaryControllerUI::AdjustScrollContentPositionAndHeight() {
    const Object& header = *headerUI->Self();
    Object& content = *contentScrollRect->Self();
    const Object& parent = *content.Parent();
    const Vec3 scale = content.LocalScale();

    // The content starts at the header's scaled lower edge, moved up by the overlap. With a header
    // at -50, 400 high and all scales 1, top is -50 - 400 + 30 = -420.
    const float top = header.AnchoredY() - header.Height() * header.LocalScale().x + HEADER_OVERLAP * scale.y;
    content.SetAnchoredY(top);
    // What remains of the parent below that point, less the margin, divided by the scale to get
    // the content's own units. In the same example a parent 2000 high leaves 2000 - 420 - 100 =
    // 1480.
    content.SetHeight((parent.Height() * parent.LocalScale().x - std::abs(top) - BOTTOM_MARGIN * scale.x) / scale.x);
    Layout::Rebuild();
}

void SessionSummaryControllerUI::ScrollToBottomIfNecessary(const Component& currentFocusUI) {
    // The new block changes the column, so positions are stale until the layout has been rebuilt.
    Layout::Rebuild();
    // In world space a higher y is further up: a block whose bottom is level with the viewport's
    // or above it is already in view.
    if (BottomOf(*currentFocusUI.Self()) >= BottomOf(*contentScrollViewport)) return;
    LeaveRoomToRestOnACard();
    contentScrollRect->SetVertical(true);
    // A normalized y of 0 is the end of the column. The padding is settled before this, so the
    // animation aims at the final end.
    Animate(contentScrollRect, Prop::NormalizedY, 0, SCROLL_DURATION).SetEase(Ease::InOutCubic);
}

// At the very bottom of the column the top fade can swallow the head of a block, its title and icon, while the rest of
// it is still in view. When less than half of that block would stay readable, the column gets room below its last
// block, so that the list comes to rest with that block just past the top edge. Nothing of it is left in the fade then,
// not even a faint band of its rounded edge, and the next block's words begin where the fade has all but ended.
void SessionSummaryControllerUI::LeaveRoomToRestOnACard() {
    Object& column = *contentScrollRect->Content();
    LayoutGroup& layout = *Require(column.Find<LayoutGroup>());
    Insets padding = layout.Padding();
    // Room given by an earlier call is taken back first. Otherwise it would add up with each new
    // block, and the measurements below would include it.
    padding.bottom -= std::exchange(_roomBelowColumn, 0.f);
    layout.SetPadding(padding);
    Layout::Rebuild();

    const Object& viewport = *contentScrollViewport;
    const float viewportHeight = TopOf(viewport) - BottomOf(viewport);
    // World size of one viewport unit. Corners are measured in world space, fade and padding in
    // layout units, so this factor converts between them.
    const float unit = viewportHeight / viewport.Height();
    // How far down the column the viewport's top edge lies when scrolled to the end. Zero or less
    // means that everything fits and nothing can be cut.
    const float restingTop = TopOf(column) - BottomOf(column) - viewportHeight;
    const Ref<Mask> mask = viewport.Find<Mask>();
    if (!mask || restingTop <= 0) return;
    // The fade counts for no more than the distance scrolled: with 30 above the edge, at most 30
    // of it.
    const float fadeEdge = restingTop + std::min(mask->Fade().top * unit, restingTop);

    const std::vector<Span> blocks = BlocksOf(column);
    const auto cut =
        std::ranges::find_if(blocks, [&](Span block) { return block.top < fadeEdge && block.bottom > restingTop; });
    // No block reaches into the fade, or the one that does is the last and has nothing after it to
    // rest on.
    if (cut == blocks.end() || cut + 1 == blocks.end()) return;
    if (cut->bottom - fadeEdge >= (cut->bottom - cut->top) / 2) return;
    // What follows must still fit in view, or the block that was just shown would be pushed out of it.
    if (blocks.back().bottom - cut->bottom > viewportHeight) return;

    // Example with unit 1: a viewport of 1000 and a column of 1500 rest at 500, and a fade of 80
    // ends at 580. A block from 300 to 620 shows 40 readable, less than half of 320, and the 880
    // below it fit. The room is 620 - 500 = 120, so the column now rests at 620, just past that
    // block.
    _roomBelowColumn = (cut->bottom - restingTop) / unit;
    padding.bottom += _roomBelowColumn;
    layout.SetPadding(padding);
    Layout::Rebuild();
}

Task<> SessionSummaryControllerUI::CheckForFeedbackToRequest() {
    const CheckForFeedbackRequestDto request{CheckForFeedbackRequestDto::AppState::SessionSummary};
    const auto response = co_await GameManager::Instance->NetworkManager->CheckForFeedbackRequest(request).Start();
    // A failed request leaves the member empty, which later reads the same as having nothing to
    // ask.
    if (response.IsSuccess()) _checkForFeedbackRequestResponse = response.Body;
}

bool SessionSummaryControllerUI::DisplayFeedbackToRequestIfAvailable() {
    if (!_checkForFeedbackRequestResponse) return false;
    const auto& [uuid, type, context] = *_checkForFeedbackRequestResponse;
    // The three fields are optional, and the request needs them all, so a partial answer is
    // dropped.
    if (!uuid || uuid->empty() || !type || !context) return false;

    Log::Info("SessionSummaryControllerUI: Requesting feedback with uuid: {} and type: {}", *uuid, *type);
    GiveFeedbackUI::RequestFeedback.Raise({*uuid, *type, *context});
    return true;
}

}  // namespace Velquor
