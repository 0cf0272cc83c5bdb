#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// One step of an overlay tutorial.
class TutorialOverlayData : public DataAsset {
public:
    std::string tutorialKey;
    /// The `UIElementIdentifier` to point at.
    std::string targetUIElementId;
    /// In the table "Tutorial".
    std::string messageLocalizationKey;

private:
    void Describe(Fields& fields) override {
        VQ_FIELDS(fields, tutorialKey, targetUIElementId, messageLocalizationKey);
    }
};

}  // namespace Velquor
