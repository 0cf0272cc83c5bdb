/*
 * Checks the cover that hides a change of scene: the fade, the loading screen with its hint and
 * percentage, and the moments at which each comes and goes. Enter stands for arriving in a scene,
 * and a second call replaces the player rig while the managers live on. Tests then play the out
 * and in sequences or use the instant calls, and look at visibility after set times. Some compare
 * whole pictures, because the cover must look the same on both sides of a scene change.
 */
#include "app/InitState.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/text/StringTables.h"
#include "services/localization/LocalizationManager.h"
#include "support/Picture.h"
#include "ui/common/KitTest.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

using enum TeleportEffectController::LoadingUIType;

class TeleportTest : public KitTest {
protected:
    void Enter() {
        // Started only once, so that settings and loading state carry over when Enter is called
        // again.
        if (!GameManager::Instance) StartManagers();
        // The old rig goes at once, so that two players never stand in the scene together.
        if (player) player->DestroyNow();
        player = Instantiate("rigs/Player");
        teleport = player->FindInChildren<TeleportEffectController>();
    }

    static bool IsUp(const char* name) { return ScreenTarget(name).IsVisible(); }
    std::string Hint() const { return player->FindDeep("Hint")->FindInChildren<TextField>()->Text(); }
    static std::string StoredHint() {
        const int index = Game().PreferencesManager->GetLoadingHintLastIndex();
        // Uses at, which throws for an index outside the table, so a bad stored index can't pass
        // unnoticed.
        return StringTables::Get("LoadingHints", StringTables::Keys("LoadingHints").at(index));
    }

    Ref<Object> player;
    Ref<TeleportEffectController> teleport;
};

TEST_F(TeleportTest, TheNextSceneCarriesOnTheSamePictureWhereverItsPlayerStands) {
    Enter();
    teleport->PlayTeleportOutEffect();
    RunFor(0.1);
    EXPECT_FALSE(Game().IsLoading);
    // Each scene's spinner turns from its authored angle; both pictures come after one whole turn of it.
    RunFor(0.8);
    const Bitmap before = TakePicture("teleport-before");

    Enter();
    teleport->ShowFadeScreenInstant();
    teleport->ShowLoadingScreenUIInstant();
    // Moved and turned well away from the first position: the cover has to look the same wherever
    // the player stands.
    player->SetPosition({40, 2, -15});
    player->SetEulerAngles({0, 130, 0});
    RunFor(0.9);
    const Bitmap after = TakePicture("teleport-after");
    // Compares the green channel only, with some tolerance for small differences in rendering.
    const auto isAlike = [](Pixel a, Pixel b) { return std::abs(a.g - b.g) < 16; };
    EXPECT_TRUE(std::ranges::equal(before.Pixels(), after.Pixels(), isAlike));

    teleport->PlayTeleportInEffect();
    EXPECT_FALSE(Game().IsLoading);
    RunFor(0.5);
    // Uncovering takes between 0.5 and 0.8 s.
    EXPECT_TRUE(IsUp("FadeScreen2D"));
    RunFor(0.3);
    EXPECT_FALSE(IsUp("FadeScreen2D") || IsUp("LoadingScreen"));
}

TEST_F(TeleportTest, ASceneStartsCoveredAlsoWithoutAStateToUncoverIt) {
    Enter();
    // Nothing has been asked of the controller yet, so the cover must be up on its own account.
    RunFrames(1);
    EXPECT_TRUE(IsUp("FadeScreen2D") && teleport->IsActive());
}

TEST_F(TeleportTest, ASequenceCancelsWhatTheOneBeforeItHasYetToDo) {
    Enter();
    teleport->PlayTeleportOutEffect();
    RunFor(0.1);
    // The out sequence still has its loading screen ahead of it. One second is long enough for
    // that to appear if it weren't cancelled.
    teleport->PlayTeleportInEffect();
    RunFor(1);
    EXPECT_FALSE(IsUp("LoadingScreen") || Game().IsLoading);

    teleport->PlayTeleportInEffect();
    // Left alone, the first sequence would have uncovered the scene within 0.8 s. The later one
    // wins, so the fade stays up and Hidden keeps the loading screen away.
    teleport->PlayTeleportOutEffect(false, Hidden);
    RunFor(1);
    EXPECT_TRUE(IsUp("FadeScreen2D"));
    EXPECT_FALSE(IsUp("LoadingScreen"));
}

TEST_F(TeleportTest, AHeadsetFadesAShellAroundTheEyesAndWaitsLongerForTheLoadingScreen) {
    options.device = DeviceKind::VR;
    Enter();
    teleport->PlayTeleportOutEffect(true, Minimal);
    RunFor(0.7);
    EXPECT_FALSE(IsUp("LoadingScreen") || IsUp("FadeScreen2D"));
    const Bitmap picture = TakePicture("teleport-headset");
    // Two pixels far apart have the same colour, so the view is covered although the flat fade
    // screen is not in use.
    EXPECT_EQ(picture.At(5, 5), picture.At(300, 900));
    EXPECT_NEAR(picture.At(5, 5).b, 0x30, 12);
    // At 0.9 s the loading screen has arrived, which at 0.7 s it had not. Minimal brings the
    // spinner but no logo.
    RunFor(0.2);
    EXPECT_TRUE(IsUp("LoadingScreen/Spinner"));
    EXPECT_FALSE(IsUp("Logo"));
}

TEST_F(TeleportTest, AnUnknownKindOfLoadingScreenKeepsThePartsOfTheLastOne) {
    Enter();
    teleport->ShowLoadingScreenUIInstant(Full);
    teleport->HideLoadingScreenUIInstant();
    // A value outside the named kinds. The spinner and logo that Full switched on must still be
    // there after the hide.
    teleport->ShowLoadingScreenUIInstant(static_cast<TeleportEffectController::LoadingUIType>(7));
    RunFrames(1);
    EXPECT_TRUE(IsUp("LoadingScreen/Spinner") && IsUp("Logo"));
}

TEST_F(TeleportTest, TheHintSurvivesALanguageChangeAndAStoredIndexOutsideTheTable) {
    Enter();
    Game().IsLoading = true;
    Game().PreferencesManager->SetLoadingHintLastIndex(999);
    teleport->ShowLoadingScreenUIInstant();
    const std::string english = Hint();
    // StoredHint would throw for 999, so this also proves that the stored index was brought back
    // into the table.
    EXPECT_EQ(english, StoredHint());

    const int index = Game().PreferencesManager->GetLoadingHintLastIndex();
    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    // The same hint is kept and only its text is translated; choosing a new one would change the
    // index.
    EXPECT_EQ(Game().PreferencesManager->GetLoadingHintLastIndex(), index);
    EXPECT_EQ(Hint(), StoredHint());
    EXPECT_NE(Hint(), english);
}

TEST_F(TeleportTest, ThePercentageShowsOnlyForADownloadAndLingersAtItsEnd) {
    Enter();
    const auto shows = [this](int progress) {
        AssetLoadingManager::OnDownloadProgressChanged.Raise({progress});
        RunFrames(2);
        return Sees(fmt::format("{}%", progress));
    };
    // The manager is switched off and the test raises its progress event by hand.
    Game().AssetLoadingManager->SetEnabled(false);
    // Without a loading screen, progress alone must not bring up the percentage.
    EXPECT_FALSE(shows(5));
    teleport->ShowLoadingScreenUIInstant();
    EXPECT_TRUE(shows(37));
    EXPECT_TRUE(shows(100));
    RunFor(1.4);
    // The finished percentage stays for at least 1.4 s and is gone by 1.8 s. Reporting 100 once
    // more doesn't bring it back.
    EXPECT_TRUE(Sees("100%"));
    RunFor(0.4);
    EXPECT_FALSE(shows(100));
}

TEST_F(TeleportTest, AScreenWithoutItsOwnPartsSaysSoBeforeItsReferences) {
    // Each widget appears twice: first without its own components, then with them but without
    // references. The second message can only come once the first check has passed.
    const RefusedTemplate cases[] = {
        {R"(<Object name="Bare"><LoadingUI/></Object>)", "LoadingUI could not find required components"},
        {R"(<Object name="Bare" template="ui/FadePanel"><LoadingUI/></Object>)",
         "LoadingUI is missing required references"},
        {R"(<Object name="Bare"><CanvasGroup/><FadeScreen2D/></Object>)",
         "FadeScreen2D could not find required components"},
        {R"(<Object name="Bare"><Canvas/><CanvasGroup/><FadeScreen2D/></Object>)",
         "FadeScreen2D is missing required references"},
    };
    ExpectEachRefused(cases, [](const std::string& name) { Instantiate(name); });
}

}  // namespace
}  // namespace Velquor
