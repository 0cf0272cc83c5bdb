#pragma once

#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {

class CanvasGroup;
class FadeUI;
class TextField;
struct DownloadProgressEventArgs;

/// The screen between scenes. It follows a teleport controller, keeps `GameManager::IsLoading` and shows how far
/// downloads have come. Never deactivate its object: it would stop listening for good.
class LoadingUI : public Component {
public:
    using LoadingUIType = TeleportEffectController::LoadingUIType;

    /// False when this screen only carries on a loading phase that an earlier scene's began.
    Event<bool> OnShowLoadingUI;

    void Show(LoadingUIType loadingUIType);
    void ShowInstant(LoadingUIType loadingUIType);
    void Hide();
    void HideInstant();

private:
    void Describe(Fields& fields) override;
    void FindComponents() override;
    void Created() override;
    void Disabled() override;

    void AdaptTo(LoadingUIType loadingUIType);
    void SetShown(bool shown);
    void OnDownloadProgressChanged(const DownloadProgressEventArgs& download);
    void ShowDownloadInfo();
    void HideDownloadInfo();

    Ref<TeleportEffectController> teleportEffectController;
    Ref<Object> logo;
    Ref<Object> hint;
    Ref<Object> loadingIndicator;
    Ref<Object> versionInfo;
    Ref<Object> downloadInfoWrapper;
    Ref<CanvasGroup> downloadInfoAlphaGroup;
    Ref<TextField> downloadInfoProgressText;

    Ref<FadeUI> _fadeUI;
    std::vector<Subscription> _subscriptions;
    bool _isShown = false;
    bool _isDownloading = false;
    Tween _downloadProgressFade;
};

}  // namespace Velquor
