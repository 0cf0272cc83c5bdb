#pragma once

// The picture section of the profile update popup: the learner's picture, an upload from the photo picker, and a strip
// of ready-made pictures. After a change the city home's overview is loaded again, which sets the fresh profile.

#include <filesystem>

#include "engine/Engine.h"
#include "platform/PhotoPicker.h"
#include "records/profile/Pictures.h"
#include "records/profile/Profile.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class PlayerProfileImage;
class ProfilePictureDefaultItemUI;
class ScrollView;

class ProfileUpdatePictureUI : public Component {
public:
    /// Once the fresh profile is in place.
    static inline Event<> OnProfilePictureUpdated;

    /// Each time the popup shows. The ready-made pictures load once, unless that fails.
    void OnShow();

    /// The upload's content type: the picker's MIME type, else one named after the file's extension, else the
    /// generic one.
    static std::string ContentTypeOf(const std::filesystem::path& file, const PhotoProperties& properties);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleProfileLoaded(const std::optional<ProfileInfoDto>& profile);
    Task<> ShowGallery();
    Task<PhotoPermission> HandleRuntimePermissions();
    Task<> HandleImageSelected(std::filesystem::path path);
    Task<> UploadPicture(std::filesystem::path path);
    void SetIsUpdatingPicture(bool isUpdating);
    Task<> LoadDefaultPictures(float delay);
    void InitDefaultPicturesList(const std::vector<ProfilePictureDefaultGameDto>& defaultPictures);
    Task<> HandleDefaultPictureItemClicked(ProfilePictureDefaultGameDto chosenPicture);
    Task<> HandleProfilePictureUpdated();

    Ref<PlayerProfileImage> profileImage;
    Ref<ButtonUI> uploadButton;
    Ref<Object> uploadButtonIcon;
    Ref<Object> uploadButtonSpinner;
    Ref<ProfilePictureDefaultItemUI> defaultPictureTemplate;
    Ref<Object> defaultPictureContainer;
    Ref<CanvasGroup> defaultPicturesAlphaGroup;
    Ref<ScrollView> defaultPictureScrollRect;
    Ref<Object> defaultPictureScrollContent;

    bool _isUpdatingPicture = false;
    bool _loadedDefaultPictures = false;
    std::string _isChoosingDefaultPictureUuid;
    std::vector<Ref<ProfilePictureDefaultItemUI>> _defaultPictureItems;
};

}  // namespace Velquor
