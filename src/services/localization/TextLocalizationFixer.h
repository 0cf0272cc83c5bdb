#pragma once

// Gives a text field the font, direction and alignment of its text's language. The text itself is never rewritten.
//
//   <TextField style="body"/><TextLocalizationFixer type="Target"/>
//
//   line->SetText(reply);          `line` is the Ref<TextLocalizationFixer>: writes the field, then fixes it
//   name->SetText(text, "ar");     for a text that brings its own language
//
// A field in the interface's language follows the interface's direction by itself, and needs no fixer for that.
// The alignments "start" and "end" are kept, and mean the start and end of the text's language.

#include "engine/Engine.h"
#include "engine/text/TextAlignment.h"
#include "services/localization/Scripts.h"

namespace Velquor {

class Font;
class Material;
class TextField;

class TextLocalizationFixer : public Component {
public:
    /// An empty code stands for the language of the fixer's type. All three also work on an inactive object.
    void SetText(std::string text, std::string_view languageCode = {});
    void Fix(std::string_view languageCode = {}) { FixTextAndSettingsIfNecessary(languageCode); }
    /// After right-to-left, the field gets its authored alignment back in the next frame.
    void FixTextAndSettingsIfNecessary(std::string_view languageCode = {});

    void SetType(Localizor::TextType textType) { type = textType; }
    Ref<TextField> GetText() const;
    /// As of the last fix.
    bool IsCurrentLanguageRTL() const { return _direction == ScriptDirection::RightToLeft; }
    void UpdateFont(Ref<Font> fontAsset);

    /// These two know only the alignments of the middle row.
    static bool HasHorizontalAlignment(TextAlignment alignment);
    static bool IsHorizontallyCentered(TextAlignment alignment);
    static TextAlignment PreserveVerticalAlignMoveRight(TextAlignment alignment);
    /// Also true while only one of the two languages is set.
    static bool OriginAndTargetDirectionsConflict();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;

    void AlignRightToLeft(TextField& field);
    Task<> RestoreAlignment();

    Localizor::TextType type{};
    /// By default the field on the same object.
    Ref<TextField> optionalTextRef;
    std::shared_ptr<Material> optionalFontMaterial;
    bool fixOnStart = true;
    bool fixOnLocalizeStringUpdate = true;
    bool fixTextAlignmentIfNotCenter = true;
    /// Centres the field under right-to-left.
    bool fixNumbersAlignment = false;
    // Layout orders mixed directions by itself, so these two make no difference.
    bool canContainMixedScriptDirection = false;
    bool dontFixLtrInRtl = false;
    std::string debugId;

    ScriptDirection _direction{};
    std::optional<TextAlignment> _originalAlignment;
    bool _needLtrRealignment = false;
    Task<> _realignment;
};

}  // namespace Velquor
