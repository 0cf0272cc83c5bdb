#include "ui/bookmarks/BookmarksTotalCountUI.h"

namespace Velquor {

VQ_REGISTER(BookmarksTotalCountUI);

}  // namespace Velquor
