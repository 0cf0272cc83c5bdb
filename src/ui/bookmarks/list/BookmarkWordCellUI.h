#pragma once

#include "engine/ui/controls/ListCell.h"
#include "records/vocabulary/Bookmarks.h"
#include "speech/synthesis/SpeechEvents.h"
#include "ui/common/animation/TextAnimationHelper.h"

namespace Velquor {

class AssistantVoiceController;
class FamiliarityProgressUI;
class Graphic;
class OptionsDialogUI;
class PointerClickEventHandler;
class SpeechTextVisualizerUI;
class TextLocalizationFixer;

/// The row of one saved word or phrase. A tap reads it aloud, and slower from the second time on.
class BookmarkWordCellUI : public ListCell {
public:
    /// Gives the list's voice, or none while that is still loading.
    using VoiceGetter = std::function<Ref<AssistantVoiceController>()>;

    static inline Event<BookmarkDto> OnArchiveButtonClicked;
    static inline Event<BookmarkDto> OnCopyWordButtonClicked;
    static inline Event<Ref<BookmarkWordCellUI>> OnAnyCellPlaybackStarted;

    static float GetPlaybackSpeedModifier(int timesPlayed);

    /// The options open within `scrollView`.
    void Initialize(const BookmarkDto& bookmark, Ref<Object> scrollView);
    void InitializeAssistantVoice(VoiceGetter getVoice) { _getAssistantVoiceController = std::move(getVoice); }
    const BookmarkDto& Bookmark() const { return _bookmarkData; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    bool IsWord() const { return _bookmarkData.Type == BookmarkType::Word; }
    void SetCategoryIcon(const std::optional<BookmarkDto::TypeWordInfo>& typeWordInfo);
    bool TryInitializeAssistantVoice();
    void HandleSharedClicked();
    Task<> ReadAloud();
    void HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info);
    void EndHighlight();
    void ForgetReading();

    Ref<OptionsDialogUI> optionsDialog;
    Ref<Graphic> categoryBg;
    Ref<TextLocalizationFixer> categoryText;
    Ref<TextLocalizationFixer> wordText;
    Ref<TextLocalizationFixer> phraseText;
    Ref<TextLocalizationFixer> translationText;
    /// Stays hidden: the list shows no definitions.
    Ref<TextLocalizationFixer> definitionText;
    Ref<FamiliarityProgressUI> familiarityProgressUI;
    Ref<SpeechTextVisualizerUI> phraseSpeechTextVisualizerUI;
    Ref<PointerClickEventHandler> sharedClickHandler;
    Color wordHighlightColor{1, 0.92156863f, 0.015686275f, 1};

    BookmarkDto _bookmarkData;
    VoiceGetter _getAssistantVoiceController;
    Ref<AssistantVoiceController> _assistantVoiceController;
    std::optional<TextAnimationHelper> _wordTextAnimationHelper;
    Task<> _reading;
    /// All rows share the voice, so most of its events are for another row.
    UtteranceId _utterance = UtteranceId::None;
    int _timesPlayed = 0;
};

}  // namespace Velquor
