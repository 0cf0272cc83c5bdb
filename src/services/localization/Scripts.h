#pragma once

#include "engine/core/Enum.h"

namespace Velquor {

/// Writing systems.
VQ_ENUM(ScriptType, Latin, Arabic, Chinese, Cyrillic, Devanagari, Greek, Hebrew, Japanese, Korean, Thai, Vietnamese);
VQ_ENUM(ScriptDirection, LeftToRight, RightToLeft);

namespace Localizor {

/// Which language a text is in: the interface's, the one being learned, or one that comes with the text.
VQ_ENUM(TextType, Origin, Target, Custom);

}  // namespace Localizor
}  // namespace Velquor
