#pragma once

#include "engine/Engine.h"
#include "records/profile/Pictures.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class Image;

/// One of the ready-made pictures in the strip of the picture editor. Its strip may fill it while it is inactive.
class ProfilePictureDefaultItemUI : public Component {
public:
    /// Not while the item has no record or is being chosen.
    Event<ProfilePictureDefaultGameDto> OnItemClicked;

    void Initialize(std::optional<ProfilePictureDefaultGameDto> profilePictureDefaultDto);
    /// The spinner shows and the button is off exactly while this is set.
    void SetIsUpdatingPicture(bool isUpdating);
    const std::optional<ProfilePictureDefaultGameDto>& GetProfilePictureDefaultDto() const {
        return _profilePictureDefaultDto;
    }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleButtonClicked();

    Ref<ButtonUI> button;
    Ref<Image> image;
    Ref<Object> profileImageErrorPicture;
    Ref<CanvasGroup> profileImageErrorPictureAlphaGroup;
    Ref<Object> loadingSpinner;

    std::optional<ProfilePictureDefaultGameDto> _profilePictureDefaultDto;
    bool _isUpdatingPicture = false;
    /// Lets a download that ends after a later `Initialize` do nothing.
    int _latestLoad = 0;
};

}  // namespace Velquor
