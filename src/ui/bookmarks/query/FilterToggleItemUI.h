#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

class FamiliarityTierContainer;
class Graphic;
class Icon;
class TextField;
class ToggleButtonUI;
class ToggleGroup;

/// One choice in a row of filters.
class FilterToggleItemUI : public Component {
public:
    /// With the option's id, and whether it is now on.
    Event<int, bool> OnToggleValueChanged;

    virtual void Initialize(const FilterOptionDto& option, Ref<ToggleGroup> toggleGroup);
    void SelectWithoutNotify();

protected:
    void Describe(Fields& fields) override;

private:
    void Created() override;
    void ShowSelected(bool isSelected);

    Ref<ToggleButtonUI> toggleButton;
    Ref<TextField> label;
    Ref<Object> iconSelected;
    Color colorTextNormal;
    Color colorTextSelected;

    int _id = 0;
};

/// A word category, or the phrases.
class CategoryToggleItemUI : public FilterToggleItemUI {
public:
    void Initialize(const FilterOptionDto& option, Ref<ToggleGroup> toggleGroup) override;

private:
    void Describe(Fields& fields) override;

    Ref<TextField> categoryIconLabel;
    Ref<Graphic> categoryIconBackgroud;
};

class FamiliarityToggleItemUI : public FilterToggleItemUI {
public:
    /// A tier without settings keeps the template's icon and colour.
    void Initialize(const FilterOptionDto& option, Ref<ToggleGroup> toggleGroup) override;

private:
    void Describe(Fields& fields) override;

    Ref<Icon> familiarityIcon;
    Ref<Graphic> familiarityIconBackgroud;
    Ref<FamiliarityTierContainer> familiarityTierSettings;
};

}  // namespace Velquor
