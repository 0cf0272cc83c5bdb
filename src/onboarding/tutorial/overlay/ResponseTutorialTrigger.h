#pragma once

#include "onboarding/tutorial/overlay/BaseTutorialTrigger.h"

namespace Velquor {

class ResponseUI;

/// Asks for a tutorial every time that the character's reply appears, which is why no screen carries one.
class ResponseTutorialTrigger : public BaseTutorialTrigger {
public:
    std::string GetTutorialKey() const override { return tutorialKey; }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ResponseUI> responseUI;
    std::string tutorialKey = "response";
    float delay = 0.5f;
};

}  // namespace Velquor
