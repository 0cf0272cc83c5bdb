#pragma once

#include "engine/Engine.h"
#include "records/profile/Pictures.h"
#include "ui/common/images/ProfileImage.h"

namespace Velquor {

class Graphic;
class Texture;

/// A character's portrait on the character's colour, or only its silhouette while the character is a stranger.
class CharacterProfileImage : public ProfileImage {
public:
    CharacterProfileImage() : ProfileImage("CharacterProfileImage") {}

    void Initialize(const std::optional<CharacterProfilePictureDto>& characterProfilePictureDto, bool isStranger);
    /// Centres the question mark on the figure.
    Task<> AdjustQuestionMarkPosition(std::shared_ptr<Texture> silhouetteTexture);

    /// Forgets the silhouettes made so far. Those on display stay.
    static void ClearCache();

private:
    void Describe(Fields& fields) override;

    void LoadImageAndCreateStrangerPreview(const CharacterProfilePictureDto& dto);
    Task<> ShowStrangerPreview(CharacterProfilePictureDto dto);
    void SetPreview(std::shared_ptr<Texture> preview);

    Ref<Object> profileImageStrangerPicture;
    Ref<Image> profileImageProcessedStranger;
    Ref<Graphic> profileImageSiluhetteIcon;
    Ref<Object> profileImageStrangerQuestionIcon;
    Ref<Object> profileImageProcessedStrangerTransform;

    std::shared_ptr<Texture> _preview;
};

}  // namespace Velquor
