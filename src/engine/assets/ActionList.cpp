/*
 * Runs the calls a list holds, in order: each either switches its target object on or off, or goes
 * to a component of that object. A call that nothing answers is logged, and the rest still run.
 */
#include "engine/assets/ActionList.h"

namespace Velquor {
namespace {

bool Run(const ActionList::Call& call) {
    if (call.action == "SetActive") {
        call.target->SetActive(call.value != "false");
        return true;
    }
    const size_t dot = call.action.find('.');
    if (dot == std::string::npos) return false;
    const std::string action = call.action.substr(dot + 1);
    for (const Ref<Component>& component : call.target->FindAll<Component>()) {
        // "FadeUI.AnimateIn" splits at the first dot into type FadeUI and action AnimateIn. The
        // first component of that type decides the result, and later ones are not asked.
        if (component->TypeName() != call.action.substr(0, dot)) continue;
        if (action != "SetEnabled") return component->RunAction(action, call.value);
        component->SetEnabled(call.value != "false");
        return true;
    }
    return false;
}

}  // namespace

void ActionList::Call::Describe(Fields& fields) {
    VQ_FIELDS(fields, target, action, value);
}

void ActionList::Invoke() const {
    for (const Call& call : calls) {
        if (call.target && !Run(call)) Log::Error("{} has no action \"{}\"", call.target->Path(), call.action);
    }
}

void ActionList::Describe(Fields& fields) {
    VQ_FIELDS(fields, calls);
}

void ReadField(ActionList& list, const FieldSource& source) {
    ReadField(list.calls, source);
}

}  // namespace Velquor
