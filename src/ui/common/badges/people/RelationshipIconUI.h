#pragma once

#include "engine/Engine.h"
#include "ui/common/badges/people/RelationshipColors.h"

namespace Velquor {

class Image;

/// A relationship's status as an icon on a coloured disc.
class RelationshipIconUI : public Component {
public:
    void Initialize(CharacterRelationshipStatus relationshipStatus);
    Ref<Object> GetRectTransform() const { return Self(); }

private:
    void Describe(Fields& fields) override;

    Ref<Object> iconStranger, iconAcquaintance, iconFriend, iconBestFriend, iconEnemy, iconNemesis;
    Ref<Image> iconBackgroundImage;
    RelationshipColors colors;
};

}  // namespace Velquor
