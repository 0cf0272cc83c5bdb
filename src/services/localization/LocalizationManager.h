#pragma once

// The two live languages: the origin language, in which the interface is read, and the target language, which is being
// learned. Main thread.
//
//   co_await GameManager::Instance->LocalizationManager->SetOriginLanguage("ar");
//   Listen(LocalizationManager::OnOriginLanguageChanged, &Panel::RefreshTexts);
//
// A change sets the "early" record at once, and the full one when the font of its script is there. Of overlapping
// changes only the latest counts.

#include "engine/Engine.h"
#include "services/localization/Scripts.h"

namespace Velquor {

class Font;
class LocalizationFontSettings;
class Material;

class LocalizationManager : public Component {
public:
    using TextType = Localizor::TextType;

    struct LoadedFontAsset {
        ScriptType scriptType{};
        Ref<Font> fontAsset;
        /// Empty for the Latin font.
        AssetReference assetReference;
    };

    struct CurrentLanguage {
        std::string languageCode;
        ScriptDirection scriptDirection{};
        ScriptType scriptType{};
    };

    struct CurrentLanguageInfo : CurrentLanguage {
        LoadedFontAsset loadedFontAsset;
    };

    static constexpr const char* DefaultOriginLanguageCode = "en";

    static inline Event<> OnLocalizationInitialized;
    static inline Event<LoadedFontAsset> OnOriginFontAssetLoaded;
    static inline Event<LoadedFontAsset> OnTargetFontAssetLoaded;
    static inline Event<CurrentLanguageInfo> OnOriginLanguageChanged;
    static inline Event<CurrentLanguageInfo> OnTargetLanguageChanged;

    /// Takes the stored origin language, or else the device's.
    Task<> Initialize();
    /// Both are false when the font cannot be loaded, or when a later change overtakes this one.
    Task<bool> SetOriginLanguage(std::string languageCode);
    Task<bool> SetTargetLanguage(std::string targetLanguageCode);
    void ClearTargetLanguage();
    /// The origin language that start-up took from the device for want of a stored one, once: an account that was
    /// made before does not know it yet. Empty once anyone has set a language since.
    std::optional<std::string> TakeOriginLanguageFromDevice() { return std::exchange(_originFromDevice, {}); }

    std::optional<CurrentLanguageInfo> GetCurrentOriginLanguage() const { return _origin.info; }
    std::optional<CurrentLanguageInfo> GetCurrentTargetLanguage() const { return _target.info; }
    std::optional<CurrentLanguage> GetCurrentOriginLanguageEarly() const { return _origin.early; }
    std::optional<CurrentLanguage> GetCurrentTargetLanguageEarly() const { return _target.early; }
    /// The early one, or the default.
    std::string GetCurrentOriginLanguageCode() const;
    /// For both, `Custom` counts as `Origin`.
    std::optional<CurrentLanguageInfo> GetCurrentLanguageBasedOnTextType(TextType textType) const;
    std::optional<CurrentLanguage> GetCurrentLanguageBasedOnTextTypeWithoutWaiting(TextType textType) const;
    /// None unless it is one of the two live languages.
    std::optional<CurrentLanguage> GetLanguageInfoByCode(std::string_view languageCode) const;

    ScriptDirection GetDirectionForLanguageCode(std::string_view languageCode) const;
    bool HasArabicScript(std::string_view languageCode) const;
    bool HasHebrewScript(std::string_view languageCode) const;

    /// The code under which the string tables know a language; none when they do not offer it.
    static std::optional<std::string> GetLocaleForLanguageCode(std::string_view languageCode);
    static bool HasLocaleForLanguageCode(std::string_view languageCode);
    static void SetUILanguage(std::string_view languageCode);
    static void SetUISelectedLocale(std::string_view locale);

    /// Throws for `Custom`.
    std::optional<LoadedFontAsset> GetCurrentLoadedFontAsset(TextType textType) const;
    /// Makes the font of a language's script the current one. None when that fails, which is logged, or is overtaken.
    Task<std::optional<LoadedFontAsset>> LoadFontForLanguageCode(TextType textType, std::string languageCode);

    bool IsStringSupportedByOriginLanguageFontAsset(std::string_view text) const;
    static bool IsStringSupportedInFontAsset(const Font& fontAsset, std::string_view text);
    static bool IsCharacterSupportedInFontAsset(const Font& fontAsset, char32_t character);

    /// One material for all texts with this font, this template and this kind of surface.
    std::shared_ptr<Material> GetCachedFontMaterial(Ref<Font> fontAsset, const Material* optionalFontMaterial,
                                                    bool isOnCanvas);
    static bool IsMaterialValid(const Material* material);
    void ClearMeshMaterialCache();

private:
    struct LiveLanguage {
        std::optional<CurrentLanguage> early;
        std::optional<CurrentLanguageInfo> info;
        std::optional<LoadedFontAsset> font;
        /// Counts the font requests, so that a load can tell when it has been overtaken.
        int latestRequest = 0;
        /// The early language's font could not be loaded.
        bool hasFailed = false;

        bool IsSetOrOnItsWay(std::string_view code) const { return early && early->languageCode == code && !hasFailed; }
    };

    struct CachedMaterial {
        std::shared_ptr<Material> material;
        Ref<Font> font;
    };

    void Describe(Fields& fields) override;
    void Created() override;

    LiveLanguage& Live(TextType textType) { return textType == TextType::Target ? _target : _origin; }
    const LiveLanguage& Live(TextType textType) const { return textType == TextType::Target ? _target : _origin; }
    LiveLanguage& Other(TextType textType) { return textType == TextType::Target ? _origin : _target; }

    std::string ChooseOriginLanguage() const;
    Task<bool> ChangeLanguage(TextType textType, std::string languageCode);
    void RestoreOriginLanguage();

    Task<std::optional<LoadedFontAsset>> FetchFont(ScriptType scriptType);
    void MakeFontCurrent(TextType textType, const LoadedFontAsset& font);
    void UnloadFontAsset(TextType textType, const LoadedFontAsset& font);
    void SetFallbackFontsAfterUpdate(TextType updatedTextType);
    void ClearMaterialCacheForUnusedFonts();

    Ref<LocalizationFontSettings> fontSettings;

    LiveLanguage _origin;
    LiveLanguage _target;
    std::optional<std::string> _originFromDevice;
    std::map<std::string, CachedMaterial> _materialCache;
};

}  // namespace Velquor
