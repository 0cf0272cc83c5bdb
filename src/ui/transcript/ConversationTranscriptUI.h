#pragma once

// The popup that shows one session as a chat. Template: transcript/TranscriptPopup. Main thread.
//
// It opens by itself, on the static events of the conversation's button, the summary's button and a row of the session
// history, so a scene holds it at most once. It loads the transcript and hands it to its `ChatScrollerController`.

#include "ui/common/popups/ListPopupUI.h"

namespace Velquor {

class ChatScrollerController;

class ConversationTranscriptUI : public ListPopupUI {
public:
    VQ_MEMBER_ENUM(Mode, Profile, Conversation, Summary);

    static constexpr float HEIGHT_MIN_CONVERSATION = 560;
    static constexpr float HEIGHT_MIN_PROFILE_SUMMARY = 940;
    static constexpr float HEIGHT_EXTRA_PADDING = 60;

    static float GetMinimumHeightForMode(Mode mode);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Shown() override;
    void Hidden() override;
    Task<> FitHeight(float contentHeight) override;

    void Open(Mode mode, const std::string& sessionUuid);
    void Initialize(const std::string& sessionUuid, bool isSameSession);
    Task<> LoadTranscript(std::string sessionUuid);
    void OnShareButtonClicked();

    Ref<ChatScrollerController> scrollerController;
    /// The rectangle whose height the fitting sets.
    Ref<Object> contentWrapper;

    Mode _mode = Mode::Profile;
    /// What the list holds or is loading. Emptying it makes the next opening reload.
    std::string _sessionUuid;
    Task<> _load;
    Task<> _listBuild;
};

}  // namespace Velquor
