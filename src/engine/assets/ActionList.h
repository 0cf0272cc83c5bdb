#pragma once

#include "engine/assets/Fields.h"

namespace Velquor {

/// Calls that a scene or template wires to one of a component's occasions:
///
///   <onTrigger>
///     <Call target="#Sign" action="SetActive" value="false"/>
///     <Call target="#Panel" action="FadeUI.AnimateIn"/>       answered by `Component::RunAction`
///   </onTrigger>
struct ActionList {
    struct Call {
        Ref<Object> target;
        std::string action;
        std::string value;

        void Describe(Fields& fields);
    };

    std::vector<Call> calls;

    /// Calls whose target is gone are skipped.
    void Invoke() const;
    void Describe(Fields& fields);
};

void ReadField(ActionList& list, const FieldSource& source);

}  // namespace Velquor
