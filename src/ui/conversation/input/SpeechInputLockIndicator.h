/*
 * Declares the lock's indicator, which adds a closing effect to the show, hide and highlight of
 * its base.
 */
#pragma once

#include "ui/conversation/input/SpeechInputIndicator.h"

namespace Velquor {

class Graphic;

/// A pill with a lock and an arrow. Once the recording is locked, it closes around the lock.
class SpeechInputLockIndicator : public SpeechInputIndicator {
public:
    void Show() override;
    void Hide() override;
    void HighlightOn() override;
    void HighlightOff() override;

    // With the default values the pill narrows from 110 to 50 while the lock moves from -20 to 0,
    // into the space the fading arrow gives up.
    void LockEffectOn() { AnimateLockEffect(rectTransformWidthLockEffect, iconLockPosXLockEffect, 0); }
    void LockEffectOff() { AnimateLockEffect(rectTransformWidthDefault, iconLockPosXDefault, 1); }
    void LockEffectOffInstant();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void TintIcons(Color color);
    void AnimateLockEffect(float width, float lockX, float arrowAlpha);

    Ref<Object> rectTransform;
    Ref<Graphic> iconLock;
    Ref<Graphic> iconArrowUp;
    Ref<CanvasGroup> iconArrowUpCanvasGroup;
    Color colorDefault = Color::White();
    Color colorHighlight;
    float iconLockPosXDefault = -20;
    float iconLockPosXLockEffect = 0;
    float rectTransformWidthDefault = 110;
    float rectTransformWidthLockEffect = 50;

    // Kept apart from the lock effect, so that ending the highlight does not interrupt the closing
    // of the pill.
    Sequence _highlight;
    Sequence _lockEffect;
};

}  // namespace Velquor
