#pragma once

// Shows a transcript in a `VirtualList`, and answers what the learner does in its cells. Main thread.
//
// The controller owns the rows, and a cell holds the row that it shows. Every message is measured once, before the list
// is revealed, so scrolling needs no heights worked out. One row at a time changes its height, while the list's
// trailing spacer keeps the total steady.

#include "engine/ui/controls/VirtualList.h"
#include "ui/transcript/ChatReadAloud.h"
#include "ui/transcript/ConversationTranscriptUI.h"
#include "ui/transcript/cells/ChatBaseCellUI.h"

namespace Velquor {

class ChatScrollerController : public Component, public ListDelegate {
public:
    Event<float> OnContentHeightMeasured;
    /// With the conversation's uuid.
    Event<std::string> OnCoachFeedbackGenerated;

    /// The transcript must have a conversation. Stop the flow of an earlier call first.
    Task<> Initialize(SessionTranscriptDto transcript, ConversationTranscriptUI::Mode mode);
    bool IsInitialized() const { return !_rows.empty(); }
    const SessionTranscriptDto& GetSessionTranscript() const { return _sessionTranscript; }
    /// One line for each message.
    std::string GetSessionTranscriptAsText() const;

    void RefreshActiveCellViews() { scroller->RefreshActiveCellViews(); }
    void OnChatShown() { _isShown = true; }
    void OnChatHidden();

    int GetNumberOfCells(VirtualList& list) override { return static_cast<int>(_rows.size()); }
    float GetCellViewSize(VirtualList& list, int dataIndex) override { return _rows.at(dataIndex)->RequiredHeight(); }
    Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    const SessionTranscriptDto::ConversationTranscriptDto& Conversation() const;
    /// -1 for a row that has left the list.
    int IndexOf(const ChatRow& row) const;
    bool Holds(const ChatRow& row) const { return IndexOf(row) >= 0; }
    Ref<ListCell> CellOf(const ChatRow& row) const { return scroller->GetCellViewAtDataIndex(IndexOf(row)); }
    Ref<ChatBaseCellUI> TemplateFor(ChatCellData::CellType type) const;

    void BeginMeasuring();
    void EndMeasuring();
    void ReloadDataKeepScrollPosition(const ChatRow& row);
    /// Reloads with `steadyRow` in place. If `row` is visible, its cell then animates the change.
    template <class Cell>
    void ChangeHeight(const ChatRow& row, const ChatRow& steadyRow, float change, void (Cell::*begin)());
    void HandleCellHeightChangeUpdate(float delta);
    void HandleCellHeightChangeEnd();

    Task<> HandleChatMessageClicked(ChatRow row);
    Task<> HandleGetFeedbackClicked(ChatRow message);
    Task<> LoadCoachFeedbackAsync(ChatRow message, ChatRow coach);
    Task<> HandleCoachFeedbackLoadingFailed(ChatRow message, ChatRow coach);

    Ref<VirtualList> scroller;
    Ref<ChatBaseCellUI> characterMessageCellView;
    Ref<ChatBaseCellUI> playerMessageCellView;
    Ref<ChatBaseCellUI> coachInputFeedbackCellView;
    Ref<ChatBaseCellUI> sessionInfoCellView;
    Ref<ChatBaseCellUI> sessionSummaryInfoCellView;
    Ref<ChatBaseCellUI> continueHintCellView;
    Ref<CharacterVoiceController> characterVoiceController;

    SessionTranscriptDto _sessionTranscript;
    std::vector<ChatRow> _rows;
    std::shared_ptr<TranslationsCache> _translationsCache = std::make_shared<TranslationsCache>();
    std::optional<ChatReadAloud> _readAloud;
    Vec2 _listSizeDelta;
    bool _isShown = false;
    bool _isAnimating = false;
    bool _calculateLayout = false;
};

}  // namespace Velquor
