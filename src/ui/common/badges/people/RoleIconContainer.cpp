/*
 * Looks up a role's icon by exact key; an unlisted key gets the fallback icon.
 */
#include "ui/common/badges/people/RoleIconContainer.h"

namespace Velquor {

VQ_REGISTER(RoleIconContainer);

Sprite RoleIconContainer::GetIconForKey(std::string_view key) const {
    const auto found = std::ranges::find(icons, key, &RoleIcon::key);
    return found == icons.end() ? fallbackIcon : found->sprite;
}

}  // namespace Velquor
