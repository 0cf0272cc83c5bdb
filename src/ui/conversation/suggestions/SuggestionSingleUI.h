#pragma once

#include "records/vocabulary/TextWithTokenInfoGameDto.h"
#include "ui/common/gestures/SwipeDetection.h"
#include "ui/conversation/response/StudyTextPanelUI.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class SuggestionsUI;
class TextField;
class TextLocalizationFixer;
class TryAgainButtonUI;
struct ResponseStatus;

/// One card of the carousel, which makes and drives it. A regular card fetches the suggestion of its index; a custom
/// one invites the learner to speak, and fetches a suggestion for what they said.
class SuggestionSingleUI : public StudyTextPanelUI {
public:
    enum class AnimateInDirection { FromLeft, FromRight };
    enum class AnimateOutDirection { ToLeft, ToRight };

    Event<std::string> OnSuggestionTextLoaded;
    /// With the response code.
    Event<int64_t> OnSuggestionLoadingFailed;

    void Initialize(Ref<SuggestionsUI> parentUi, std::string conversationUuid, int suggestionIndex,
                    bool isCustomSuggestion);
    /// Does nothing for a card that has content or is loading.
    void Load();
    Task<> LoadCustomSuggestion(std::string playerInput);
    void SetContentFoSuggestion(const std::string& suggestion, const TextWithTokenInfoGameDto& suggestionWithTokenInfo);
    /// Forgets the content, and drops the reply that is on its way.
    void Reset();

    void SetVisible(bool visible);
    void AnimateIn(AnimateInDirection direction);
    void AnimateOut(AnimateOutDirection direction);

    int GetIndex() const { return _index; }
    const std::string& GetSuggestionText() const;
    bool IsCustomSuggestion() const { return _isCustomSuggestion; }
    bool HasLoadedContent() const { return _hasLoadedContent; }
    bool IsLoading() const { return _isLoading; }
    bool IsAnimating() const { return _slide.IsActive(); }

private:
    enum class Look { Blank, Loading, Invitation, Content };

    /// The way to one of the two neighbours.
    struct Pager {
        int step = 0;
        Ref<CanvasGroup> alphaGroup;
        Tween fade;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void ReportTranslation(bool active) const override;

    Task<> LoadSuggestion();
    /// Returns the number of the request.
    int BeginLoading();
    /// Whether the reply has content for the card. A failure is shown here.
    bool FinishLoading(int request, const ResponseStatus& response);
    void SetLook(Look look, bool instant);

    bool HasNeighbour(const Pager& pager) const;
    bool CanPage(const Pager& pager) const;
    void SetPagersShown(bool shown);
    void FadePagersIn(float delay);
    void FadePagerIn(Pager& pager, float delay);
    void RequestPage(const Pager& pager) const;
    void HandleSwipe(const SwipeDetection::SwipeData& swipe);

    void StopSliding();
    float SlideDistance() const;

    Ref<CanvasGroup> alphaGroup;
    /// Shakes when a swipe cannot page.
    Ref<Object> panel;
    Ref<TextLocalizationFixer> text;
    /// The invitation to speak a prompt, and the text's room: needed, though the card only fades their groups.
    Ref<TextField> textCustomPrompt;
    Ref<Object> textContainer;
    Ref<CanvasGroup> textCanvasGroup;
    Ref<CanvasGroup> textCustomPromptAlphaGroup;
    Ref<CanvasGroup> robotImageCustomPromptAlphaGroup;
    Ref<CanvasGroup> loadingAlphaGroup;
    Ref<ButtonUI> previousSuggestionButtonUI;
    Ref<ButtonUI> nextSuggestionButtonUI;
    Ref<CanvasGroup> previousSuggestionsAlphaGroup;
    Ref<CanvasGroup> nextSuggestionsAlphaGroup;
    Ref<TryAgainButtonUI> tryAgainButtonUI;
    Ref<SwipeDetection> swipeDetection;

    Ref<SuggestionsUI> _parentSuggestionsUI;
    std::string _conversationUuid;
    int _index = 0;
    bool _isCustomSuggestion = false;
    /// Kept for a retry.
    std::optional<std::string> _customSuggestionPlayerInput;
    int _latestRequest = 0;
    bool _isLoading = false;
    bool _hasLoadedContent = false;

    Pager _previous{.step = -1};
    Pager _next{.step = 1};
    float _restingX = 0;
    Sequence _slide;
    Sequence _fadeContentSequence;
    Tween _shake;
};

}  // namespace Velquor
