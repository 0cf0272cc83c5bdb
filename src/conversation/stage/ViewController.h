#pragma once

#include "conversation/stage/StageRegistry.h"
#include "conversation/stage/View.h"

namespace Velquor {

/// Finds the views of its scene. A search without a match gives none.
class ViewController : public StageRegistry<View> {
public:
    VQ_MEMBER_ENUM(ViewPreference, FurthestAway, Closest, Middle, Random);

    /// Which of the views that show all characters are preferred.
    ViewPreference viewPreferenceSetting = ViewPreference::FurthestAway;

    Ref<View> GetRandomView(View::ViewType type) const { return AnyOf(GetViewsByType(type)); }
    std::vector<Ref<View>> GetViewsByType(View::ViewType type) const;
    Ref<View> GetView(std::string_view key) const;

private:
    void Describe(Fields& fields) override;
    void Created() override;
};

}  // namespace Velquor
