#pragma once

#include "ui/bookmarks/BookmarkUpdateEventArgs.h"

namespace Velquor {

class UiParticles;

/// Answers every new bookmark with sparks that fly from its button to a target. Template: bookmarks/Sparks.
class BookmarksCreatedParticleUI : public Component {
public:
    void PlayParticleEffect(const Object& originTransform, Ref<Object> targetTransform);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleBookmarkAdded(const BookmarkUpdateEventArgs& args);

    Ref<UiParticles> ParticleEffect;
    Ref<Object> ParticleTarget;
};

}  // namespace Velquor
