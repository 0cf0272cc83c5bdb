#include "ui/bookmarks/suggestions/BookmarkSuggestionsUI.h"

namespace Velquor {

VQ_REGISTER(BookmarkSuggestionsUI);

}  // namespace Velquor
