#pragma once

#include "engine/Engine.h"

namespace Velquor {

VQ_ENUM(NetworkEnvironment, Local, Dev, QA, Production);

/// Which backend this build talks to, with the names and addresses that go with it (assets/data/BuildConfig.xml).
///
/// Tokens and keys are never shipped. They come from the local settings "editor_token", "analytics_token" and
/// "attribution_key". `--server` replaces the addresses of `Local`. Whatever depends on the environment throws for an
/// unknown one.
class BuildConfig : public DataAsset {
public:
    static constexpr const char* DEFINE_SYMBOL_LOCAL = "ENV_LOCAL";
    static constexpr const char* DEFINE_SYMBOL_DEV = "ENV_DEV";
    static constexpr const char* DEFINE_SYMBOL_QA = "ENV_QA";
    static constexpr const char* DEFINE_SYMBOL_PRODUCTION = "ENV_PRODUCTION";
    static constexpr const char* ASSET_LOADING_PROFILE_LOCAL = "QA";
    static constexpr const char* ASSET_LOADING_PROFILE_DEV = "QA";
    static constexpr const char* ASSET_LOADING_PROFILE_QA = "QA";
    static constexpr const char* ASSET_LOADING_PROFILE_PRODUCTION = "PROD";

    NetworkEnvironment environment = NetworkEnvironment::Local;

    NetworkEnvironment GetCurrentEnvironment() const { return environment; }
    NetworkEnvironment GetEditorOverrideEnvironment() const { return NetworkEnvironment::Local; }

    std::string GetApiUrlForCurrentEnvironment() const;
    std::string GetStaticAssetUrlForCurrentEnvironment() const;
    std::string GetEditorAuthTokenForCurrentEnvironment() const;
    std::string GetAnalyticsTokenForCurrentEnvironment() const;
    std::string GetAttributionDevKeyForCurrentEnvironment() const;
    std::string GetAttributionInviteLinkIdForCurrentEnvironment() const;
    std::string GetPackageNameForCurrentEnvironment() const;
    std::string GetAppNameForCurrentEnvironment() const;
    std::string GetAppleIdForCurrentEnvironment() const;
    std::string GetUrlSchemeForCurrentEnvironment() const;
    std::string GetDefineSymbolForCurrentEnvironment() const;
    std::string GetAssetLoadingProfileForCurrentEnvironment() const;
    /// The product's public web site, which an invitation carries when no personal link can be made.
    const std::string& GetFallbackInviteLink() const { return fallbackInviteLink; }

private:
    void Describe(Fields& fields) override;
    std::string Choose(std::string local, std::string dev, std::string qa, std::string production) const;

    std::string packageNameLocal, packageNameDev, packageNameQA, packageNameProduction;
    std::string appNameLocal, appNameDev, appNameQA, appNameProduction;
    std::string appleIdLocal, appleIdDev, appleIdQA, appleIdProduction;
    std::string apiUrlLocal, apiUrlDev, apiUrlQA, apiUrlProduction;
    std::string editorAuthTokenLocal, editorAuthTokenDev, editorAuthTokenQA, editorAuthTokenProduction;
    std::string analyticsTokenDev, analyticsTokenQA, analyticsTokenProduction;
    std::string attributionDevKey;
    std::string attributionInviteLinkIdLocal, attributionInviteLinkIdDev, attributionInviteLinkIdQA,
        attributionInviteLinkIdProduction;
    std::string urlSchemeLocal, urlSchemeDev, urlSchemeQA, urlSchemeProduction;
    std::string staticAssetUrlLocal, staticAssetUrlDev, staticAssetUrlQA, staticAssetUrlProduction;
    std::string fallbackInviteLink;
};

}  // namespace Velquor
