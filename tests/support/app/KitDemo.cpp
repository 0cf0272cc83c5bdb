/*
 * Wires up a scene of widgets so that each reacts to taps without a session behind it. The first
 * frame attaches the handlers and fills in sample values; after that the buttons drive everything.
 * Banners and the teleport effect go through the managers of the running game, so the game manager
 * must have been started before those buttons are tapped.
 */
#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/InfoManager.h"
#include "backend/NetworkManager.h"
#include "conversation/stage/PlayerController.h"
#include "engine/text/StringTables.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/ContextDialogUI.h"
#include "ui/common/popups/PopupUI.h"
#include "ui/common/selectors/ValueSelectorListUI.h"
#include "ui/common/transitions/TeleportEffectController.h"
#include "ui/common/util/DevStatusIndicatorUI.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

/// Plays the owner of every widget in the scene Kit.
class KitDemo : public Component {
private:
    using LoadingUIType = TeleportEffectController::LoadingUIType;

    void FirstFrame() override {
        for (const char* page : {"Actions", "Rows", "Settings", "Choices", "People", "Places"}) {
            // The tab RowsTab shows the page Rows. The handler may keep the bare pointer, because
            // the names are string literals.
            OnTap(fmt::format("{}Tab", page), [this, page] { ShowPage(page); });
        }
        for (const auto& popup : FindAllInChildren<PopupUI>()) {
            // A popup named X is opened by the button OpenX and must have a descendant named Close
            // that is a button.
            OnTap("Open" + popup->Self()->Name(), [popup] { popup->Show(); });
            Listen(popup->Self()->FindDeep("Close")->Find<ButtonUI>()->OnClick, [popup] { popup->Hide(); });
        }
        OnTap("More", [this] { Get<ContextDialogUI>()->ShowDialog(); });
        OnTap("Load", [this] { Get<LoadingContentUI>()->SetLoading(false); });
        OnTap("ShowBanners", [] { RaiseBanners(); });
        OnTap("Teleport", [this] { Travel(LoadingUIType::Full); });
        OnTap("Blink", [this] { Travel(LoadingUIType::Minimal); });

        const auto list = Get<ValueSelectorListUI>();
        // The list only reports the tap; the selection moves because the key is handed back to it
        // here.
        Listen(list->OnItemSelected, [list](const std::string& key) { list->SetSelectedOption(key); });
        Get<LabelWithShadowUI>()->SetText("1,250");
        int status = 0;
        for (const auto& mark : FindAllInChildren<DevStatusIndicatorUI>(Inactive::Include)) {
            // The marks take the values 0, 1, 2, 0 and so on in the order they are found, so three
            // marks are enough to show each value once.
            mark->UpdateAccordingToDevStatus(static_cast<VelquorShared::DevStatus>(status++ % 3));
        }
    }

    template <class T>
    Ref<T> Get() const {
        return FindInChildren<T>(Inactive::Include);
    }

    void OnTap(std::string_view button, std::function<void()> action) {
        Listen(Self()->FindDeep(button)->Find<ButtonUI>()->OnClick, std::move(action));
    }

    void ShowPage(std::string_view name) const {
        // Exactly the pages of this name stay active; a name that matches none would hide them
        // all.
        for (const Ref<Object>& page : Self()->FindDeep("Pages")->Children()) page->SetActive(page->Name() == name);
    }

    static void RaiseBanners() {
        GameManager& game = *GameManager::Instance;
        game.ErrorManager->ThrowNewError(503, StringTables::Get("Kit", "Error"), true);
        game.InfoManager->ShowNewInfo(StringTables::Get("Kit", "Sentence"));
        game.NetworkManager->OnRetryNetworkCall("demo", RetryReason::Unknown, NetworkCallType::Regular);
    }

    /// With a picture that takes three seconds to arrive.
    Task<> Travel(LoadingUIType type) {
        // Both managers are fetched before the first wait and held across the waits.
        const auto teleport = GameManager::Instance->PlayerController->GetTeleportEffectController();
        const auto assets = GameManager::Instance->AssetLoadingManager;
        teleport->PlayTeleportOutEffect(true, type);
        for (const int progress : {0, 37, 80}) {
            // Full reports 0, 37 and 80 percent a second apart, then the finish. Minimal waits
            // just as long without progress.
            if (type == LoadingUIType::Full) assets->TrackUrlDownloadProgress("picture", progress);
            co_await Seconds(1);
        }
        assets->TrackFinishUrlDownload("picture");
        teleport->PlayTeleportInEffect(true, type);
    }
};

VQ_REGISTER(KitDemo);

}  // namespace Velquor
