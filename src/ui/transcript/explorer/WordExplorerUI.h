#pragma once

// The popup that explains a selected word or phrase. It opens beside the selection as a small loading card and grows
// into its content, and stays beside the selection when the window changes shape. A `WordExplorerPool` owns it and a
// `WordExplorerController` borrows it for one selection; hiding it stops its flows, so that no late reply reaches the
// next. Template: explorer/Popup. Main thread.

#include "engine/Engine.h"
#include "records/vocabulary/WordExplorer.h"

namespace Velquor {

class AssistantVoiceController;
class Canvas;
class CanvasGroup;
class Graphic;
class SpeechTextVisualizerUI;
class TextField;
class TextLocalizationFixer;
class WordExplorerBookmarkButton;
class WordExplorerReadButton;
class WordExplorerTranslateButtonUI;
struct ExplorerPlacement;

class WordExplorerUI : public Component {
public:
    VQ_MEMBER_ENUM(ExploreType, Word, Phrase);

    struct ExploreRequest {
        ExploreType Type{};
        std::string TextSelection;
        /// The whole text of the field.
        std::string Context;
        int StartIndex = 0;
        /// Included.
        int EndIndex = 0;
        Ref<Velquor::TextField> TextField;
    };

    void Initialize(Ref<AssistantVoiceController> voice);
    /// When the backend has no answer, the popup hides by itself.
    void ShowPopup(ExploreRequest request);
    Task<> HidePopupAsync();
    bool ContainsPoint(Vec2 screenPoint) const;

private:
    /// What the word's view and the phrase's have in common.
    struct Panel {
        Ref<CanvasGroup> alphaGroup;
        Ref<TextLocalizationFixer> text;
        Ref<TextLocalizationFixer> textTranslated;
        /// These cross-fade.
        std::vector<Ref<CanvasGroup>> originals;
        std::vector<Ref<CanvasGroup>> translations;
        Ref<WordExplorerReadButton> readButton;
        Ref<WordExplorerTranslateButtonUI> translateButton;
        Ref<WordExplorerBookmarkButton> bookmarkButton;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void RectChanged() override;

    bool IsWord() const { return _request.Type == ExploreType::Word; }
    const Panel& ActivePanel() const { return IsWord() ? singleWord : phrase; }
    /// The members that all four requests of the explorer begin with.
    template <class Dto>
    Dto RequestFor(std::string text) const;

    void StopFlows();
    void SetInitialPopupState();
    ExplorerPlacement Placement() const;
    /// Turns the card to the side of the selection where it fits and sets where its content will stand. Gives where
    /// the loading card stands.
    Vec2 Place();
    /// After the selection has moved, as the area took another size: puts the card where a fresh opening would.
    Task<> FollowSelection();
    /// Where the card comes from, and goes when it hides.
    Vec2 Retracted(Vec2 position) const;
    float GetHeightForPopupInContentMode() const;

    Task<> ExploreWord();
    Task<> ExplorePhrase();
    void InitializeForSingleWord(const ExploreWordResponseDto& word);
    template <class Reply>
    void ShowContent(const std::string& text, const Reply& reply);
    void TransitionToContentState(bool shouldAutoTranslate);
    Task<> SwitchToTranslationOnNextOpportunity();

    /// Does nothing while a translation loads. Switching on always asks the backend.
    void SwitchTranslation(bool on);
    Task<> TranslateWord();
    Task<> TranslatePhrase();
    void ShowTranslation(bool shown);

    Ref<Canvas> popupCanvas;
    /// The card. Its parent is the area in which it is placed.
    Ref<Object> popupRect;
    Ref<CanvasGroup> popupAlphaGroup;
    Ref<CanvasGroup> alphaGroupLoading;
    Panel singleWord;
    Panel phrase;
    Ref<TextField> singleWordPhonetics;
    Ref<TextLocalizationFixer> singleWordDefinition;
    Ref<TextLocalizationFixer> singleWordDefinitionTranslated;
    Ref<TextLocalizationFixer> singleWordCategory;
    Ref<TextLocalizationFixer> singleWordCategoryTranslated;
    Ref<TextLocalizationFixer> singleWordCategoryAbbreviation;
    Ref<TextLocalizationFixer> singleWordCategoryAdditionalInfo;
    Ref<Graphic> singleWordCategoryImage;
    Ref<SpeechTextVisualizerUI> phraseTextSpeechVisualizer;

    ExploreRequest _request;
    double _openedAtTime = 0;
    Vec2 _finalPosition;
    bool _isTranslationActive = false;
    bool _showsContent = false;
    Task<> _exploring;
    Task<> _following;
    Task<> _translating;
    Sequence _currentAnimationSequence;
    Sequence _currentTransitionSequence;
    Sequence _currentTranslationSequence;
};

}  // namespace Velquor
