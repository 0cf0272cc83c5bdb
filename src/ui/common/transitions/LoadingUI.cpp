/*
 * Shows, adapts and hides the loading screen on a teleport controller's events, and shows a
 * percentage on the asset loader's reports. The show methods first fit the parts to the requested
 * kind, then start the fade, then let SetShown raise the event and record the phase in
 * GameManager. The percentage panel has its own state, _isDownloading, and its own tween, apart
 * from the fade of the whole screen.
 */
#include "ui/common/transitions/LoadingUI.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {
namespace {

constexpr int COMPLETE = 100;
constexpr float DOWNLOAD_FADE_SECONDS = 0.2f;
constexpr float DOWNLOAD_LINGER_SECONDS = 1.5f;

}  // namespace

VQ_REGISTER(LoadingUI);

void LoadingUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, teleportEffectController, logo, hint, loadingIndicator, versionInfo);
    VQ_REQUIRED(fields, downloadInfoWrapper, downloadInfoAlphaGroup, downloadInfoProgressText);
}

void LoadingUI::FindComponents() {
    _fadeUI = Find<FadeUI>();
    if (!_fadeUI) throw std::runtime_error("LoadingUI could not find required components");
}

void LoadingUI::Created() {
    _subscriptions = {
        Listen(teleportEffectController->OnShowLoadingScreenUI, &LoadingUI::Show),
        Listen(teleportEffectController->OnShowLoadingScreenUIInstant, &LoadingUI::ShowInstant),
        Listen(teleportEffectController->OnHideLoadingScreenUI, &LoadingUI::Hide),
        Listen(teleportEffectController->OnHideLoadingScreenUIInstant, &LoadingUI::HideInstant),
        Listen(AssetLoadingManager::OnDownloadProgressChanged, &LoadingUI::OnDownloadProgressChanged),
    };
}

void LoadingUI::Disabled() {
    for (Subscription& subscription : _subscriptions) subscription.End();
}

void LoadingUI::Show(LoadingUIType loadingUIType) {
    // A second request while shown is dropped, even for another kind of screen; the parts change
    // at the next show after a hide.
    if (_isShown) return;
    AdaptTo(loadingUIType);
    _fadeUI->AnimateIn();
    SetShown(true);
}

void LoadingUI::ShowInstant(LoadingUIType loadingUIType) {
    if (_isShown) return;
    AdaptTo(loadingUIType);
    _fadeUI->ShowInstant();
    SetShown(true);
}

void LoadingUI::Hide() {
    if (!_isShown) return;
    _fadeUI->AnimateOut();
    SetShown(false);
}

void LoadingUI::HideInstant() {
    if (!_isShown) return;
    _fadeUI->HideInstant();
    SetShown(false);
}

void LoadingUI::AdaptTo(LoadingUIType loadingUIType) {
    // A download that is still running brings its percentage back with its next report.
    _isDownloading = false;
    downloadInfoWrapper->SetActive(false);
    downloadInfoAlphaGroup->SetAlpha(0);

    bool full = false;
    bool indicator = false;
    switch (loadingUIType) {
        // This kind still counts as shown: the fade and the event run, with logo, hint, version
        // and indicator inactive.
        case LoadingUIType::Hidden: break;
        case LoadingUIType::Minimal: indicator = true; break;
        case LoadingUIType::Full: full = indicator = true; break;
        default: return;  // an unknown kind leaves the screen's parts as they are
    }
    for (const Ref<Object>& part : {logo, hint, versionInfo}) part->SetActive(full);
    loadingIndicator->SetActive(indicator);
}

void LoadingUI::SetShown(bool shown) {
    _isShown = shown;
    // IsLoading is read before it is written below. If an earlier scene left it true, the event
    // carries false and LoadingHintUI keeps its stored hint; after a finished phase it carries
    // true.
    if (shown) OnShowLoadingUI.Raise(!GameManager::Instance->IsLoading);
    GameManager::Instance->IsLoading = shown;
}

void LoadingUI::OnDownloadProgressChanged(const DownloadProgressEventArgs& download) {
    const bool isDownloading = download.Progress < COMPLETE;
    // Reports of 40, 100 and 100 show the panel at 40%, set 100% and start hiding it, and then do
    // nothing, as the last finds no download running.
    if (!isDownloading && !_isDownloading) return;
    downloadInfoProgressText->SetText(fmt::format("{}%", std::min(download.Progress, COMPLETE)));
    if (std::exchange(_isDownloading, isDownloading) == isDownloading) return;
    isDownloading ? ShowDownloadInfo() : HideDownloadInfo();
}

void LoadingUI::ShowDownloadInfo() {
    Log::Info("LoadingUI> Show download info");
    downloadInfoAlphaGroup->SetAlpha(0);
    downloadInfoWrapper->SetActive(true);
    // A hide may still be lingering, and its completion would deactivate the panel just shown.
    _downloadProgressFade.Kill();
    _downloadProgressFade = Animate(downloadInfoAlphaGroup, Prop::Alpha, 1, DOWNLOAD_FADE_SECONDS);
}

void LoadingUI::HideDownloadInfo() {
    Log::Info("LoadingUI> Hide download info");
    // The panel stays at its last percentage for 1.5 seconds, fades for 0.2 and is then
    // deactivated.
    _downloadProgressFade = Animate(downloadInfoAlphaGroup, Prop::Alpha, 0, DOWNLOAD_FADE_SECONDS)
                                .SetDelay(DOWNLOAD_LINGER_SECONDS)
                                .OnComplete([this] { downloadInfoWrapper->SetActive(false); });
}

}  // namespace Velquor
