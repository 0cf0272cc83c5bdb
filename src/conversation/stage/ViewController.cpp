/*
 * Registers the views below it on creation, which also deactivates them, and searches that list by
 * type or key.
 */
#include "conversation/stage/ViewController.h"

namespace Velquor {

VQ_REGISTER(ViewController);

void ViewController::Describe(Fields& fields) {
    VQ_FIELDS(fields, viewPreferenceSetting);
}

void ViewController::Created() {
    for (const Ref<View>& view : FindAllInChildren<View>()) Register(view);
}

std::vector<Ref<View>> ViewController::GetViewsByType(View::ViewType type) const {
    return Where([&](const View& view) { return view.Type == type; });
}

Ref<View> ViewController::GetView(std::string_view key) const {
    // If a key occurs twice, the view registered first wins.
    return FirstOf(Where([&](const View& view) { return view.Key == key; }));
}

}  // namespace Velquor
