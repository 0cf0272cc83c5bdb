/*
 * Plays one shared particle effect when either kind of bookmark button reports a new bookmark. The
 * events are static, so no button has to know this component; an event without a button object
 * plays nothing.
 */
#include "ui/bookmarks/BookmarksCreatedParticleUI.h"

#include "engine/ui/graphics/UiParticles.h"
#include "ui/bookmarks/suggestions/BookmarkSuggestionBookmarkButton.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

namespace Velquor {

VQ_REGISTER(BookmarksCreatedParticleUI);

void BookmarksCreatedParticleUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, ParticleEffect, ParticleTarget);
}

void BookmarksCreatedParticleUI::Created() {
    Listen(WordExplorerBookmarkButton::OnBookmarkAdded, &BookmarksCreatedParticleUI::HandleBookmarkAdded);
    Listen(BookmarkSuggestionBookmarkButton::OnBookmarkAdded, &BookmarksCreatedParticleUI::HandleBookmarkAdded);
}

void BookmarksCreatedParticleUI::HandleBookmarkAdded(const BookmarkUpdateEventArgs& args) {
    if (args.ButtonTransform) PlayParticleEffect(*args.ButtonTransform, ParticleTarget);
}

void BookmarksCreatedParticleUI::PlayParticleEffect(const Object& originTransform, Ref<Object> targetTransform) {
    // The centre of the button's own rectangle, turned into world space, so the sparks start
    // mid-button wherever its pivot lies.
    ParticleEffect->Self()->SetPosition(originTransform.ToWorldPoint(Vec3(originTransform.LocalRect().Center(), 0)));
    ParticleEffect->SetAttractor(targetTransform);
    ParticleEffect->Play();
}

}  // namespace Velquor
