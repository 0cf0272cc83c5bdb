/*
 * Keeps the state of one suggestion card: its suggestion, its two click flags, its reading and its
 * current animation. The owner fills the card, picks its look and answers its requests, while the
 * buttons' events set the flags and drive the look from inside. Each new suggestion starts the
 * flags and the reading afresh, but the voice, once given, stays.
 */
#pragma once

#include "records/vocabulary/Bookmarks.h"
#include "speech/synthesis/SpeechEvents.h"
#include "ui/common/animation/TextAnimationHelper.h"

namespace Velquor {

class AssistantVoiceController;
class BookmarkSuggestionBookmarkButton;
class CanvasGroup;
class DismissBookmarkSuggestionButton;
class Graphic;
class PointerClickEventHandler;
class TextLocalizationFixer;

/// The card of one suggested word. A tap reads it aloud. Once saved or dismissed, it asks its panel for another.
class BookmarkSuggestionItemUI : public Component {
public:
    /// These two come when the request has ended, whatever its outcome.
    Event<BookmarkSuggestionDto> OnBookmarked;
    Event<BookmarkSuggestionDto> OnDismissed;
    // On a save it comes at the first click, on a dismissal after the request.
    Event<Ref<BookmarkSuggestionItemUI>> OnRequestNewSuggestion;

    void Initialize(const BookmarkSuggestionDto& suggestion);
    void InitializeAssistantVoice(Ref<AssistantVoiceController> voice);

    void ShowContentInstant();
    void AnimateShowContent();
    void AnimateShowLoading();
    /// For good: the card forgets its suggestion.
    void SetEmptyAndHide();

    const std::optional<BookmarkSuggestionDto>& GetSuggestion() const { return _suggestion; }
    // Turns false at the click, so it already excludes a card that still shows its saved word.
    bool HasSuggestionAndNotLoading() const { return _suggestion && !_wasBookmarked && !_wasDismissed; }

private:
    enum class Look { Content, Loading, Empty };

    void Describe(Fields& fields) override;
    void Created() override;

    void FadeTo(Look look);

    void HandleSharedClicked();
    Task<> PlayAudio();
    void HandleSpeechPlaybackStarted(const SpeechPlaybackInfo& info);

    void HandleBookmarkButtonClicked();
    Task<> OnBookmarkResult(BookmarkSuggestionDto suggestion);
    void HandleDismissButtonClicked();
    void OnDismissResult(const BookmarkSuggestionDto& suggestion);

    Ref<TextLocalizationFixer> canonicalFormText;
    Ref<TextLocalizationFixer> glossText;
    Ref<TextLocalizationFixer> categoryText;
    Ref<Graphic> categoryBg;
    Ref<BookmarkSuggestionBookmarkButton> bookmarkButton;
    Ref<DismissBookmarkSuggestionButton> dismissButton;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<CanvasGroup> loadingCanvasGroup;
    Ref<CanvasGroup> dismissCanvasGroup;
    Ref<PointerClickEventHandler> sharedClickHandler;
    Color wordHighlightColor{1, 0.92156863f, 0.015686275f, 1};

    Ref<AssistantVoiceController> _assistantVoiceController;
    // Empty until InitializeAssistantVoice, then kept across suggestions.
    std::optional<TextAnimationHelper> _wordTextAnimationHelper;
    Task<> _reading;
    UtteranceId _utterance = UtteranceId::None;
    // Playbacks of the current suggestion that have started; it decides the speaking rate.
    int _timesPlayed = 0;

    // Empty before the first Initialize and after SetEmptyAndHide.
    std::optional<BookmarkSuggestionDto> _suggestion;
    // Shared by the look fades and the dismiss button's fade, so starting one kills the other.
    Tween _animation;
    bool _wasBookmarked = false;
    bool _wasDismissed = false;
};

}  // namespace Velquor
