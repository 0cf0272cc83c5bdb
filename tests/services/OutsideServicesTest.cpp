/*
 * Exercises the local counterparts of outside services: sign-in with a provider, the photo picker,
 * the review prompt and error reports. Answers arrive asynchronously, so the tests wait with Await
 * or run a frame before they look. What the services record goes to journal files in one folder,
 * which the tests search for secrets or read back by journal, kind and field.
 */
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "engine/device/Console.h"
#include "engine/render/Bitmap.h"
#include "platform/InAppReview.h"
#include "platform/PhotoPicker.h"
#include "platform/ProviderSignIn.h"
#include "support/app/AppTest.h"
#include "support/app/Journal.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OutsideServicesTest : public AppTest {};

TEST_F(OutsideServicesTest, AProvidersAccountOutlastsALogoutAndNoTokenReachesAServiceFile) {
    UseLocalServer();
    StartManagers();
    SignIn();
    // Read before the account is linked: the login after the logout must lead back to this same
    // user.
    const std::string user = Game().PreferencesManager->GetUserUuid();
    const auto signIn = [this] { return Await(ProviderSignIn::SignIn(AuthProviderType::Google)); };
    const std::string idToken = signIn().idToken;
    ASSERT_TRUE(Await(AuthHelper::RegisterGoogle(GameManager::Instance, idToken, false)).IsSuccess);
    AuthHelper::Logout(GameManager::Instance);

    // Without a name, the command makes the next sign-in fail and no later one: the second call of
    // signIn below must give a usable token.
    Console::Run("SignInAs");
    EXPECT_FALSE(signIn().IsSuccess());
    ASSERT_TRUE(Await(AuthHelper::LoginGoogle(GameManager::Instance, signIn().idToken)).IsSuccess);
    EXPECT_EQ(Game().PreferencesManager->GetUserUuid(), user);

    const PreferencesManager& preferences = *Game().PreferencesManager;
    for (const auto& file : std::filesystem::directory_iterator(ServiceJournal::Folder())) {
        // The provider's token is that of the first sign-in, while the other two are those of the
        // login after the logout.
        for (const std::string& token :
             {idToken, preferences.GetAuthAccessToken(), preferences.GetAuthRefreshToken()}) {
            EXPECT_THAT(Files::Read(file).value(), Not(HasSubstr(token))) << file;
        }
    }
}

TEST_F(OutsideServicesTest, ThePhotoPickerOpensOnceAndTellsAFileByItsContent) {
    // The name says JPEG and the content is PNG, so the type reported below can only come from the
    // content.
    const std::filesystem::path photo = folder / "photo.jpg";
    Files::WriteAtomically(photo, Bitmap(6, 4).EncodePng());
    PhotoPicker::Preselect(photo);
    // Not awaited yet, so this request is still open when the second one comes. The second gets
    // nothing, and the first keeps its photo.
    const auto choice = PhotoPicker::PickImage("", "image/*");
    EXPECT_FALSE(Await(PhotoPicker::PickImage("", "image/*")));
    EXPECT_TRUE(PhotoPicker::IsBusy());
    EXPECT_EQ(Await(choice), photo);
    EXPECT_EQ(Await(PhotoPicker::ReadProperties(photo)).ToString(), "6 x 4, image/png");
    EXPECT_EQ(Await(PhotoPicker::ReadProperties(folder / "missing.png")).mimeType, "");

    PhotoPicker::Preselect("");
    EXPECT_FALSE(Await(PhotoPicker::PickImage("", "image/*")));
    // An empty answer leaves the picker free, unlike the refusal above, which came while another
    // request was open.
    EXPECT_FALSE(PhotoPicker::IsBusy());
}

TEST_F(OutsideServicesTest, ThePhotoDialogOffersWhatTheMimeDatabaseKnowsOfTheFilter) {
    const std::string globs =
        "# a comment:image/x:*.x\n"
        "50:image/png:*.png\n"
        "50:image/jpeg:*.jpg\n"
        "50:image/jpeg:*.jpeg\n"
        "50:image/heic:*.heic\n"
        "50:image/x-nikon-nef:*.NEF:cs\n"
        "50:text/plain:*.txt\n"
        "50:application/x-image-list:*.imglist\n";
    const PhotoPicker::DialogFilter pictures = PhotoPicker::ExpandMimeFilter("image/*", globs);
    EXPECT_EQ(pictures.mimeTypes,
              (std::vector<std::string>{"image/png", "image/jpeg", "image/heic", "image/x-nikon-nef"}));
    // A pattern is followed by its form in capitals, as file names may have either. The one marked
    // "cs" is case-sensitive and stays alone.
    EXPECT_EQ(pictures.patterns, (std::vector<std::string>{"*.png", "*.PNG", "*.jpg", "*.JPG", "*.jpeg", "*.JPEG",
                                                           "*.heic", "*.HEIC", "*.NEF"}));
    EXPECT_EQ(PhotoPicker::ExpandMimeFilter("image/png text/plain", globs).patterns,
              (std::vector<std::string>{"*.png", "*.PNG", "*.txt", "*.TXT"}));
}

TEST_F(OutsideServicesTest, AReviewPromptExistsOnlyWithItsSetting) {
    std::vector<std::string> opened;
    Device::SetDesktopServices({.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    EXPECT_FALSE(Await(InAppReview::Request()));
    // The variable is read when a review is requested, so setting it now is enough for the next
    // call.
    setenv("VELQUOR_REVIEW_URL", "https://velquor.example/review", 1);
    // The result is false although the address is opened, so false does not mean that nothing
    // happened.
    EXPECT_FALSE(Await(InAppReview::Launch(Await(InAppReview::Request()).value())));
    EXPECT_THAT(opened, ElementsAre("https://velquor.example/review"));
}

TEST_F(OutsideServicesTest, AnExceptionInTheLogIsReportedUnderTheEnvironment) {
    Launch();
    ExpectError("broken");
    // Guarded keeps the exception from leaving the call, so the test can go on to the journal.
    Guarded([] { throw std::runtime_error("broken"); });
    RunFrames(1);
    EXPECT_THAT(JournalTexts("errors", "exception", "environment"), ElementsAre("Local"));
}

TEST_F(OutsideServicesTest, AFullJournalStartsAfresh) {
    options.Apply();
    // The text alone has the size limit's length, so the file is full after this one entry and the
    // next must replace it.
    ServiceJournal::Append("sample", "line", {{"text", std::string(ServiceJournal::MAX_FILE_BYTES, 'x')}});
    // The line break must come back as part of the text and not split the entry in two.
    ServiceJournal::Append("sample", "line", {{"text", "two\nlines"}});
    EXPECT_THAT(JournalTexts("sample", "line", "text"), ElementsAre("two\nlines"));
}

}  // namespace
}  // namespace Velquor
