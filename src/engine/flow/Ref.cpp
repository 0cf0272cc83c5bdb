/*
 * Reports the use of an empty `Ref` by throwing.
 */
#include "engine/flow/Ref.h"

#include "engine/core/TypeName.h"

namespace Velquor {

void ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = TypeNameOf(pointerType);
    // Drops the pointer's star: "Panel*" becomes "Panel".
    name.pop_back();
    throw EmptyReference("An empty reference to " + name + " was used");
}

}  // namespace Velquor
