/*
 * Puts remote images on the renderer found through a picture object. The plain artwork starts its
 * load on the first frame, while the localized one waits for an environment, intro or city home
 * event and looks the address up by that event's city key. Both end in `ShowPicture`.
 */
#include "world/buildings/signs/CityArtwork.h"

#include "app/managers/AssetLoaderHelper.h"
#include "backend/BuildConfig.h"
#include "cityhome/CityHomeState.h"
#include "engine/render/Renderer.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "records/session/Intro.h"
#include "world/buildings/signs/CityLocalizedData.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

constexpr float DOWNLOAD_FADE_SECONDS = 0.1f;

void ShowPicture(const Component& owner, const Object& picture, std::string url) {
    if (url.empty()) return;
    // Only an address without "://" gets the base put before it: "murals/one.png" becomes the
    // base, a slash and "murals/one.png".
    if (url.find("://") == std::string::npos) {
        url = DataAsset::Load<BuildConfig>()->GetStaticAssetUrlForCurrentEnvironment() + "/" + url;
    }
    AssetLoaderHelper::LoadImageFromUrl(
        owner, {.url = url, .targetRenderer = picture.Find<Renderer>(), .fadeTimeDownload = DOWNLOAD_FADE_SECONDS});
}

}  // namespace

VQ_REGISTER(CityArtwork);
VQ_REGISTER(CityLocalizedArtwork);

void CityArtwork::Describe(Fields& fields) {
    VQ_REQUIRED(fields, pictureTransform);
    VQ_FIELDS(fields, imageUrl);
}

void CityArtwork::Initialize() {
    ShowPicture(*this, *pictureTransform, imageUrl);
}

void CityLocalizedArtwork::Describe(Fields& fields) {
    VQ_REQUIRED(fields, pictureTransform);
    VQ_FIELDS(fields, localizedArtwork);
}

void CityLocalizedArtwork::Created() {
    // Whichever of the three events comes starts a load, so a later one can replace the picture.
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { InitializeForCity(info.cityInfo.Key); });
    Listen(IntroStateTwo::OnIntroSessionStarted,
           [this](const StartIntroResponseDto& intro) { InitializeForCity(intro.City.Key); });
    Listen(CityHomeState::OnCityLoaded, [this](const CityDto& city) { InitializeForCity(city.Key); });
}

void CityLocalizedArtwork::InitializeForCity(const std::string& cityKey) {
    // Without its data the frame stays empty.
    if (!localizedArtwork) return;
    // A city without an address ends at the early return in `ShowPicture`, so a picture from an
    // earlier event stays.
    ShowPicture(*this, *pictureTransform, localizedArtwork->GetImageUrlForCityKey(cityKey).value_or(""));
}

}  // namespace Velquor
