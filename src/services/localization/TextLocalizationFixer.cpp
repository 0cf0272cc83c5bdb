/*
 * Fits a text field to its language along two paths. Language events and Enabled lead to
 * UpdateFont, which sets font and material. The first frame, localized text updates and SetText
 * lead to a fix, which stores the direction and moves the alignment. Right-to-left overwrites the
 * alignment, so the authored one is kept in _originalAlignment, and _needLtrRealignment remembers
 * that it must come back.
 */
#include "services/localization/TextLocalizationFixer.h"

#include "app/GameManager.h"
#include "engine/render/Material.h"
#include "engine/text/LocalizedText.h"
#include "engine/text/TextField.h"
#include "engine/ui/Canvas.h"
#include "services/localization/LocalizationManager.h"

namespace Velquor {
namespace {

using Localizor::TextType;

constexpr int HORIZONTAL_FLAGS = 0x3F;
/// The rows below the middle, and horizontal centring.
constexpr int FLAGS_KEPT_WHEN_MOVING_RIGHT = 0x1C02;
constexpr TextAlignment MIDDLE_CENTER{TextAlignment::MIDDLE | TextAlignment::CENTER};
constexpr TextAlignment NUMBERS_ALIGNMENT{TextAlignment::MIDLINE | TextAlignment::GEOMETRY_CENTER};

/// Empty in a scene that runs without the app around it.
Ref<LocalizationManager> Localization() {
    return GameManager::Instance ? GameManager::Instance->LocalizationManager : nullptr;
}

}  // namespace

VQ_REGISTER(TextLocalizationFixer);

void TextLocalizationFixer::Describe(Fields& fields) {
    VQ_FIELDS(fields, type, optionalTextRef, optionalFontMaterial, fixOnStart, fixOnLocalizeStringUpdate, debugId,
              canContainMixedScriptDirection, fixTextAlignmentIfNotCenter, fixNumbersAlignment, dontFixLtrInRtl);
}

void TextLocalizationFixer::Created() {
    const Ref<TextField> field = GetText();
    if (!field) throw std::runtime_error("TextLocalizationFixer is missing required text component");
    // Taken only while empty, so an alignment that a fix has already moved is not mistaken for the
    // authored one.
    if (!_originalAlignment) _originalAlignment = field->Alignment();

    if (const Ref<LocalizedText> localized = Find<LocalizedText>(); localized && fixOnLocalizeStringUpdate) {
        Listen(localized->OnTextUpdated, [this] { Fix(); });
    }
    // The handler compares the type when the event arrives, not when it is registered. A later
    // SetType therefore takes effect without listening again, and a Custom fixer ignores both
    // events.
    const auto followFontOf = [this](TextType changed) {
        return [this, changed](const LocalizationManager::CurrentLanguageInfo& info) {
            if (type == changed) UpdateFont(info.loadedFontAsset.fontAsset);
        };
    };
    Listen(LocalizationManager::OnOriginLanguageChanged, followFontOf(TextType::Origin));
    Listen(LocalizationManager::OnTargetLanguageChanged, followFontOf(TextType::Target));
}

void TextLocalizationFixer::Enabled() {
    // Without this, a field that is enabled after its language has loaded would wait for the next
    // language change to get its font. If no language is set yet, the font stays as it is.
    if (!Localization()) return;
    const auto language = Localization()->GetCurrentLanguageBasedOnTextType(type);
    if (language) UpdateFont(language->loadedFontAsset.fontAsset);
}

void TextLocalizationFixer::FirstFrame() {
    if (fixOnStart) Fix();
}

Ref<TextField> TextLocalizationFixer::GetText() const {
    return optionalTextRef ? optionalTextRef : Find<TextField>();
}

void TextLocalizationFixer::SetText(std::string text, std::string_view languageCode) {
    GetText()->SetText(std::move(text));
    Fix(languageCode);
}

void TextLocalizationFixer::FixTextAndSettingsIfNecessary(std::string_view languageCode) {
    const Ref<TextField> field = GetText();
    const Ref<LocalizationManager> localization = Localization();
    if (!field || !localization || (type == TextType::Custom && languageCode.empty())) return;
    // A fix can run before Created, for instance on an inactive object, so the authored alignment
    // is captured here too, before anything below changes it.
    if (!_originalAlignment) _originalAlignment = field->Alignment();

    std::string code(languageCode);
    const auto language = localization->GetCurrentLanguageBasedOnTextTypeWithoutWaiting(type);
    // An explicit code wins over the stored language. With neither, the code stays empty and the
    // manager decides the direction.
    if (code.empty() && language) code = language->languageCode;
    // Must come before the calls below, because IsCurrentLanguageRTL reads this field.
    _direction = localization->GetDirectionForLanguageCode(code);
    field->SetRightToLeft(IsCurrentLanguageRTL());
    field->SetPersianDigits(code == "fa");

    // A restore may still be waiting from an earlier left-to-right fix. If it went on, it would
    // undo the right-to-left alignment one frame later.
    _realignment.Stop();
    // Moving to the right happens whatever fixTextAlignmentIfNotCenter says; that flag only guards
    // the way back.
    if (IsCurrentLanguageRTL()) {
        AlignRightToLeft(*field);
    } else if (fixTextAlignmentIfNotCenter && _needLtrRealignment) {
        // Also when right to left centred it: a top-left label must not stay centred once it shows English again.
        _realignment = RestoreAlignment();
    }
}

// Works from the field's current alignment, so repeated fixes must give the same result: middle
// left becomes middle right, and middle right stays so. An alignment outside the middle row, such
// as top left, counts as having no horizontal part and is centred.
void TextLocalizationFixer::AlignRightToLeft(TextField& field) {
    const TextAlignment alignment = field.Alignment();
    // Such alignments already turn with the direction, so moving them would only lose that. Number
    // fields are centred even then.
    if (alignment.Has(TextAlignment::FOLLOWS_DIRECTION) && !fixNumbersAlignment) return;
    _needLtrRealignment = true;
    if (fixNumbersAlignment) {
        field.SetAlignment(NUMBERS_ALIGNMENT);
    } else if (!HasHorizontalAlignment(alignment) || IsHorizontallyCentered(alignment)) {
        field.SetAlignment(MIDDLE_CENTER);
    } else {
        field.SetAlignment(PreserveVerticalAlignMoveRight(alignment));
    }
}

// The dereference of _originalAlignment relies on the fix having captured it before it starts this
// task. The field is looked up again because it may have gone during the wait.
Task<> TextLocalizationFixer::RestoreAlignment() {
    co_await NextFrame();
    if (const Ref<TextField> field = GetText()) field->SetAlignment(*_originalAlignment);
    // Cleared only after the wait, so a restore that was stopped leaves the flag set and the next
    // left-to-right fix tries again.
    _needLtrRealignment = false;
}

// Needs both the field and the manager, so callers must make sure of them first, as Enabled does
// for the manager. The material is looked up for this very font, which is why the two change
// together. A canvas in world mode counts as not being on a canvas.
void TextLocalizationFixer::UpdateFont(Ref<Font> fontAsset) {
    const Ref<TextField> field = GetText();
    const Ref<Canvas> canvas = field->FindInParents<Canvas>();
    const bool isOnCanvas = canvas && canvas->Mode() != CanvasMode::World;
    field->SetFont(fontAsset);
    field->SetFontMaterial(Localization()->GetCachedFontMaterial(fontAsset, optionalFontMaterial.get(), isOnCanvas));
}

bool TextLocalizationFixer::HasHorizontalAlignment(TextAlignment alignment) {
    return alignment.Has(TextAlignment::MIDDLE) && (alignment.flags & HORIZONTAL_FLAGS) != 0;
}

bool TextLocalizationFixer::IsHorizontallyCentered(TextAlignment alignment) {
    return alignment.Has(MIDDLE_CENTER.flags);
}

TextAlignment TextLocalizationFixer::PreserveVerticalAlignMoveRight(TextAlignment alignment) {
    // A left flag is not in the mask and drops out, while the middle row and the right side are
    // added whatever was set before.
    return {(alignment.flags & FLAGS_KEPT_WHEN_MOVING_RIGHT) | TextAlignment::MIDDLE | TextAlignment::RIGHT};
}

bool TextLocalizationFixer::OriginAndTargetDirectionsConflict() {
    const auto origin = Localization()->GetCurrentOriginLanguageEarly();
    const auto target = Localization()->GetCurrentTargetLanguageEarly();
    // Two languages conflict only by direction, not by being different. With neither set, the
    // result below is false.
    if (origin && target) return origin->scriptDirection != target->scriptDirection;
    return origin || target;
}

}  // namespace Velquor
