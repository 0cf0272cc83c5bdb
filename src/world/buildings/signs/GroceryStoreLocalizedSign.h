/*
 * Declares a component that fills two-sided signs with drawn texts and shows or hides them with
 * the level of detail. Signs, options and the demo city are authored fields, and both ways of
 * filling meet in `Fill`.
 */
#pragma once

#include "world/buildings/signs/TextOption.h"
#include "world/performance/LODAdjustable.h"

namespace Velquor {

class Canvas;
class TextField;
class TextLocalizationFixer;

/// Aisle signs, filled with other goods at each environment snapshot.
class GroceryStoreLocalizedSign : public LODAdjustable {
public:
    // One side of a sign. A missing text or fixer is skipped when filling, and a side without text
    // or canvas is skipped when switching.
    struct GrocerySignText {
        Ref<TextField> text;
        Ref<TextLocalizationFixer> textFixer;
        Ref<Canvas> textRenderer;

        void Describe(Fields& fields);
    };

    struct GrocerySignDoubleSided {
        GrocerySignText forward;
        GrocerySignText backward;

        // Puts the same text on both sides; `fixText` also runs their fixers.
        void SetText(const std::string& text, bool fixText) const;
        void Describe(Fields& fields) { VQ_FIELDS(fields, forward, backward); }
    };

    void InitializeForCity(const std::string& cityKey) { Fill(cityKey, true); }
    /// For authoring: fills the signs for `demoCity`.
    void DemoPopulate() { Fill(demoCity, false); }
    void OnLODChanged(bool isShown, DistanceLevel distanceLevel) override;

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, signs, textOptions, demoCity); }
    void Enabled() override;
    void Disabled() override;
    // `fixText` is true for a live city and false for the demo fill.
    void Fill(const std::string& cityKey, bool fixText);

    std::vector<GrocerySignDoubleSided> signs;
    std::vector<TextOption> textOptions;
    std::string demoCity = "newYork";
};

}  // namespace Velquor
