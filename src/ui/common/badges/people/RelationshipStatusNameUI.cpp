/*
 * Writes a relationship's status into a label through its localization fixer, then colours it by
 * the status.
 */
#include "ui/common/badges/people/RelationshipStatusNameUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(RelationshipStatusNameUI);

void RelationshipStatusNameUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, statusNameText);
    colors.Describe(fields);
}

void RelationshipStatusNameUI::Created() {
    // Checked once at creation, because Initialize uses the fixer without testing for it.
    Require(statusNameText->Find<TextLocalizationFixer>());
}

void RelationshipStatusNameUI::Initialize(CharacterRelationshipStatus relationshipStatus,
                                          std::string relationshipStatusName) {
    statusNameText->Find<TextLocalizationFixer>()->SetText(std::move(relationshipStatusName));
    // Whoever places the word beside something else measures it at once.
    statusNameText->Rebuild();
    // A status without a colour keeps the one the label already has.
    if (const auto color = colors.Of(relationshipStatus)) statusNameText->SetColor(*color);
}

}  // namespace Velquor
