#pragma once

#include "engine/Engine.h"
#include "records/character/Relationship.h"

namespace Velquor {

/// The colours by which a widget tells friends from enemies.
struct RelationshipColors {
    Color colorNeutral;
    Color colorPositive;
    Color colorNegative;

    void Describe(Fields& fields) { VQ_FIELDS(fields, colorNeutral, colorPositive, colorNegative); }

    /// None for an unknown status.
    std::optional<Color> Of(CharacterRelationshipStatus status) const {
        using enum CharacterRelationshipStatus;
        if (status == Acquaintance || status == Stranger) return colorNeutral;
        if (status == Friend || status == BestFriend) return colorPositive;
        if (status == Enemy || status == Nemesis) return colorNegative;
        return std::nullopt;
    }
};

}  // namespace Velquor
