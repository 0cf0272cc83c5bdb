/*
 * Switches the origin and target languages and keeps a LiveLanguage record for each: `early` is
 * filled at once, `info` when the font is ready. A change stores the code, then ChangeLanguage
 * gets the script's font through LoadFontForLanguageCode, FetchFont and MakeFontCurrent, and the
 * change event comes last. Since loading waits, each record counts its requests, and a result
 * whose number is out of date is dropped. A newly loaded font becomes a fallback of the other
 * side's font, and materials made for fonts are cached by name and use.
 */
#include "services/localization/LocalizationManager.h"

#include "app/managers/AssetLoadingManager.h"
#include "app/managers/LevelManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "engine/device/Device.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/StringTables.h"
#include "platform/ErrorReporting.h"
#include "services/DeviceHelper.h"
#include "services/localization/LocalizationFontSettings.h"

namespace Velquor {
namespace {

constexpr float DEPTH_TEST_LESS_OR_EQUAL = 4;
constexpr float DEPTH_TEST_ALWAYS = 8;

template <class... Args>
void Breadcrumb(fmt::format_string<Args...> format, Args&&... args) {
    ErrorReporting::AddBreadcrumb("LocalizationManager: " + fmt::vformat(format, fmt::make_format_args(args...)));
}

void ReportFontFailure(std::string_view cause, ScriptType scriptType) {
    Log::Error("LocalizationManager: {} for script type: {}", cause, scriptType);
    Breadcrumb("{} for script type: {}", cause, scriptType);
}

// Works on a copy of the list and writes it back. A font already in the list is left where it is,
// so repeated changes add no duplicates; a new one goes in front.
void AddFallback(Font& font, Ref<Font> fallback) {
    std::vector<Ref<Font>> fallbacks = font.Fallbacks();
    if (std::ranges::count(fallbacks, fallback) > 0) {
        return Log::Info("LocalizationManager: Font asset {} already exists in fallback table", fallback->Name());
    }
    fallbacks.insert(fallbacks.begin(), fallback);
    font.SetFallbacks(std::move(fallbacks));
}

void RemoveFallback(Font& font, Ref<Font> fallback) {
    std::vector<Ref<Font>> fallbacks = font.Fallbacks();
    // Written back only if something was removed, so a font that never had this fallback is not
    // touched.
    if (std::erase(fallbacks, fallback) > 0) font.SetFallbacks(std::move(fallbacks));
}

}  // namespace

VQ_REGISTER(LocalizationManager);

void LocalizationManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, fontSettings);
}

void LocalizationManager::Created() {
    Listen(LevelManager::OnSceneLoaded, &LocalizationManager::ClearMeshMaterialCache);
}

Task<> LocalizationManager::Initialize() {
    const Ref<AssetLoadingManager> assets = Require<AssetLoadingManager>();
    // Has to be read before SetOriginLanguage, which stores the chosen code and would make it look
    // like an earlier choice.
    const bool isStored = !Require<PreferencesManager>()->GetSelectedOriginLanguage().empty();
    const std::string code = ChooseOriginLanguage();
    const ScriptType scriptType = fontSettings->GetScriptType(code);
    if (scriptType == ScriptType::Latin) {
        co_await SetOriginLanguage(code);
        // Set after the call, because SetOriginLanguage begins by clearing it.
        if (!isStored) _originFromDevice = code;
    } else if (const auto entry = fontSettings->GetFontAsset(scriptType)) {
        const bool isCached = co_await assets->IsCached(entry->assetReference);
        const Task<bool> change = SetOriginLanguage(code);
        if (!isStored) _originFromDevice = code;
        // A font that is already cached is waited for, so texts can start in the right script. One
        // that is not cached goes on loading while the event below is raised, so listeners cannot
        // count on the origin font being there.
        if (isCached) co_await change;
    }
    OnLocalizationInitialized.Raise();
    co_await assets->WaitForAllAssetsLoaded();
}

// Tries the stored code, then the device's language, then the default. A stored code without a
// locale leads straight to the default, not to the device's language.
std::string LocalizationManager::ChooseOriginLanguage() const {
    std::string code = Require<PreferencesManager>()->GetSelectedOriginLanguage();
    if (code.empty()) code = DeviceHelper::TryGetSystemLanguageCode(Device::SystemLanguage()).value_or("");
    if (code.empty()) {
        Log::Error("Unable to get system language code for system language: {} -> falling back to {}",
                   Device::SystemLanguage().empty() ? "Unknown" : Device::SystemLanguage(), DefaultOriginLanguageCode);
        return DefaultOriginLanguageCode;
    }
    if (HasLocaleForLanguageCode(code)) return code;
    Log::Error("LocalizationManager: No locale found for origin language code: {}. Falling back to default language.",
               code);
    return DefaultOriginLanguageCode;
}

// The code is taken by value because the coroutine still uses it after waiting, when the caller's
// string may be gone.
Task<bool> LocalizationManager::SetOriginLanguage(std::string languageCode) {
    _originFromDevice.reset();
    if (languageCode.empty()) languageCode = DefaultOriginLanguageCode;
    // Repeating the current or pending language succeeds at once, without a second load or event.
    if (_origin.IsSetOrOnItsWay(languageCode)) co_return true;

    Log::Info("LocalizationManager: Setting origin language: {}", languageCode);
    Require<PreferencesManager>()->SetSelectedOriginLanguage(languageCode);
    if (!co_await ChangeLanguage(TextType::Origin, languageCode)) {
        // False can also mean that a newer request took over. In that case nothing may be
        // restored, as that would undo the newer choice; hasFailed marks a real failure.
        if (_origin.hasFailed) RestoreOriginLanguage();
        co_return false;
    }
    // The locale is selected before the event, so listeners that look up texts already get the new
    // language.
    SetUILanguage(languageCode);
    OnOriginLanguageChanged.Raise(*GetCurrentOriginLanguage());
    Log::Info("LocalizationManager: Origin language set: {}", languageCode);
    co_return true;
}

// Works like the origin's change, but leaves the interface locale alone and does not go back to
// the former language when the font fails.
Task<bool> LocalizationManager::SetTargetLanguage(std::string targetLanguageCode) {
    if (_target.IsSetOrOnItsWay(targetLanguageCode)) co_return true;

    Log::Info("LocalizationManager: Setting target language: {}", targetLanguageCode);
    Require<PreferencesManager>()->SetSelectedTargetLanguage(targetLanguageCode);
    if (!co_await ChangeLanguage(TextType::Target, targetLanguageCode)) co_return false;
    OnTargetLanguageChanged.Raise(*GetCurrentTargetLanguage());
    Log::Info("LocalizationManager: Target language set: {}", targetLanguageCode);
    co_return true;
}

Task<bool> LocalizationManager::ChangeLanguage(TextType textType, std::string languageCode) {
    const CurrentLanguage language{languageCode, GetDirectionForLanguageCode(languageCode),
                                   fontSettings->GetScriptType(languageCode)};
    LiveLanguage& live = Live(textType);
    // Makes the language and its direction available before the font has arrived, for callers that
    // use the WithoutWaiting getter.
    live.early = language;
    live.hasFailed = false;

    // LoadFontForLanguageCode adds one to latestRequest before it first waits, so this is the
    // number it will take. If the counter shows another number afterwards, a later request or a
    // clearing came in between, and this result must not touch the record.
    const int request = live.latestRequest + 1;
    const std::optional<LoadedFontAsset> font = co_await LoadFontForLanguageCode(textType, languageCode);
    if (live.latestRequest != request) co_return false;
    live.hasFailed = !font;
    if (font) live.info = CurrentLanguageInfo{language, *font};
    co_return font.has_value();
}

// Goes back to the last language whose font loaded, in the record and in the preferences. Before
// any has loaded there is nothing to return to, and the failure stays marked.
void LocalizationManager::RestoreOriginLanguage() {
    if (!_origin.info) return;
    _origin.early = *_origin.info;
    _origin.hasFailed = false;
    Require<PreferencesManager>()->SetSelectedOriginLanguage(_origin.info->languageCode);
}

void LocalizationManager::ClearTargetLanguage() {
    if (!_target.early) return;
    Log::Info("LocalizationManager: Clearing target language");
    Require<PreferencesManager>()->ClearSelectedTargetLanguage();
    if (_target.font) UnloadFontAsset(TextType::Target, *_target.font);
    // Empties the record but moves the counter on. A load still under way then finds its number
    // outdated; starting again from 0 could let an old number match.
    _target = {.latestRequest = _target.latestRequest + 1};
}

// Gives the language being switched to, even while its font is loading, and the default before any
// has been set.
std::string LocalizationManager::GetCurrentOriginLanguageCode() const {
    return _origin.early ? _origin.early->languageCode : DefaultOriginLanguageCode;
}

// Holds the last language that came with its font, so during a change this is still the former
// one.
auto LocalizationManager::GetCurrentLanguageBasedOnTextType(TextType textType) const
    -> std::optional<CurrentLanguageInfo> {
    return Live(textType).info;
}

auto LocalizationManager::GetCurrentLanguageBasedOnTextTypeWithoutWaiting(TextType textType) const
    -> std::optional<CurrentLanguage> {
    return Live(textType).early;
}

// Finds just the two languages in use, including one whose font is still loading. If both have
// this code, the origin's entry is returned.
auto LocalizationManager::GetLanguageInfoByCode(std::string_view languageCode) const -> std::optional<CurrentLanguage> {
    for (const LiveLanguage* live : {&_origin, &_target}) {
        if (live->early && live->early->languageCode == languageCode) return live->early;
    }
    return {};
}

// Goes from code to script to direction, so an unlisted code gets the direction of the default
// script.
ScriptDirection LocalizationManager::GetDirectionForLanguageCode(std::string_view languageCode) const {
    return fontSettings->GetScriptDirection(fontSettings->GetScriptType(languageCode));
}

bool LocalizationManager::HasArabicScript(std::string_view languageCode) const {
    return fontSettings->GetScriptType(languageCode) == ScriptType::Arabic;
}

bool LocalizationManager::HasHebrewScript(std::string_view languageCode) const {
    return fontSettings->GetScriptType(languageCode) == ScriptType::Hebrew;
}

std::optional<std::string> LocalizationManager::GetLocaleForLanguageCode(std::string_view languageCode) {
    // The tables file Bokmål under Norwegian.
    const std::string locale(languageCode == "nb" ? "no" : languageCode);
    return StringTables::HasLocale(locale) ? std::optional(locale) : std::nullopt;
}

bool LocalizationManager::HasLocaleForLanguageCode(std::string_view languageCode) {
    return GetLocaleForLanguageCode(languageCode).has_value();
}

void LocalizationManager::SetUILanguage(std::string_view languageCode) {
    const std::optional<std::string> locale = GetLocaleForLanguageCode(languageCode);
    if (!locale) return Log::Error("LocalizationManager: No locale found for language code: {}", languageCode);
    SetUISelectedLocale(*locale);
}

void LocalizationManager::SetUISelectedLocale(std::string_view locale) {
    StringTables::SelectLocale(locale);
}

// Custom text has no language record and hence no font to return, so asking for it is treated as a
// programming error. For the other types the result is empty until a first font has loaded.
auto LocalizationManager::GetCurrentLoadedFontAsset(TextType textType) const -> std::optional<LoadedFontAsset> {
    if (textType == TextType::Custom) {
        throw std::invalid_argument("LocalizationManager: Cannot get loaded font asset for custom text type");
    }
    return Live(textType).font;
}

auto LocalizationManager::LoadFontForLanguageCode(TextType textType, std::string languageCode)
    -> Task<std::optional<LoadedFontAsset>> {
    const ScriptType scriptType = fontSettings->GetScriptType(languageCode);
    Breadcrumb("Loading font asset for text type: {}, script type: {}, language code: {}", textType, scriptType,
               languageCode);
    const std::optional<LoadedFontAsset> current = GetCurrentLoadedFontAsset(textType);
    // Counted even if the font is kept. Say request 1 loads an Arabic font and request 2 goes back
    // to the current Latin one: request 2 returns at once, and when the Arabic font arrives, 1 no
    // longer equals 2 and it is not made current.
    const int request = ++Live(textType).latestRequest;
    if (current && current->scriptType == scriptType) co_return current;

    const std::optional<LoadedFontAsset> font = co_await FetchFont(scriptType);
    if (!font || Live(textType).latestRequest != request) co_return std::nullopt;
    MakeFontCurrent(textType, *font);
    if (scriptType == ScriptType::Latin) {
        Breadcrumb("Latin script does not require font asset");
    } else {
        Breadcrumb("Font asset loaded for script type: {}", scriptType);
    }
    co_return font;
}

auto LocalizationManager::FetchFont(ScriptType scriptType) -> Task<std::optional<LoadedFontAsset>> {
    // The default font is always there, so nothing is loaded, and the result carries no asset
    // reference, which later tells UnloadFontAsset that there is nothing to unload.
    if (scriptType == ScriptType::Latin) co_return LoadedFontAsset{scriptType, fontSettings->defaultFontAsset};
    const auto entry = fontSettings->GetFontAsset(scriptType);
    if (!entry) {
        ReportFontFailure("No font asset found", scriptType);
        co_return std::nullopt;
    }
    const auto loaded = co_await Require<AssetLoadingManager>()->Load<Ref<Font>>(entry->assetReference);
    if (!loaded.Success || !loaded.Asset) {
        ReportFontFailure("Failed to load font asset", scriptType);
        co_return std::nullopt;
    }
    co_return LoadedFontAsset{scriptType, loaded.Asset, entry->assetReference};
}

// The record takes the new font first, because the fallback and material steps read it from there.
// The event comes last, when both are in order, but before ChangeLanguage fills `info`, so
// listeners should use the font they are handed.
void LocalizationManager::MakeFontCurrent(TextType textType, const LoadedFontAsset& font) {
    if (const auto previous = std::exchange(Live(textType).font, font)) UnloadFontAsset(textType, *previous);
    SetFallbackFontsAfterUpdate(textType);
    ClearMaterialCacheForUnusedFonts();
    (textType == TextType::Target ? OnTargetFontAssetLoaded : OnOriginFontAssetLoaded).Raise(font);
}

void LocalizationManager::UnloadFontAsset(TextType textType, const LoadedFontAsset& font) {
    Breadcrumb("Unloading font asset for script type: {}; text type: {}", font.scriptType, textType);
    const std::optional<LoadedFontAsset>& other = Other(textType).font;
    // With origin and target both in Arabic script they use the same font, so moving one of them
    // to Latin must not unload it for the other.
    const bool isInUse = other && other->fontAsset == font.fontAsset;
    Breadcrumb("Font asset is still in use: {}", NumberFormat::Bool(isInUse));
    if (isInUse) return;

    if (font.assetReference) {
        Breadcrumb("Unloading font asset reference: {}", font.assetReference.ToString());
        Require<AssetLoadingManager>()->Unload(font.assetReference);
    }
    // The other side's font may have this one as a fallback, which must go along with it. This
    // applies to the default font too, though that is never unloaded.
    if (other) RemoveFallback(*other->fontAsset, font.fontAsset);
}

void LocalizationManager::SetFallbackFontsAfterUpdate(TextType updatedTextType) {
    const LoadedFontAsset& updated = *Live(updatedTextType).font;
    const std::optional<LoadedFontAsset>& other = Other(updatedTextType).font;
    // With no other language, or with both in the same script, there is no second font to fall
    // back on.
    if (!other || other->scriptType == updated.scriptType) return;
    Log::Info("LocalizationManager: Setting fallback fonts for {} font asset",
              updatedTextType == TextType::Target ? "origin" : "target");
    // The other side's font is the one that gains a fallback, so text in it can show characters of
    // the updated script.
    AddFallback(*other->fontAsset, updated.fontAsset);
}

// Before the first origin font is ready the answer is false, with an error logged.
bool LocalizationManager::IsStringSupportedByOriginLanguageFontAsset(std::string_view text) const {
    if (_origin.font) return IsStringSupportedInFontAsset(*_origin.font->fontAsset, text);
    Log::Error("LocalizationManager: Origin font asset is null");
    return false;
}

bool LocalizationManager::IsStringSupportedInFontAsset(const Font& fontAsset, std::string_view text) {
    // Checks whole code points, so a character outside the basic plane is looked up once and not
    // as two surrogates. Stops at the first character the font lacks.
    return std::ranges::all_of(Utf16::ToCodePoints(text), [&](char32_t character) {
        return IsCharacterSupportedInFontAsset(fontAsset, character);
    });
}

bool LocalizationManager::IsCharacterSupportedInFontAsset(const Font& fontAsset, char32_t character) {
    return fontAsset.HasCharacter(character);
}

// Callers with the same font, material name and use share one material, so a change made to it
// shows in all their texts. A font named A without a special material gives the key A_Default_Mesh
// for text that is not on a canvas.
MaterialPtr LocalizationManager::GetCachedFontMaterial(Ref<Font> fontAsset, const Material* optionalFontMaterial,
                                                       bool isOnCanvas) {
    const std::string key =
        fmt::format("{}_{}_{}", fontAsset->Name(), optionalFontMaterial ? optionalFontMaterial->Name() : "Default",
                    isOnCanvas ? "Canvas" : "Mesh");
    CachedMaterial& cached = _materialCache[key];
    if (IsMaterialValid(cached.material.get())) return cached.material;
    if (cached.material) Log::Warning("LocalizationManager: Cached material with key {} is invalid", key);

    const Material& fontMaterial = *fontAsset->BaseMaterial();
    // A copy is made so that the texture and depth settings below do not alter the font's own
    // material or the caller's.
    cached = {(optionalFontMaterial ? *optionalFontMaterial : fontMaterial).Copy(), fontAsset};
    // The texture comes from the font even when the caller supplies the material, so the glyphs
    // match the font being drawn.
    cached.material->SetMainTexture(fontMaterial.MainTexture());
    cached.material->SetFloat("_ZTest", isOnCanvas ? DEPTH_TEST_ALWAYS : DEPTH_TEST_LESS_OR_EQUAL);
    return cached.material;
}

// A material that has lost its main texture could not show glyphs, so GetCachedFontMaterial builds
// a new one in its place.
bool LocalizationManager::IsMaterialValid(const Material* material) {
    return material && material->MainTexture();
}

// Compares the font stored with each entry against the two current fonts, so it has to run after
// the record has taken the new font.
void LocalizationManager::ClearMaterialCacheForUnusedFonts() {
    // All fonts share one glyph atlas, so a material's texture does not tell whose it is.
    std::erase_if(_materialCache, [this](const auto& entry) {
        const auto uses = [&](const LiveLanguage& live) {
            return live.font && live.font->fontAsset == entry.second.font;
        };
        if (uses(_origin) || uses(_target)) return false;
        Log::Info("LocalizationManager: Removed cached material with key {}", entry.first);
        return true;
    });
}

// Runs when a scene has loaded. It finds the entries by the word that GetCachedFontMaterial puts
// at the end of the key, so the two must be changed together.
void LocalizationManager::ClearMeshMaterialCache() {
    std::erase_if(_materialCache, [](const auto& entry) {
        if (!Strings::Contains(entry.first, "Mesh")) return false;
        Log::Info("LocalizationManager: Removed cached mesh material with key {}", entry.first);
        return true;
    });
}

}  // namespace Velquor
