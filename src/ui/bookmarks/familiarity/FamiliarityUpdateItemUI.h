#pragma once

#include "engine/Engine.h"
#include "records/conversation/Conversation.h"

namespace Velquor {

class CanvasGroup;
class FamiliarityProgressUI;
class TextLocalizationFixer;

/// The toast of one word that has risen to a higher tier. It starts invisible, plays once and destroys itself.
class FamiliarityUpdateItemUI : public Component {
public:
    /// The task is abandoned when the toast is destroyed early.
    Task<> Play(FamiliarityUpdateDto update);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void AnimateProgressBar();
    /// Below 1 the old tier fills; from 1 on the new one does.
    void ShowProgressAcrossTiers(float progress);
    void CelebrateTierUp();

    Ref<TextLocalizationFixer> canonicalFormText;
    Ref<FamiliarityProgressUI> familiarityProgressUI;
    Ref<CanvasGroup> alphaGroup;
    Ref<Object> rootTransform;
    float fadeInDuration = 0.2f;
    float scaleInDuration = 0.25f;
    float displayDuration = 2;
    float fadeOutDuration = 0.2f;
    Vec3 entryScale{1.1f, 1.1f, 1};
    Vec3 normalScale{1};
    float progressAnimDuration = 0.5f;

    FamiliarityUpdateDto _update;
    bool _tierSwitchDone = false;
};

}  // namespace Velquor
