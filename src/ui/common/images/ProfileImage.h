#pragma once

#include "engine/Engine.h"
#include "engine/core/DateTime.h"

namespace Velquor {

class CanvasGroup;
class Image;

/// What the portraits of characters and players share: a download, and the pictures for a failure and for no record.
///
/// Filling it again takes the previous picture away at once and drops whatever was still on its way.
class ProfileImage : public Component {
public:
    /// For recycled cells: the first lets go of the picture, and the second loads it again if that has happened.
    void RemoveCurrentImageFromMemory();
    void RefreshImage();

protected:
    explicit ProfileImage(const char* logName) : _logName(logName) {}

    void Describe(Fields& fields) override;

    void Clear();
    void ShowPicture(const std::string& url, DateTime updatedAt);
    void ShowMissingPicture();
    void ClearCachedImageIfTooOld(const std::string& url, DateTime updatedAt) const;
    /// Lives until the portrait is cleared, so that callbacks and flows can end with their filling.
    Lifetime& Filling() const { return *_filling; }

    Ref<Image> profileImage;
    Ref<Image> profileImageBackground;

private:
    void Load();

    Ref<Object> profileImageErrorPicture;
    Ref<CanvasGroup> profileImageErrorPictureAlphaGroup;
    Ref<Object> profileImageMissingPicture;

    const char* _logName;
    std::unique_ptr<Lifetime> _filling = std::make_unique<Lifetime>();
    std::string _url;
    bool _isReleased = false;
};

}  // namespace Velquor
