/*
 * Feeds the transcript's rows to a virtual list, and changes them when the learner expands a
 * message or asks for coach feedback. Initialize builds the rows, stretches the list so that they
 * can all be measured, then restores its size and scrolls into place. Later changes take turns
 * through `_isAnimating`: a flow waits until it is clear, checks that its row is still held, and
 * calls ChangeHeight, which reloads the list and starts the cell's animation. Another Initialize
 * can replace the rows during any wait, hence the repeated checks.
 */
#include "ui/transcript/ChatScrollerController.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "engine/core/Random.h"
#include "services/AnalyticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "speech/synthesis/CharacterVoiceController.h"
#include "ui/transcript/cells/ChatCharacterMessageUI.h"
#include "ui/transcript/cells/ChatCoachInputFeedbackUI.h"
#include "ui/transcript/cells/ChatPlayerMessageUI.h"

namespace Velquor {
namespace {

using enum ChatCellData::CellType;

constexpr int FRAMES_BEFORE_ENABLING = 3;
constexpr int FRAMES_BEFORE_MEASURING = 5;
constexpr int MEASURING_FRAMES = 20;
constexpr int SETTLING_FRAMES = 3;
constexpr float VOICE_DELAY = 0.3f;
constexpr float ANIMATION_POLL_SECONDS = 0.05f;
constexpr float JUMP_SECONDS = 0.25f;
// Longer than JUMP_SECONDS, so that the jump has time to end before the cell is looked up.
constexpr float JUMP_WAIT_SECONDS = 0.3f;
constexpr int LOADING_HINT_COUNT = 4;

std::string GetRandomCoachFeedbackLoadingText() {
    return Localizor::Text("Transcript",
                           fmt::format("coach_feedback.loading_hint_{}", Random::Range(0, LOADING_HINT_COUNT)));
}

}  // namespace

VQ_REGISTER(ChatScrollerController);

void ChatScrollerController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, scroller, characterMessageCellView, playerMessageCellView, coachInputFeedbackCellView);
    VQ_REQUIRED(fields, sessionInfoCellView, sessionSummaryInfoCellView, continueHintCellView,
                characterVoiceController);
}

void ChatScrollerController::Created() {
    // Kept before any measuring stretches the list, since EndMeasuring restores this size.
    _listSizeDelta = scroller->Self()->SizeDelta();
    scroller->SetEnabled(false);
    scroller->SetDelegate(this);
    _readAloud.emplace(characterVoiceController,
                       [this](const ChatRow& row) { return CellOf(row).As<ChatCharacterMessageUI>(); });

    // The cells' events are static, so they also come from cells that show another list's rows.
    // The click handlers therefore ignore a row that this controller does not hold.
    Listen(ChatMessageUI::OnMessageClicked, &ChatScrollerController::HandleChatMessageClicked);
    Listen(ChatMessageUI::OnHeightAnimationUpdated, &ChatScrollerController::HandleCellHeightChangeUpdate);
    Listen(ChatMessageUI::OnHeightAnimationFinished, &ChatScrollerController::HandleCellHeightChangeEnd);
    Listen(ChatPlayerMessageUI::OnGetFeedbackClicked, &ChatScrollerController::HandleGetFeedbackClicked);
    Listen(ChatCharacterMessageUI::OnReadMessageClicked, [this](const ChatRow& row) {
        if (Holds(row)) _readAloud->Toggle(row, Conversation().CharacterVoiceV2);
    });
    // Emptied in place and not replaced, because cells were given this same shared cache.
    Listen(LocalizationManager::OnOriginLanguageChanged, [this] { _translationsCache->clear(); });
}

Task<> ChatScrollerController::Initialize(SessionTranscriptDto transcript, ConversationTranscriptUI::Mode mode) {
    const bool isRunning = mode == ConversationTranscriptUI::Mode::Conversation;
    // Before the rows are replaced, so that the voice does not go on reading a row that has left
    // the list.
    _readAloud->Stop();
    // Must read the transcript before the next line moves it away.
    _rows = CreateChatRows(transcript, isRunning);
    _sessionTranscript = std::move(transcript);
    // At once, since the list may ask for a row at any time. It also ends a measuring that was stopped halfway.
    EndMeasuring();

    // The waits add up to 3 + 5 + 20 + 3 + 3 = 34 frames, a little over half a second at 60 frames
    // per second.
    co_await Frames(FRAMES_BEFORE_ENABLING);
    scroller->SetEnabled(true);
    co_await Frames(FRAMES_BEFORE_MEASURING);
    BeginMeasuring();
    co_await Frames(MEASURING_FRAMES);
    EndMeasuring();
    After(VOICE_DELAY, [this] {
        characterVoiceController->Initialize(_sessionTranscript.TargetLanguage.ShortName,
                                             Conversation().CharacterVoiceV2);
    });

    co_await Frames(SETTLING_FRAMES);
    scroller->SetScrollPosition(0);
    OnContentHeightMeasured.Raise(scroller->Content()->Height());
    co_await Frames(SETTLING_FRAMES);
    // A running conversation opens at its end, where the last row is the continue hint. Otherwise
    // the list stays at the top.
    if (isRunning) scroller->JumpToDataIndex(scroller->NumberOfCells() - 1);
}

void ChatScrollerController::BeginMeasuring() {
    // In a list without end every row is visible, and so gets a cell.
    scroller->Self()->SetSizeDelta({_listSizeDelta.x, std::numeric_limits<float>::max()});
    // Set before the reload, because GetCellView hands the flag to each cell that the reload asks
    // for.
    _calculateLayout = true;
    scroller->ReloadData();
}

void ChatScrollerController::EndMeasuring() {
    scroller->Self()->SetSizeDelta(_listSizeDelta);
    _calculateLayout = false;
    scroller->ReloadData();
}

void ChatScrollerController::OnChatHidden() {
    _readAloud->Stop();
    _isShown = false;
}

std::string ChatScrollerController::GetSessionTranscriptAsText() const {
    std::string text;
    for (const ChatRow& row : _rows) {
        // A coach row that is still loading gives a line with a name and no words.
        if (row->IsMessage()) text += fmt::format("{}: {}\n", row->Speaker, row->Message.Text);
    }
    return text;
}

Ref<ListCell> ChatScrollerController::GetCellView(VirtualList& list, int dataIndex, int cellIndex) {
    const ChatRow& row = _rows.at(dataIndex);
    const Ref<ChatBaseCellUI> cell = list.GetCellView(TemplateFor(row->Type));
    cell->Self()->SetName(fmt::format("{}Cell_{}", EnumName(row->Type), row->Index));
    cell->Initialize(row, {.transcript = _sessionTranscript,
                           .conversation = Conversation(),
                           .translationsCache = _translationsCache,
                           .calculateLayout = _calculateLayout,
                           .isPreviousCellSameType = dataIndex > 0 && _rows[dataIndex - 1]->Type == row->Type});
    return cell;
}

const SessionTranscriptDto::ConversationTranscriptDto& ChatScrollerController::Conversation() const {
    return _sessionTranscript.ConversationTranscripts.at(0);
}

// Compares pointers, not contents, so two rows with equal text stay distinct and a row from before
// the last Initialize is not found.
int ChatScrollerController::IndexOf(const ChatRow& row) const {
    const auto found = std::ranges::find(_rows, row);
    return found == _rows.end() ? -1 : static_cast<int>(found - _rows.begin());
}

Ref<ChatBaseCellUI> ChatScrollerController::TemplateFor(ChatCellData::CellType type) const {
    switch (type) {
        case CharacterMessage: return characterMessageCellView;
        case PlayerMessage: return playerMessageCellView;
        case CoachInputFeedback: return coachInputFeedbackCellView;
        case SessionInfo: return sessionInfoCellView;
        case SessionSummaryInfo: return sessionSummaryInfoCellView;
        case ContinueHint: return continueHintCellView;
    }
    throw std::out_of_range("Unknown type of transcript row");
}

// Keeps the row at the same distance from the scroll position. With the row at 900 and the list
// scrolled to 700, the distance is 200; if the reload moves the row to 950, the list scrolls to
// 750. The row must be held, and rows may have been added or removed only below it, since one
// index serves both the old and the new layout.
void ChatScrollerController::ReloadDataKeepScrollPosition(const ChatRow& row) {
    const int index = IndexOf(row);
    const float distance = scroller->GetScrollPositionForCellViewIndex(index) - scroller->ScrollPosition();
    // The reload takes a fraction of the scroll range, which is zero when all content fits, so the
    // division needs the check.
    scroller->ReloadData(scroller->ScrollSize() > 0 ? scroller->ScrollPosition() / scroller->ScrollSize() : 0);
    scroller->SetScrollPosition(scroller->GetScrollPositionForCellViewIndex(index) - distance);
}

template <class Cell>
void ChatScrollerController::ChangeHeight(const ChatRow& row, const ChatRow& steadyRow, float change,
                                          void (Cell::*begin)()) {
    ReloadDataKeepScrollPosition(steadyRow);
    const Ref<Cell> cell = CellOf(row).template As<Cell>();
    // Without a cell nothing would report the end of an animation, so `_isAnimating` must stay
    // false here or the waiting flows would poll forever.
    if (!cell) return;
    _isAnimating = true;
    // The spacer starts with the whole change and gives up what the cell reports: for 85, deltas
    // of 30 and 55 bring it to 0.
    scroller->TrailingSpacer()->SetMinHeight(change);
    (*cell.*begin)();
}

void ChatScrollerController::HandleCellHeightChangeUpdate(float delta) {
    if (_isAnimating) scroller->TrailingSpacer()->SetMinHeight(scroller->TrailingSpacer()->MinHeight() - delta);
}

void ChatScrollerController::HandleCellHeightChangeEnd() {
    // Sets the spacer to exactly 0, whatever rounding the deltas have left.
    if (std::exchange(_isAnimating, false)) scroller->TrailingSpacer()->SetMinHeight(0);
}

// The row is taken by value, so it stays alive across the waits even if the list drops it.
Task<> ChatScrollerController::HandleChatMessageClicked(ChatRow row) {
    if (!Holds(row)) co_return;
    GameManager::Instance->AnalyticsManager->TriggerVornTranscriptMessageClicked(EnumName(row->Type));
    while (_isAnimating) co_await Seconds(ANIMATION_POLL_SECONDS);
    if (!Holds(row)) co_return;

    // Read before the flag flips, since the height depends on it. The change is then 85 or -85, or
    // 0 for a coach row that is still loading.
    const float heightBefore = row->RequiredHeight();
    row->IsExpanded = !row->IsExpanded;
    ChangeHeight(row, row, row->RequiredHeight() - heightBefore, &ChatMessageUI::BeginExpandAnimation);
}

Task<> ChatScrollerController::HandleGetFeedbackClicked(ChatRow message) {
    // The flag is set before the first wait, so a second click during the wait or the request ends
    // here. A row of another list is rejected before it is marked.
    if (!Holds(message) || std::exchange(message->IsGetFeedbackLoading, true)) co_return;
    RefreshActiveCellViews();
    while (_isAnimating) co_await Seconds(ANIMATION_POLL_SECONDS);
    if (!Holds(message)) co_return;

    const ChatRow coach = CreateCoachRow(*message, DateTime::UtcNow());
    coach->LoadingText = GetRandomCoachFeedbackLoadingText();
    _rows.insert(_rows.begin() + IndexOf(message) + 1, coach);
    GameManager::Instance->AnalyticsManager->TriggerVornTranscriptMessageGetFeedbackClicked(EnumName(message->Type));
    // The message is the steady row, because the list has not laid out the new coach row yet. The
    // change is that row's whole loading height, 95.
    ChangeHeight(coach, message, coach->RequiredHeight(), &ChatCoachInputFeedbackUI::BeginFadeInAnimation);
    LoadCoachFeedbackAsync(message, coach);
}

Task<> ChatScrollerController::LoadCoachFeedbackAsync(ChatRow message, ChatRow coach) {
    // Copied, since Initialize may replace the transcript while the request runs.
    const std::string conversationUuid = Conversation().ConversationUuid;
    const auto response =
        co_await GameManager::Instance->NetworkManager->GetCoachInputFeedback({conversationUuid, message->Uuid})
            .Start();
    if (response.HasError()) co_return co_await HandleCoachFeedbackLoadingFailed(message, coach);

    // Raised even if the chat was hidden or the row has gone, because the feedback exists by now.
    OnCoachFeedbackGenerated.Raise(conversationUuid);
    if (!_isShown || !Holds(coach)) co_return;
    // A row outside the view has no cell to animate, so the list first scrolls to it.
    if (!CellOf(coach)) {
        scroller->JumpToDataIndex(IndexOf(coach), JUMP_SECONDS);
        co_await Seconds(JUMP_WAIT_SECONDS);
    }
    while (_isAnimating) co_await Seconds(ANIMATION_POLL_SECONDS);
    if (!Holds(coach)) co_return;
    if (!CellOf(coach)) {
        Log::Error("Could not find cell view at data index {}", IndexOf(coach));
        co_return co_await HandleCoachFeedbackLoadingFailed(message, coach);
    }

    // With text, RequiredHeight leaves the loading size for one based on the text height. This row
    // was added after the measuring, so the cells are refreshed with the new text before that
    // height is read. A text height of 120 gives 175, a change of 175 - 95 = 80.
    coach->Message.Text = response.Body.Text;
    coach->Uuid = response.Body.CoachInputFeedbackUuid;
    message->IsGetFeedbackActive = true;
    message->IsGetFeedbackLoading = false;
    RefreshActiveCellViews();
    ChangeHeight(coach, coach, coach->RequiredHeight() - ChatCellData::COACH_FEEDBACK_LOADING_SIZE,
                 &ChatCoachInputFeedbackUI::BeginExpandToFullSizeAnimation);
    GameManager::Instance->AudioManager->PlayCoachMessage();
}

Task<> ChatScrollerController::HandleCoachFeedbackLoadingFailed(ChatRow message, ChatRow coach) {
    while (_isAnimating) co_await Seconds(ANIMATION_POLL_SECONDS);
    if (!Holds(coach)) co_return;
    // Lets the learner ask again for this message.
    message->IsGetFeedbackLoading = false;
    // The coach row lies below its message, so removing it leaves the message's index valid for
    // the reload.
    std::erase(_rows, coach);
    ReloadDataKeepScrollPosition(message);
}

}  // namespace Velquor
