/*
 * Lets the learner change the profile picture, either by uploading one from the device or by
 * choosing from a strip of ready-made ones. An upload passes through the permission check, the
 * picker, a file read on a worker and the request. A choice from the strip sends only the
 * picture's id. Both paths end in the same step, which reloads the city home data and then raises
 * the update event. Much of this is coroutines that may outlast the component, so their cleanup
 * checks a Ref before touching it.
 */
#include "profile/edit/ProfileUpdatePictureUI.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/ProfileManager.h"
#include "backend/NetworkManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/core/Files.h"
#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "platform/ErrorReporting.h"
#include "profile/edit/ProfilePictureDefaultItemUI.h"
#include "services/localization/Localizor.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/PlayerProfileImage.h"

namespace Velquor {
namespace {

namespace fs = std::filesystem;

constexpr float SHOW_LOAD_DELAY_SECONDS = 0.5f;
constexpr float STRIP_FADE_SECONDS = 0.2f;
constexpr float SETTINGS_PAGE_DELAY_SECONDS = 2;
constexpr const char* PERMISSIONS = "Permissions";
constexpr const char* GENERIC_CONTENT_TYPE = "application/octet-stream";
/// The gallery shows pictures of any kind; the backend says which it takes.
constexpr const char* GALLERY_FILTER = "image/*";

}  // namespace

VQ_REGISTER(ProfileUpdatePictureUI);

void ProfileUpdatePictureUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, profileImage, uploadButton, uploadButtonIcon, uploadButtonSpinner, defaultPictureTemplate,
                defaultPictureContainer, defaultPicturesAlphaGroup, defaultPictureScrollRect,
                defaultPictureScrollContent);
    fields.SetMissingText("ProfileUpdatePictureUI is missing required components");
}

void ProfileUpdatePictureUI::Created() {
    Listen(uploadButton->OnButtonClicked, &ProfileUpdatePictureUI::ShowGallery);
    Listen(ProfileManager::OnProfileLoaded, &ProfileUpdatePictureUI::HandleProfileLoaded);
    uploadButtonIcon->SetActive(true);
    uploadButtonSpinner->SetActive(false);
    defaultPictureScrollRect->SetEnabled(false);
    defaultPictureScrollContent->SetAnchoredX(0);
}

void ProfileUpdatePictureUI::OnShow() {
    if (!_loadedDefaultPictures) LoadDefaultPictures(SHOW_LOAD_DELAY_SECONDS);
}

void ProfileUpdatePictureUI::HandleProfileLoaded(const std::optional<ProfileInfoDto>& profile) {
    profileImage->Initialize(profile ? profile->Picture : std::nullopt);
}

// If the picker returns nothing, an empty path is passed on, and HandleImageSelected ignores it.
Task<> ProfileUpdatePictureUI::ShowGallery() {
    if (PhotoPicker::IsBusy()) co_return;
    if (co_await HandleRuntimePermissions() != PhotoPermission::Granted) co_return;
    const std::optional<fs::path> picked = co_await PhotoPicker::PickImage("", GALLERY_FILTER);
    Log::Info("ProfileUpdatePictureUI: Picked image: {}", picked ? picked->string() : "");
    HandleImageSelected(picked.value_or(fs::path()));
}

// Only a permission that may still be asked for leads to a request. A denied one shows an error,
// waits 2 s so that it can be read, and opens the app's settings. The result is still Denied, so
// the learner has to click upload again after granting access there.
Task<PhotoPermission> ProfileUpdatePictureUI::HandleRuntimePermissions() {
    switch (PhotoPicker::CheckPermission()) {
        case PhotoPermission::Granted: co_return PhotoPermission::Granted;
        case PhotoPermission::ShouldAsk:
            ErrorReporting::AddBreadcrumb("ProfileUpdatePictureUI: Requesting permission to access photos",
                                          PERMISSIONS);
            co_return co_await PhotoPicker::RequestPermission();
        case PhotoPermission::Denied: break;
    }
    ErrorReporting::AddBreadcrumb("ProfileUpdatePictureUI: Permission denied to access photos", PERMISSIONS);
    GameManager::Instance->ErrorManager->ThrowNewError({}, "You need to grant permission to access photos.");
    co_await Seconds(SETTINGS_PAGE_DELAY_SECONDS);
    Device::OpenAppSettings();
    co_return PhotoPermission::Denied;
}

// Without a MIME type, photo.png has the extension .png and gives image/png. Both photo, with no
// extension, and photo., whose extension is a lone dot, fail the size test and give the generic
// type.
std::string ProfileUpdatePictureUI::ContentTypeOf(const fs::path& file, const PhotoProperties& properties) {
    if (!properties.mimeType.empty()) return properties.mimeType;
    const std::string extension = file.extension().string();
    return extension.size() > 1 ? "image/" + extension.substr(1) : GENERIC_CONTENT_TYPE;
}

Task<> ProfileUpdatePictureUI::HandleImageSelected(fs::path path) {
    if (path.empty()) co_return;
    SetIsUpdatingPicture(true);
    // The guard runs on every way out, including an exception, so the upload button gets its icon
    // back. The Ref is checked because the component may be destroyed while the upload is under
    // way.
    const ScopeGuard restore([self = Ref(this)] {
        if (self) self->SetIsUpdatingPicture(false);
    });
    try {
        // Awaited inside the try so that an exception, such as the one for an unreadable file,
        // ends here in the log.
        co_await UploadPicture(path);
    } catch (const std::exception& error) {
        Log::Error("ProfileUpdatePictureUI: Error uploading profile picture: {}", error.what());
    }
}

Task<> ProfileUpdatePictureUI::UploadPicture(fs::path path) {
    const PhotoProperties properties = co_await PhotoPicker::ReadProperties(path);
    Log::Info("ProfileUpdatePictureUI: Image properties: {}", properties.ToString());
    // The read runs on a worker so that a large photo does not block the interface. The lambda
    // copies the path and so does not depend on this frame.
    const std::optional<std::string> bytes = co_await RunOnWorker([path] { return Files::Read(path); });
    if (!bytes) throw std::runtime_error("Cannot read " + path.string());

    // The file name reaches a header of the form, whose encoder escapes quotes and line breaks.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    // The span only points into bytes, which stays valid during the request because it lives in
    // this coroutine's frame. Do not move it into a narrower scope.
    const auto response = co_await GameManager::Instance->NetworkManager
                              ->UploadProfilePicture({}, std::span(data, bytes->size()),
                                                     ContentTypeOf(path, properties), path.filename().string())
                              .Start();
    if (response.IsSuccess()) co_return co_await HandleProfilePictureUpdated();

    // Two error codes have a text of their own. Any other failure leaves the key empty, and this
    // method then shows no message.
    std::string key;
    if (response.HasErrorCode(ErrorDetailsDto::ERROR_FILE_TOO_LARGE)) {
        Log::Error("ProfileUpdatePictureUI: ERROR_FILE_TOO_LARGE");
        key = "updateProfile.profileImage.error.fileTooLarge";
    } else if (response.HasErrorCode(ErrorDetailsDto::ERROR_FILE_FORMAT_NOT_SUPPORTED)) {
        Log::Error("ProfileUpdatePictureUI: ERROR_FILE_FORMAT_NOT_SUPPORTED");
        key = "updateProfile.profileImage.error.formatNotSupported";
    }
    if (key.empty()) co_return;
    const std::string text = co_await Localizor::GetText("ProfileSettings", key);
    GameManager::Instance->ErrorManager->ThrowNewError({}, text);
}

void ProfileUpdatePictureUI::SetIsUpdatingPicture(bool isUpdating) {
    _isUpdatingPicture = isUpdating;
    uploadButtonIcon->SetActive(!isUpdating);
    uploadButtonSpinner->SetActive(isUpdating);
}

Task<> ProfileUpdatePictureUI::LoadDefaultPictures(float delay) {
    // Set before the request, so that showing the popup again during the load does not start a
    // second one. A failure clears it, and the next OnShow tries again.
    _loadedDefaultPictures = true;
    defaultPictureTemplate->Self()->SetActive(false);
    // The strip stays transparent until its items exist, then fades in over 0.2 s. After a failure
    // it remains transparent.
    defaultPicturesAlphaGroup->SetAlpha(0);

    const auto response =
        co_await WithMinimumDelay(GameManager::Instance->NetworkManager->GetDefaultProfilePictures({}).Start(), delay);
    if (response.HasError()) {
        _loadedDefaultPictures = false;
        co_return;
    }
    InitDefaultPicturesList(response.Body.DefaultProfilePictures);
    Animate(defaultPicturesAlphaGroup, Prop::Alpha, 1, STRIP_FADE_SECONDS);
}

void ProfileUpdatePictureUI::InitDefaultPicturesList(const std::vector<ProfilePictureDefaultGameDto>& defaultPictures) {
    const std::string& templateName = defaultPictureTemplate->Self()->Name();
    // The template may sit among the children and must survive, as every item is instantiated from
    // it. It is told apart by name: with a template called Item, the picture with id 42 becomes
    // Item-42 and is destroyed on the next fill.
    for (const Ref<Object>& child : defaultPictureContainer->Children()) {
        if (child->Name() != templateName) child->Destroy();
    }
    _defaultPictureItems.clear();

    for (const ProfilePictureDefaultGameDto& picture : defaultPictures) {
        const Ref<ProfilePictureDefaultItemUI> item = Instantiate(defaultPictureTemplate, defaultPictureContainer);
        item->Self()->SetName(templateName + "-" + picture.Uuid);
        item->Initialize(picture);
        _defaultPictureItems.push_back(item);
        Listen(item->OnItemClicked, &ProfileUpdatePictureUI::HandleDefaultPictureItemClicked);
        // The template was made inactive before loading, and the item is switched on only once it
        // is filled and listened to.
        item->Self()->SetActive(true);
    }
    defaultPictureScrollRect->SetEnabled(true);
    defaultPictureScrollContent->SetAnchoredX(0);
}

// Takes the record by value, since it is needed after the event that delivered it has returned.
Task<> ProfileUpdatePictureUI::HandleDefaultPictureItemClicked(ProfilePictureDefaultGameDto chosenPicture) {
    // A non-empty id means that a choice is still in progress. Clicks on other pictures are
    // ignored until the guard below clears it.
    if (!_isChoosingDefaultPictureUuid.empty()) co_return;
    // A profile without a picture has another picture than any of these.
    const auto& profile = GameManager::Instance->ProfileManager->Profile;
    if (profile && profile->Picture && profile->Picture->ImageUrl == chosenPicture.ImageUrl) co_return;

    _isChoosingDefaultPictureUuid = chosenPicture.Uuid;
    const auto item = std::ranges::find_if(_defaultPictureItems, [&](const Ref<ProfilePictureDefaultItemUI>& each) {
        const auto& record = each->GetProfilePictureDefaultDto();
        return record && record->Uuid == chosenPicture.Uuid;
    });
    // If no item matches, the Ref stays empty: no spinner is shown, but the choice is still sent.
    const Ref<ProfilePictureDefaultItemUI> chosenItem =
        item != _defaultPictureItems.end() ? *item : Ref<ProfilePictureDefaultItemUI>();
    if (chosenItem) chosenItem->SetIsUpdatingPicture(true);
    const ScopeGuard finish([self = Ref(this), chosenItem] {
        if (self) self->_isChoosingDefaultPictureUuid.clear();
        if (chosenItem) chosenItem->SetIsUpdatingPicture(false);
    });

    const auto response =
        co_await GameManager::Instance->NetworkManager->ChooseDefaultProfilePicture({chosenPicture.Uuid}).Start();
    if (response.IsSuccess()) co_await HandleProfilePictureUpdated();
}

// The reload is awaited before the event, so listeners do not run against the old profile. Callers
// await this method in turn, which keeps their spinners on until the reload is done. League data
// is only marked for refresh.
Task<> ProfileUpdatePictureUI::HandleProfilePictureUpdated() {
    CityHomeState& home = *GameManager::Instance->CityHomeState;
    co_await home.ReloadCityHomeOverviewData();
    home.RequireLeagueDataRefresh();
    OnProfilePictureUpdated.Raise();
}

}  // namespace Velquor
