/*
 * Searches the flag list in order; the first exact match wins, and no match gives an empty sprite.
 */
#include "ui/common/badges/people/LanguageFlagsContainer.h"

namespace Velquor {

VQ_REGISTER(LanguageFlagsContainer);

Sprite LanguageFlagsContainer::GetFlagForShortName(std::string_view shortName) const {
    const auto found = std::ranges::find(flags, shortName, &LanguageFlag::shortName);
    return found == flags.end() ? Sprite() : found->spriteFlag;
}

}  // namespace Velquor
