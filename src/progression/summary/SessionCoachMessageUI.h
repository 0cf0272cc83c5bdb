#pragma once

#include "progression/summary/SummaryBlockUI.h"

namespace Velquor {

class LoadingContentUI;
class TextField;

/// The coach's words on the session. They are fetched when the results arrive, long before the panel appears.
class SessionCoachMessageUI : public SummaryBlockUI {
public:
    void AnimateIn() { FadeIn(); }
    /// After a failure the panel goes on loading.
    Task<> LoadCoachMessage(std::string sessionUuid);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<LoadingContentUI> loadingContentUI;
    Ref<TextField> messageText;
};

}  // namespace Velquor
