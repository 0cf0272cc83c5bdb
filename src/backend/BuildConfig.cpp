/*
 * Answers questions about the current environment from fields loaded with the asset. Most getters
 * hand their variants to `Choose`, which picks one by `environment`. On top of that, the server
 * option can replace the local addresses, and the local settings are consulted for the tokens and
 * the attribution key.
 */
#include "backend/BuildConfig.h"

#include "engine/device/AppOptions.h"
#include "engine/device/Settings.h"

namespace Velquor {

VQ_REGISTER(BuildConfig);

void BuildConfig::Describe(Fields& fields) {
    VQ_FIELDS(fields, environment);
    VQ_FIELDS(fields, packageNameLocal, packageNameDev, packageNameQA, packageNameProduction);
    VQ_FIELDS(fields, appNameLocal, appNameDev, appNameQA, appNameProduction);
    VQ_FIELDS(fields, appleIdLocal, appleIdDev, appleIdQA, appleIdProduction);
    VQ_FIELDS(fields, apiUrlLocal, apiUrlDev, apiUrlQA, apiUrlProduction);
    VQ_FIELDS(fields, editorAuthTokenLocal, editorAuthTokenDev, editorAuthTokenQA, editorAuthTokenProduction);
    // There is no local analytics token; the getter uses the Dev one for `Local`.
    VQ_FIELDS(fields, analyticsTokenDev, analyticsTokenQA, analyticsTokenProduction);
    VQ_FIELDS(fields, attributionDevKey);
    VQ_FIELDS(fields, attributionInviteLinkIdLocal, attributionInviteLinkIdDev, attributionInviteLinkIdQA,
              attributionInviteLinkIdProduction);
    VQ_FIELDS(fields, urlSchemeLocal, urlSchemeDev, urlSchemeQA, urlSchemeProduction);
    VQ_FIELDS(fields, staticAssetUrlLocal, staticAssetUrlDev, staticAssetUrlQA, staticAssetUrlProduction);
    VQ_FIELDS(fields, fallbackInviteLink);
}

// The arguments must keep the order local, dev, qa, production: all are strings, so the compiler
// cannot notice a swap. All four are built before the choice is made.
std::string BuildConfig::Choose(std::string local, std::string dev, std::string qa, std::string production) const {
    switch (environment) {
        case NetworkEnvironment::Local: return local;
        case NetworkEnvironment::Dev: return dev;
        case NetworkEnvironment::QA: return qa;
        case NetworkEnvironment::Production: return production;
    }
    // Reached only when `environment` holds a value outside the four cases, since each case
    // returns.
    throw std::runtime_error("Environment not supported");
}

std::string BuildConfig::GetApiUrlForCurrentEnvironment() const {
    const std::string& server = AppOptions::Current().server;
    // The server option takes the place of the local argument only, so it has no effect while
    // another environment is selected.
    return Choose(server.empty() ? apiUrlLocal : server, apiUrlDev, apiUrlQA, apiUrlProduction);
}

std::string BuildConfig::GetStaticAssetUrlForCurrentEnvironment() const {
    const std::string& server = AppOptions::Current().server;
    // The server's address gets a fixed path appended, whereas `staticAssetUrlLocal` is used as it
    // stands.
    return Choose(server.empty() ? staticAssetUrlLocal : server + "/qa-static-assets", staticAssetUrlDev,
                  staticAssetUrlQA, staticAssetUrlProduction);
}

std::string BuildConfig::GetEditorAuthTokenForCurrentEnvironment() const {
    // `Choose` runs before the settings are read, so an unsupported environment throws even when
    // "editor_token" is set.
    return Settings::Get(
        "editor_token", Choose(editorAuthTokenLocal, editorAuthTokenDev, editorAuthTokenQA, editorAuthTokenProduction));
}

std::string BuildConfig::GetAnalyticsTokenForCurrentEnvironment() const {
    return Settings::Get("analytics_token",
                         Choose(analyticsTokenDev, analyticsTokenDev, analyticsTokenQA, analyticsTokenProduction));
}

std::string BuildConfig::GetAttributionDevKeyForCurrentEnvironment() const {
    // One key serves every environment, so nothing is chosen here and `environment` is not
    // consulted.
    return Settings::Get("attribution_key", attributionDevKey);
}

std::string BuildConfig::GetAttributionInviteLinkIdForCurrentEnvironment() const {
    // Unlike the key above, the link id comes from the asset alone, with no local setting
    // consulted.
    return Choose(attributionInviteLinkIdLocal, attributionInviteLinkIdDev, attributionInviteLinkIdQA,
                  attributionInviteLinkIdProduction);
}

std::string BuildConfig::GetPackageNameForCurrentEnvironment() const {
    return Choose(packageNameLocal, packageNameDev, packageNameQA, packageNameProduction);
}

std::string BuildConfig::GetAppNameForCurrentEnvironment() const {
    return Choose(appNameLocal, appNameDev, appNameQA, appNameProduction);
}

std::string BuildConfig::GetAppleIdForCurrentEnvironment() const {
    return Choose(appleIdLocal, appleIdDev, appleIdQA, appleIdProduction);
}

std::string BuildConfig::GetUrlSchemeForCurrentEnvironment() const {
    return Choose(urlSchemeLocal, urlSchemeDev, urlSchemeQA, urlSchemeProduction);
}

std::string BuildConfig::GetDefineSymbolForCurrentEnvironment() const {
    // Picks among constants of the class, so the asset's data influences the result only through
    // `environment`.
    return Choose(DEFINE_SYMBOL_LOCAL, DEFINE_SYMBOL_DEV, DEFINE_SYMBOL_QA, DEFINE_SYMBOL_PRODUCTION);
}

std::string BuildConfig::GetAssetLoadingProfileForCurrentEnvironment() const {
    // Local, Dev and QA all yield "QA"; only Production yields "PROD". The result therefore cannot
    // tell the first three apart.
    return Choose(ASSET_LOADING_PROFILE_LOCAL, ASSET_LOADING_PROFILE_DEV, ASSET_LOADING_PROFILE_QA,
                  ASSET_LOADING_PROFILE_PRODUCTION);
}

}  // namespace Velquor
