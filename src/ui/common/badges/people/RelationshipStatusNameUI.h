/*
 * Takes the status for the colour and its name as ready text, since the widget does not derive one
 * from the other. The label and the object are exposed for layout.
 */
#pragma once

#include "engine/Engine.h"
#include "ui/common/badges/people/RelationshipColors.h"

namespace Velquor {

class TextField;

/// A relationship's status as a coloured word.
class RelationshipStatusNameUI : public Component {
public:
    void Initialize(CharacterRelationshipStatus relationshipStatus, std::string relationshipStatusName);
    Ref<TextField> GetText() const { return statusNameText; }
    Ref<Object> GetRect() const { return Self(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<TextField> statusNameText;
    RelationshipColors colors;
};

}  // namespace Velquor
