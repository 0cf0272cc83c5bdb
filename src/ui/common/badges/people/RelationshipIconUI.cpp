/*
 * Shows one of six status icons and tints the background to match. The icons are separate objects,
 * so choosing one means switching all the others off.
 */
#include "ui/common/badges/people/RelationshipIconUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(RelationshipIconUI);

void RelationshipIconUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, iconStranger, iconAcquaintance, iconFriend, iconBestFriend, iconEnemy, iconNemesis);
    VQ_REQUIRED(fields, iconBackgroundImage);
    colors.Describe(fields);
    fields.SetMissingText("CityHomeRelationshipIconUI is missing required references");
}

void RelationshipIconUI::Initialize(CharacterRelationshipStatus relationshipStatus) {
    using enum CharacterRelationshipStatus;
    // Each icon is set on every call, which clears the one shown before.
    iconStranger->SetActive(relationshipStatus == Stranger);
    iconAcquaintance->SetActive(relationshipStatus == Acquaintance);
    iconFriend->SetActive(relationshipStatus == Friend);
    iconBestFriend->SetActive(relationshipStatus == BestFriend);
    iconEnemy->SetActive(relationshipStatus == Enemy);
    iconNemesis->SetActive(relationshipStatus == Nemesis);
    // An unknown status leaves all six icons off and the background in its previous colour.
    if (const auto color = colors.Of(relationshipStatus)) iconBackgroundImage->SetColor(*color);
}

}  // namespace Velquor
