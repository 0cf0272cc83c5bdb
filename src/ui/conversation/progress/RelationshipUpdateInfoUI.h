#pragma once

#include "records/session/SessionResults.h"
#include "ui/conversation/ConversationFollower.h"

namespace Velquor {

class CanvasGroup;
class CharacterProfileImage;
class FadeUI;
class RelationshipIconUI;
class RelationshipMeterUI;
class RelationshipStatusNameUI;
class TextLocalizationFixer;

/// The card at the end of a conversation that shows how the relationship with the character has grown.
class RelationshipUpdateInfoUI : public ConversationFollower {
public:
    void Show();
    void Hide();

private:
    using Change = GetSessionRelationshipChangeResponseDto;

    void Describe(Fields& fields) override;
    void Created() override;
    void Bind(ConversationController& conversation) override;

    Task<> HandleRelationshipChange(Change change);
    void ShowStatus(CharacterRelationshipStatus status, const std::string& name);
    void UpdateIconPosition();
    void AnimateInNewStatus(const Change& change);

    Ref<CharacterProfileImage> profileImage;
    Ref<TextLocalizationFixer> nameText;
    Ref<TextLocalizationFixer> titleText;
    /// Its text ends at its pivot, and the icon is put before it.
    Ref<RelationshipStatusNameUI> relationshipStatusNameUI;
    Ref<RelationshipIconUI> relationshipIcon;
    Ref<RelationshipMeterUI> relationshipMeterUI;
    Ref<Object> statusContainer;
    Ref<CanvasGroup> statusCanvasGroup;

    Ref<FadeUI> _fadeUI;
    Sequence _statusSequence;
};

}  // namespace Velquor
