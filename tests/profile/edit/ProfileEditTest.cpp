/*
 * Opens the profile popup of a signed-in home, acts on it with simulated taps and typing, and
 * checks the picture, the name and the interests in turn. An action goes from the hand or a raised
 * event through the popup to the server, and a test then compares the stored profile, the pieces
 * on screen, the errors shown and the requests that the tap recorded. Time moves only as far as a
 * test runs it, so many checks depend on how many seconds have passed since the last action.
 * Refusals, delays, edited replies and expected errors have to be arranged before the action they
 * concern.
 */
#include "app/managers/InfoManager.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "app/util/UnsentTexts.h"
#include "cityhome/CityHomeTest.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/net/ImageCache.h"
#include "engine/net/ImageDownloader.h"
#include "engine/render/Bitmap.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "onboarding/intro/options/InputOptionButtons.h"
#include "platform/PhotoPicker.h"
#include "profile/edit/OpenProfileUpdateButtonUI.h"
#include "profile/edit/ProfileInterestsUpdateUI.h"
#include "profile/edit/ProfilePictureDefaultItemUI.h"
#include "profile/edit/ProfileUpdatePictureUI.h"
#include "profile/edit/ProfileUpdatePlayerNameUI.h"
#include "profile/edit/ProfileUpdateProfileInterestsUI.h"
#include "profile/edit/ProfileUpdateUI.h"
#include "services/localization/LocalizationManager.h"
#include "support/app/Journal.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// These paths pick out requests in the tap's record and also name the endpoint to refuse, delay,
// restore or edit.
constexpr const char* UPLOAD = "/gameMenu/uploadProfilePicture";
constexpr const char* DEFAULTS = "/gameMenu/getDefaultProfilePictures";
constexpr const char* CHOOSE = "/gameMenu/chooseDefaultProfilePicture";
constexpr const char* PROFILE = "/gameMenu/profile";
constexpr const char* INTERESTS = "/gameMenu/getProfileInterests";
constexpr const char* SET_INTERESTS = "/gameMenu/setProfileInterests";

// The helpers look pieces up afresh on each call instead of keeping them in fields, so a test can
// close, reopen or reload between two checks.
class ProfileEditTest : public CityHomeTest {
protected:
    void SetUp() override {
        CityHomeTest::SetUp();
        EnterHome();
    }

    // Raises the event behind the button instead of tapping it, so it also works while the popup
    // is already open. Tests that look at a state halfway through, such as a strip still hidden,
    // pass a shorter time.
    void Open(double seconds = 1) {
        OpenProfileUpdateButtonUI::OnOpenProfileUpdateClicked.Raise();
        RunFor(seconds);
    }
    // Closing leaves the section's objects in place: tests still reach the name field afterwards.
    void Close(double seconds = 0.5) {
        hand.Tap("ProfileUpdatePopup/Close");
        RunFor(seconds);
    }

    // This is the manager's own record, not a copy. A change made through it is not announced, so
    // tests that expect the interface to follow pass the record to SetProfile afterwards. It
    // throws while no profile is loaded.
    static ProfileInfoDto& Profile() { return Game().ProfileManager->Profile.value(); }
    // Searches below the section's own object, so it cannot be used once a test has destroyed that
    // object.
    static Ref<Object> Piece(std::string_view name) { return The<ProfileUpdateUI>().Self()->FindDeep(name); }
    static Ref<InputField> NameField() { return Piece("PlayerName")->FindDeep("Field")->Find<InputField>(); }
    static std::string Summary() { return Piece("Summary")->Find<TextField>()->Text(); }

    // Writes a real file into the test's folder, by default a valid 40 by 30 PNG. The bytes are
    // independent of the name, which lets a test pair an extension with content that does not fit
    // it, or leave the extension out.
    fs::path Photo(std::string_view name, const std::string& bytes = Bitmap(40, 30, {200, 60, 60, 255}).EncodePng()) {
        const fs::path file = folder / std::string(name);
        Files::WriteAtomically(file, bytes);
        return file;
    }
    // The file has to be preselected before the tap, because the tap is what starts the picker.
    // The 1.5 seconds cover the picking, the request and its reply.
    void Upload(const fs::path& file) {
        PhotoPicker::Preselect(file);
        hand.Tap("ProfileUpdatePopup/Upload");
        RunFor(1.5);
    }
    // Covers the first upload only; a test with a second one reads the record at index 1 itself.
    std::string UploadedForm() const { return tap->Calls(UPLOAD).at(0).body; }

    // The strip also holds an inactive item named DefaultPicture. It is skipped here, so that
    // indexes and counts cover just the pictures on offer.
    std::vector<Ref<ProfilePictureDefaultItemUI>> DefaultItems() const {
        std::vector<Ref<ProfilePictureDefaultItemUI>> items;
        for (const auto& item : Piece("Strip")->FindAllInChildren<ProfilePictureDefaultItemUI>()) {
            if (item->Self()->Name() != "DefaultPicture") items.push_back(item);
        }
        return items;
    }

    std::vector<Ref<InputInterestButtonUI>> InterestButtons() const {
        return The<ProfileInterestsUpdateUI>().Self()->FindDeep("Grid")->FindAllInChildren<InputInterestButtonUI>();
    }
    void OpenInterests(double seconds = 1) {
        hand.Tap("ProfileUpdatePopup/Edit");
        RunFor(seconds);
    }
    // Reads the button's state without tapping it, so a check cannot send a selection by accident.
    static bool CanSave() {
        return The<ProfileInterestsUpdateUI>().Self()->FindDeep("Save")->Find<ButtonUI>()->IsInteractable();
    }
    // Finds the button by the text on screen, not by its key: the key "sports" is tapped as
    // "Sports".
    void TapInterest(const std::string& name) {
        hand.Tap(ScreenTarget::Text(name));
        RunFor(0.3);
    }
};

// The picture

TEST_F(ProfileEditTest, AnUploadSendsTheFileUnchangedWithItsNameAndTypeAndShowsTheNewPicture) {
    int updated = 0;
    // The listener has to be in place before the upload, or the one event would go by uncounted.
    Listen(ProfileUpdatePictureUI::OnProfilePictureUpdated, [&] { ++updated; });
    Open();
    const std::string bytes = Bitmap(40, 30, {10, 120, 110, 255}).EncodeJpeg();
    Upload(Photo("holiday.jpg", bytes));

    ASSERT_EQ(tap->Calls(UPLOAD).size(), 1u);
    // The expected text runs from the part's headers over the blank line and all the picture's
    // bytes to the closing line break, so re-encoding or scaling the picture on the way would fail
    // here.
    EXPECT_THAT(
        UploadedForm(),
        HasSubstr("name=\"File\"; filename=\"holiday.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" + bytes + "\r\n"));
    EXPECT_EQ(updated, 1);
    ASSERT_TRUE(Profile().Picture);
    // Compares the address last requested for the portrait, which proves that the new picture was
    // asked for and not just stored in the profile.
    EXPECT_EQ(ImageDownloader::LatestUrl(Piece("Portrait")->FindDeep("Picture")->Find<Image>()),
              Profile().Picture->ImageUrl);
    EXPECT_FALSE(Piece("Upload")->FindDeep("Spinner")->IsActive());
    EXPECT_TRUE(Piece("Upload")->FindDeep("Icon")->IsActive());
}

// The picker's type wins even over a known extension: photo.heic reported as image/png stays
// image/png. With neither source the generic type is used, and a name ending in a bare dot counts
// as having no extension.
TEST_F(ProfileEditTest, TheContentTypeComesFromThePickerThenTheExtensionThenIsTheGenericOne) {
    EXPECT_EQ(ProfileUpdatePictureUI::ContentTypeOf("/a/photo.heic", {}), "image/heic");
    EXPECT_EQ(ProfileUpdatePictureUI::ContentTypeOf("/a/photo.heic", {.mimeType = "image/png"}), "image/png");
    EXPECT_EQ(ProfileUpdatePictureUI::ContentTypeOf("/a/photo", {.mimeType = "image/jpeg"}), "image/jpeg");
    EXPECT_EQ(ProfileUpdatePictureUI::ContentTypeOf("/a/photo", {}), "application/octet-stream");
    EXPECT_EQ(ProfileUpdatePictureUI::ContentTypeOf("/a/photo.", {}), "application/octet-stream");
}

TEST_F(ProfileEditTest, AFileWithoutAnExtensionIsStillSent) {
    Open();
    // Neither name in this test has an extension, so the type can only follow from the content:
    // PNG bytes go out as image/png, plain text as application/octet-stream.
    Upload(Photo("camera-roll-7"));
    EXPECT_THAT(UploadedForm(), HasSubstr("filename=\"camera-roll-7\"\r\nContent-Type: image/png\r\n"));
    EXPECT_TRUE(Profile().Picture);

    // The refusal is set after the first upload has succeeded, so that there is a picture to
    // compare with when the second one fails.
    Refuse(UPLOAD, 400, "FILE_FORMAT_NOT_SUPPORTED");
    ExpectError("ERROR_FILE_FORMAT_NOT_SUPPORTED");
    const std::string before = Profile().Picture->ImageUrl;
    Upload(Photo("notes", "not a picture at all"));
    EXPECT_THAT(tap->Calls(UPLOAD).at(1).body,
                HasSubstr("filename=\"notes\"\r\nContent-Type: application/octet-stream\r\n"));
    EXPECT_THAT(shownErrors, ElementsAre("This file can’t be used. Please choose a PNG or JPEG picture."));
    EXPECT_EQ(Profile().Picture->ImageUrl, before);
}

TEST_F(ProfileEditTest, ACorruptPictureIsRefusedAndKeepsTheOldOne) {
    Open();
    Upload(Photo("first.png"));
    const std::string before = Profile().Picture.value().ImageUrl;
    ExpectError("ERROR_FILE_FORMAT_NOT_SUPPORTED");
    // The first 60 bytes keep the PNG signature and the header chunk, 8 and 25 bytes, but lose the
    // end of the file. No refusal is arranged here: the file is sent as image/png like any other
    // and turned down afterwards.
    Upload(Photo("broken.png", Bitmap(40, 30).EncodePng().substr(0, 60)));
    EXPECT_THAT(tap->Calls(UPLOAD).at(1).body, HasSubstr("filename=\"broken.png\"\r\nContent-Type: image/png\r\n"));
    EXPECT_THAT(shownErrors, ElementsAre("This file can’t be used. Please choose a PNG or JPEG picture."));
    EXPECT_EQ(Profile().Picture->ImageUrl, before);
}

TEST_F(ProfileEditTest, QuotesAndLineBreaksInTheFileNameCannotAddHeaders) {
    Open();
    // A raw quote would end the filename value early and a raw line break would begin a new header
    // line. The quote becomes %22, the carriage return %0D and the line feed %0A, while the colon
    // and the space stay as they are. The file is really created under this name, so the file
    // system has to allow these characters.
    Upload(Photo("a\"b\r\nX-Forged: 1.png"));
    EXPECT_THAT(UploadedForm(), HasSubstr("filename=\"a%22b%0D%0AX-Forged: 1.png\"\r\nContent-Type: image/png\r\n"));
    EXPECT_THAT(UploadedForm(), Not(HasSubstr("\r\nX-Forged")));
}

TEST_F(ProfileEditTest, ATooLargePictureIsToldInTheInterfaceLanguageAndKeepsTheOldOne) {
    Open();
    // The optional is copied whole and compared as JSON, so the check also works for a profile
    // that starts without a picture.
    const std::optional<ProfilePictureGameDto> before = Profile().Picture;
    Refuse(UPLOAD, 413, "FILE_TOO_LARGE");
    ExpectError("ERROR_FILE_TOO_LARGE");
    Upload(Photo("huge.png"));
    EXPECT_THAT(shownErrors, ElementsAre("This picture is too large. Please choose a smaller one."));
    EXPECT_EQ(ToJson(Profile().Picture), ToJson(before));
    EXPECT_FALSE(Piece("Upload")->FindDeep("Spinner")->IsActive());
}

TEST_F(ProfileEditTest, AFileThatCannotBeReadIsOnlyLogged) {
    Open();
    ExpectError("Error uploading profile picture");
    // Nothing was ever written at this path, so reading fails before a request is made. The error
    // is expected in the log, while the list of errors shown to the learner has to stay empty.
    Upload(folder / "gone.png");
    EXPECT_THAT(tap->Calls(UPLOAD), IsEmpty());
    EXPECT_THAT(shownErrors, IsEmpty());
    EXPECT_TRUE(Piece("Upload")->FindDeep("Icon")->IsActive());
}

TEST_F(ProfileEditTest, CancellingThePickerDoesNothing) {
    Open();
    PhotoPicker::Preselect("");
    hand.Tap("ProfileUpdatePopup/Upload");
    // Two frames are checked separately, because a spinner that came and went would go unnoticed
    // after the full second.
    RunFrames(2);
    EXPECT_FALSE(Piece("Upload")->FindDeep("Spinner")->IsActive());
    RunFor(1);
    EXPECT_THAT(tap->Calls(UPLOAD), IsEmpty());
}

TEST_F(ProfileEditTest, ARefusedPermissionIsToldAndUploadsNothing) {
    setenv("VELQUOR_PHOTO_PERMISSION", "denied", 1);
    Open();
    // A valid picture is chosen, so the refused permission is the one thing that can hold back the
    // upload.
    PhotoPicker::Preselect(Photo("me.png"));
    hand.Tap("ProfileUpdatePopup/Upload");
    RunFor(3);
    // The variable belongs to the whole process, so it is removed before the checks and cannot
    // reach later tests.
    unsetenv("VELQUOR_PHOTO_PERMISSION");
    EXPECT_THAT(shownErrors, ElementsAre("You need to grant permission to access photos."));
    EXPECT_THAT(tap->Calls(UPLOAD), IsEmpty());
}

TEST_F(ProfileEditTest, TheReadyMadePicturesLoadOnceUnlessTheyFail) {
    Refuse(DEFAULTS);
    Open(1);
    EXPECT_EQ(tap->Calls(DEFAULTS).size(), 1u);
    EXPECT_EQ(Piece("Strip")->Find<CanvasGroup>()->Alpha(), 0);
    Close();

    tap->Restore(DEFAULTS);
    // The failed load is tried again on this opening, which makes the second call. At 0.3 seconds
    // the strip is still fully transparent; the remaining 0.7 let it load before the popup closes.
    Open(0.3);
    EXPECT_EQ(tap->Calls(DEFAULTS).size(), 2u);
    EXPECT_EQ(Piece("Strip")->Find<CanvasGroup>()->Alpha(), 0);
    RunFor(0.7);
    Close();
    Open();
    // The count stays at 2 on the third opening because the second load succeeded, and its
    // pictures are kept.
    EXPECT_EQ(tap->Calls(DEFAULTS).size(), 2u);
    EXPECT_EQ(Piece("Strip")->Find<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(DefaultItems().size(), 12u);
    EXPECT_FALSE(Piece("DefaultPicture")->IsActiveSelf());
}

TEST_F(ProfileEditTest, AReadyMadePictureIsChosenOnceAndNotAgainWhenItIsTheCurrentOne) {
    Open();
    // A profile without a picture has another one than any of these.
    Profile().Picture.reset();
    const auto items = DefaultItems();
    // Holding the reply back for a second keeps the first choice under way while another item is
    // tapped.
    tap->Delay(CHOOSE, 1);
    hand.Tap(items[2]->Self());
    RunFrames(5);
    EXPECT_TRUE(items[2]->Self()->FindDeep("Spinner")->IsActive());
    EXPECT_FALSE(items[2]->Self()->Find<ButtonUI>()->IsInteractable());
    hand.Tap(items[4]->Self());
    RunFor(2);
    // One choice appears as two calls here; the other tests that count after a Delay also find one
    // more than was asked for. What shows that the tap on items[4] had no effect is the Uuid sent
    // last, which belongs to items[2].
    ASSERT_EQ(tap->Calls(CHOOSE).size(), 2u);
    EXPECT_EQ(Sent<ChooseDefaultProfilePictureDto>(CHOOSE).back().Uuid, items[2]->GetProfilePictureDefaultDto()->Uuid);
    EXPECT_FALSE(items[2]->Self()->FindDeep("Spinner")->IsActive());
    ASSERT_TRUE(Profile().Picture);
    EXPECT_EQ(Profile().Picture->ImageUrl, items[2]->GetProfilePictureDefaultDto()->ImageUrl);

    // This picture is now the current one, so tapping it adds no call and the count stays at 2.
    hand.Tap(items[2]->Self());
    RunFor(1);
    EXPECT_EQ(tap->Calls(CHOOSE).size(), 2u);
}

TEST_F(ProfileEditTest, AReadyMadePictureNewerThanItsCachedFileIsFetchedAgain) {
    Open();
    const Ref<ProfilePictureDefaultItemUI> item = DefaultItems().at(0);
    // A copy of the item's record, so that its update time can be moved around the moment the file
    // was cached.
    ProfilePictureDefaultGameDto record = item->GetProfilePictureDefaultDto().value();
    ASSERT_TRUE(ImageCache::IsCached(record.ImageUrl));
    const DateTime cachedAt = ImageCache::CreationTime(record.ImageUrl).value();

    // An update a day before the file was cached leaves the file alone, while one 10 seconds after
    // it makes Initialize drop the file at once and fetch it again within the next second.
    record.ImageUpdatedAt = cachedAt.AddDays(-1);
    item->Initialize(record);
    EXPECT_TRUE(ImageCache::IsCached(record.ImageUrl));

    record.ImageUpdatedAt = cachedAt.AddSeconds(10);
    item->Initialize(record);
    EXPECT_FALSE(ImageCache::IsCached(record.ImageUrl));
    RunFor(1);
    EXPECT_TRUE(ImageCache::IsCached(record.ImageUrl));
    const Ref<Image> picture = item->Self()->FindDeep("Picture")->Find<Image>();
    EXPECT_TRUE(picture->IsRunning());
    EXPECT_EQ(picture->GetColor(), Color::White());
}

// The name

TEST_F(ProfileEditTest, OpeningFillsTheStoredNameAndSendsNothing) {
    Open();
    EXPECT_EQ(NameField()->Text(), "Alex");
    // Three seconds outlast the wait before a save, so a field filled by the popup itself is shown
    // not to count as typing.
    RunFor(3);
    EXPECT_THAT(Sent<UpdateGameMenuProfileDto>(PROFILE), IsEmpty());
}

// Each keystroke starts the wait again. After "ina" and one second comes "!"; nothing has been
// sent 1.2 seconds later, although "ina" is by then 2.2 seconds old, and the one request goes out
// within the next 0.6. The wait is therefore more than 1.2 and at most 1.8 seconds.
TEST_F(ProfileEditTest, TheNameIsSavedOnceAfterTheLastKeystroke) {
    Open();
    hand.Tap(NameField()->Self());
    hand.Type("ina");
    RunFor(1);
    hand.Type("!");
    RunFor(1.2);
    EXPECT_THAT(Sent<UpdateGameMenuProfileDto>(PROFILE), IsEmpty());
    RunFor(0.6);
    const auto updates = Sent<UpdateGameMenuProfileDto>(PROFILE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].PlayerName, "Alexina!");
    // A name change leaves the language out of the request.
    EXPECT_EQ(updates[0].OriginLanguageShortName, std::nullopt);
    RunFor(1);
    EXPECT_EQ(Profile().Name, "Alexina!");
    EXPECT_TRUE(Sees("Alexina!"));
}

TEST_F(ProfileEditTest, AnEmptyNameIsNotSentAndSpacesAreSentAsTyped) {
    Open();
    NameField()->SetText("");
    RunFor(2);
    EXPECT_THAT(Sent<UpdateGameMenuProfileDto>(PROFILE), IsEmpty());
    // The stored name is "Alex", so the surrounding spaces alone count as a change, and they are
    // not trimmed.
    NameField()->SetText("  Alex  ");
    RunFor(2);
    ASSERT_EQ(Sent<UpdateGameMenuProfileDto>(PROFILE).size(), 1u);
    EXPECT_EQ(Sent<UpdateGameMenuProfileDto>(PROFILE)[0].PlayerName, "  Alex  ");
}

TEST_F(ProfileEditTest, ReopeningOrAProfileWithinTheWaitKeepsTheTypedName) {
    Open();
    NameField()->SetText("Sam");
    // Closing and reopening take 0.6 seconds together, less than the wait, so "Sam" is still
    // unsaved when the reload brings a profile with the old name. Neither may refill the field, or
    // the typed name would be lost.
    Close(0.3);
    Open(0.3);
    EXPECT_EQ(NameField()->Text(), "Sam");
    Await(Home().ReloadCityHomeOverviewData());
    EXPECT_EQ(NameField()->Text(), "Sam");
    RunFor(2);
    const auto updates = Sent<UpdateGameMenuProfileDto>(PROFILE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].PlayerName, "Sam");
    EXPECT_EQ(Profile().Name, "Sam");
}

TEST_F(ProfileEditTest, AProfileThatArrivesWhileTheLearnerTypesLeavesTheField) {
    Open();
    hand.Tap(NameField()->Self());
    hand.Type("x");
    RunFor(2);
    // The two seconds before let the "x" be saved, so just the "y" is pending. The profile handed
    // over next does not have it, and filling the field from that profile would delete it under
    // the learner's hands.
    hand.Type("y");
    Game().ProfileManager->SetProfile(Profile());
    EXPECT_EQ(NameField()->Text(), "Alexxy");
}

TEST_F(ProfileEditTest, ClosingStillSavesButAGoneSectionSendsNothing) {
    Open();
    NameField()->SetText("Robin");
    Close();
    RunFor(2);
    EXPECT_EQ(Sent<UpdateGameMenuProfileDto>(PROFILE).size(), 1u);

    NameField()->SetText("Kim");
    // Unlike closing, destroying the object within the wait ends the pending save, so the count
    // stays at the one request for "Robin".
    The<ProfileUpdateUI>().Self()->Destroy();
    RunFor(3);
    EXPECT_EQ(Sent<UpdateGameMenuProfileDto>(PROFILE).size(), 1u);
}

TEST_F(ProfileEditTest, ANameNotYetSavedIsKeptOnTheDeviceAndSentAtTheNextStart) {
    PreferencesManager& preferences = *Game().PreferencesManager;
    Open();
    NameField()->SetText("Robin");
    // Half a second is well within the wait, so the name is put on the device before any request
    // is made. It is removed again once the save has succeeded.
    RunFor(0.5);
    EXPECT_EQ(preferences.GetUnsentPlayerName(), "Robin") << "before the wait for more keystrokes is over";
    RunFor(2);
    EXPECT_EQ(preferences.GetUnsentPlayerName(), std::nullopt) << "a saved name is forgotten";

    NameField()->SetText("Kim");
    The<ProfileUpdateUI>().Self()->Destroy();
    RunFor(3);
    EXPECT_EQ(Sent<UpdateGameMenuProfileDto>(PROFILE).size(), 1u);
    // Stands in for the next start. "Kim" was kept when the section went away before its save; it
    // now goes out as the second request and is then forgotten.
    UnsentTexts::SendKept();
    RunFor(1);
    const auto updates = Sent<UpdateGameMenuProfileDto>(PROFILE);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].PlayerName, "Kim");
    EXPECT_EQ(preferences.GetUnsentPlayerName(), std::nullopt);
}

TEST_F(ProfileEditTest, AFailedSaveKeepsTheTypedName) {
    Open();
    Refuse(PROFILE, 400, "BROKEN");
    NameField()->SetText("Noor");
    RunFor(3);
    EXPECT_THAT(shownErrors, ElementsAre(HasSubstr("Error while updating your profile.")));
    EXPECT_EQ(NameField()->Text(), "Noor");
    // The profile changes only with a successful save, so after a refusal the field and the
    // profile differ, and the learner can go on from the typed text.
    EXPECT_EQ(Profile().Name, "Alex");
    EXPECT_FALSE(Piece("Saving")->IsActive());
}

TEST_F(ProfileEditTest, ReopeningWhileTheNameIsBeingSavedShowsNoSpinner) {
    Open();
    tap->Delay(PROFILE, 1);
    NameField()->SetText("Ines");
    // The save begins more than 1.2 seconds after the text is set and its reply is held back for
    // another second. The reopened popup is checked at 1.7 + 0.2 + 0.1 = 2.0 seconds, when the
    // request is still under way. Reopening hides the spinner but does not stop the save.
    RunFor(1.7);
    EXPECT_TRUE(Piece("Saving")->IsActive());
    Close(0.2);
    Open(0.1);
    EXPECT_FALSE(Piece("Saving")->IsActive());
    RunFor(3);
    EXPECT_EQ(Profile().Name, "Ines");
}

TEST_F(ProfileEditTest, OpeningAnOpenPopupAgainDoesNothing) {
    Open();
    Open();
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Profile Update Opened"), 1);
}

// The interests

TEST_F(ProfileEditTest, TheSummaryIsSortedByNameOrAskedFor) {
    Open();
    EXPECT_EQ(Summary(), "Food, Music, Travel");
    Profile().SelectedInterests = {};
    Game().ProfileManager->SetProfile(Profile());
    EXPECT_EQ(Summary(), "Tell us what you like to talk about");
    Profile().SelectedInterests = {"technology", "art", "knitting"};
    Game().ProfileManager->SetProfile(Profile());
    // Keys are turned into display names before sorting: "technology" reads "Tech", and a key
    // without a name, "knitting", is shown as it is. Sorting ignores case; otherwise "knitting"
    // would come after "Tech".
    EXPECT_EQ(Summary(), "Art, knitting, Tech");

    ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage("ar")));
    Game().ProfileManager->SetProfile(Profile());
    // The separator follows the interface language, so Arabic joins the names with its own comma.
    EXPECT_THAT(Summary(), AllOf(HasSubstr("، "), Not(HasSubstr(","))));
}

TEST_F(ProfileEditTest, TheInterestsLoadEachTimeBehindTheSpinnerForAWhile) {
    Open();
    OpenInterests(0.3);
    EXPECT_EQ(tap->Calls(INTERESTS).size(), 1u);
    EXPECT_TRUE(The<ProfileInterestsUpdateUI>().Self()->FindDeep("Body")->Find<LoadingContentUI>()->IsLoading());
    RunFor(0.3);
    EXPECT_FALSE(The<ProfileInterestsUpdateUI>().Self()->FindDeep("Body")->Find<LoadingContentUI>()->IsLoading());
    const auto buttons = InterestButtons();
    ASSERT_EQ(buttons.size(), 12u);
    EXPECT_EQ(buttons[0]->GetInterest().interestKey, "travel");
    EXPECT_EQ(std::ranges::count_if(buttons, &SelectableButtonUI::IsSelected), 3);
    // The outline is counted apart from the selected state, so a button that is selected but not
    // drawn so would be noticed.
    const auto isOutlined = [](const Ref<InputInterestButtonUI>& button) {
        return button->Self()->FindDeep("Outline")->Find<Image>()->IsRunning();
    };
    EXPECT_EQ(std::ranges::count_if(buttons, isOutlined), 3);
    EXPECT_FALSE(CanSave());

    hand.Tap("InterestsPopup/Close");
    RunFor(0.5);
    OpenInterests();
    EXPECT_EQ(tap->Calls(INTERESTS).size(), 2u);
    // The second opening loads again, and 12 instead of 24 buttons show that the old ones were
    // replaced.
    EXPECT_EQ(InterestButtons().size(), 12u);
}

TEST_F(ProfileEditTest, OnlyAChangedSelectionCanBeSaved) {
    using Keys = std::vector<std::string>;
    // The first list is the current selection, the second the saved one. An empty selection never
    // counts as a change, order does not matter, and two lists of equal length still differ if
    // their keys do.
    EXPECT_FALSE(ProfileInterestsUpdateUI::HasChanges(Keys{}, Keys{"food"}));
    EXPECT_FALSE(ProfileInterestsUpdateUI::HasChanges(Keys{"music", "food"}, Keys{"food", "music"}));
    EXPECT_TRUE(ProfileInterestsUpdateUI::HasChanges(Keys{"food"}, Keys{"food", "music"}));
    EXPECT_TRUE(ProfileInterestsUpdateUI::HasChanges(Keys{"food", "art"}, Keys{"food", "music"}));

    Open();
    OpenInterests();
    TapInterest("Books");
    EXPECT_TRUE(CanSave());
    TapInterest("Books");
    EXPECT_FALSE(CanSave());
    // Deselects all three interests that were chosen at the start. This differs from the saved
    // selection, yet nothing can be saved, and tapping the disabled button sends nothing.
    for (const char* name : {"Travel", "Food", "Music"}) TapInterest(name);
    EXPECT_FALSE(CanSave());
    hand.Tap("InterestsPopup/Save");
    RunFor(1);
    EXPECT_THAT(tap->Calls(SET_INTERESTS), IsEmpty());
}

TEST_F(ProfileEditTest, ASavedSelectionShowsAtOnceInTheOrderOfSelection) {
    Open();
    OpenInterests();
    TapInterest("Food");
    TapInterest("Sports");
    TapInterest("Art");
    tap->Delay(SET_INTERESTS, 1);
    hand.Tap("InterestsPopup/Save");
    RunFrames(3);
    // Starts from travel, food and music: Food is taken out, then sports and art are added at the
    // end. Three frames are far less than the delayed reply needs, so the profile and the summary
    // change before the server answers. The summary sorts by name, while the stored list keeps the
    // order of selection.
    EXPECT_EQ(Profile().SelectedInterests, (std::vector<std::string>{"travel", "music", "sports", "art"}));
    EXPECT_EQ(Summary(), "Art, Music, Sports, Travel");
    RunFor(2);
    const auto sent = Sent<SetProfileInterestsDto>(SET_INTERESTS);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back().InterestKeys, (std::vector<std::string>{"travel", "music", "sports", "art"}));
    EXPECT_FALSE(ScreenTarget("InterestsPopup/Save").IsVisible());
}

TEST_F(ProfileEditTest, AnUnknownSavedKeyIsNotListedAndSavingDropsIt) {
    using Interests = GetProfileInterestsResponseDto;
    EditReply<Interests>(INTERESTS, [](Interests& reply) { reply.selectedInterestKeys.push_back("knitting"); });
    Open();
    OpenInterests();
    EXPECT_EQ(InterestButtons().size(), 12u);
    // Nothing has been tapped: the three listed interests already differ from the four saved keys,
    // so the selection counts as changed.
    EXPECT_TRUE(CanSave());
    hand.Tap("InterestsPopup/Save");
    RunFor(1);
    EXPECT_EQ(Sent<SetProfileInterestsDto>(SET_INTERESTS).at(0).InterestKeys,
              (std::vector<std::string>{"travel", "food", "music"}));
}

TEST_F(ProfileEditTest, OnlyTheLatestOpeningBuildsTheList) {
    Open();
    // The first opening's reply comes 1 s late, once the second opening has built its list and the learner has chosen.
    tap->Delay(INTERESTS, 1);
    OpenInterests(0.2);
    hand.Tap("InterestsPopup/Close");
    RunFor(0.1);
    OpenInterests(0.5);
    TapInterest("Books");
    RunFor(2);
    EXPECT_EQ(tap->Calls(INTERESTS).size(), 3u);
    EXPECT_EQ(InterestButtons().size(), 12u);
    // Three interests come from the server and Books from the learner. Had the late reply built
    // the list again, Books would no longer be selected, or the buttons would be there twice.
    EXPECT_EQ(std::ranges::count_if(InterestButtons(), &SelectableButtonUI::IsSelected), 4);
    EXPECT_TRUE(CanSave());
}

TEST_F(ProfileEditTest, AFailedLoadClosesTheInterests) {
    Open();
    Refuse(INTERESTS);
    OpenInterests();
    EXPECT_THAT(shownErrors, ElementsAre(HasSubstr("Error while loading interests.")));
    EXPECT_FALSE(ScreenTarget("InterestsPopup/Save").IsVisible());
}

}  // namespace
}  // namespace Velquor
