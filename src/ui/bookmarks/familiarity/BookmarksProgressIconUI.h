#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Icon;
class Image;
class TextField;

/// A tier's icon and its number of bookmarks, below the tier bar.
class BookmarksProgressIconUI : public Component {
public:
    void Initialize(const std::string& icon, Color backgroundColor, int count);

private:
    void Describe(Fields& fields) override;

    Ref<Image> backgroundImage;
    Ref<Icon> iconImage;
    Ref<TextField> countText;
};

}  // namespace Velquor
