#pragma once

// Lets a headset's ray, or the mouse, point at the words of a text. The word under the pointer is highlighted, and a
// click opens a `WordLookupUI` above it. Both go once the field shows another text, or goes away. Keep it off a field
// that has a `TextInteractionManager`: both would answer the mouse. Template: conversation/replies/HeadsetReply. Main
// thread.

#include "app/managers/VrManager.h"
#include "ui/common/util/TextBoundsHelper.h"

namespace Velquor {

class AudioClip;
class FadeUI;
class HoverEventHandler;
class SpatialAudioSource;
class WordLookupUI;

class HoverWordsUI : public Component {
public:
    static constexpr int NO_WORD = -1;
    static constexpr float PADDING_WIDTH = 3;
    static constexpr float PADDING_HEIGHT = 0;
    static constexpr float FADE_DURATION = 0.14f;

    /// Both count the words of the field from 0.
    static inline Event<int> OnHoverWordIndexChanged;
    static inline Event<int> OnWordClicked;

    /// Closes the card, as disabling the component does.
    void HandleParentHiding() { CloseLookup(); }

private:
    /// In the world.
    using WordBounds = TextBoundsHelper::TextBounds;

    struct Indicator {
        Ref<Object> object;
        Tween fade;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void LateUpdate() override;
    void Disabled() override;

    void ListenToClick(const std::string& action, std::optional<VrManager::Hand> hand);
    std::optional<Vec2> GetPointerPosition() const;
    void SetHoveredWord(int index);
    void HandleClick();
    void OpenLookup();
    void CloseLookup();
    std::string GetWord(int index) const;
    WordBounds GetBoundsForWordIndex(int index) const;

    Indicator CreateIndicator(Ref<Object> original, int siblingIndex) const;
    void ShowHoverIndicator();
    void Show(Indicator& indicator, const WordBounds& bounds);
    void Hide(Indicator& indicator);

    /// Its transform takes the field's character coordinates to the world.
    Ref<Object> canvas;
    /// Its local y shifts the highlights.
    Ref<Object> canvasOffset;
    Ref<HoverEventHandler> hoverEventHandler;
    Ref<TextField> textField;
    /// The panel with which the card closes.
    Ref<FadeUI> parentFadeUI;
    Ref<InputActions> playerControls;

    Ref<Object> indicatorParent;
    Ref<Object> wordHoverIndicatorTemplate;
    Ref<Object> wordSelectionIndicatorTemplate;
    Ref<SpatialAudioSource> spatialAudioSource;
    std::shared_ptr<AudioClip> hoverSound;
    float hoverSoundVolume = 1;

    Ref<WordLookupUI> wordLookupCanvasTemplate;
    Ref<Object> wordLookupCanvasParent;
    /// In the units of the card's parent.
    float wordLookupCanvasYOffset = 0.01f;
    float wordLookupCanvasZOffset = 0.1f;
    float wordLookupCanvasScaleFactor = 1;

    Indicator _hoverIndicator;
    Indicator _selectIndicator;
    Ref<WordLookupUI> _wordLookup;
    bool _isHovering = false;
    int _hoveredWordIndex = NO_WORD;
    int _lastWordLookupWordIndex = NO_WORD;
    /// The field's text on which the highlights were placed.
    std::string _placedOnText;
};

}  // namespace Velquor
