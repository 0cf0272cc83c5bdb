#pragma once

#include "ui/conversation/buttons/HudButton.h"

namespace Velquor {

/// Asks for the transcript, which listens by itself.
class ShowTranscriptButtonUI : public HudButton {
public:
    /// With the session's uuid.
    static inline Event<std::string> OnShowTranscriptClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void HandleClick() override;
};

}  // namespace Velquor
