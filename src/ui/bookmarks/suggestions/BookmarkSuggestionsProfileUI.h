#pragma once

#include "engine/Engine.h"

namespace Velquor {

class BookmarkSuggestionsUI;

/// Starts the suggestions of the profile tab whenever the profile's data arrive, until a draw has succeeded.
class BookmarkSuggestionsProfileUI : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void OnLoadProfileDataComplete();

    Ref<BookmarkSuggestionsUI> bookmarkSuggestionsUI;
};

}  // namespace Velquor
