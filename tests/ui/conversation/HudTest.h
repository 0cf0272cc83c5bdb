#pragma once

#include "engine/text/TextField.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "support/app/ConversationTest.h"
#include "support/app/LearnerVoice.h"

namespace Velquor {

/// A conversation at the learner's first turn, with the interface at rest.
class HudTest : public ConversationTest {
protected:
    static constexpr const char* TURN = "/conversation/speak";
    static constexpr const char* RETRY = "/conversation/retry";

    void Enter() {
        EnterConversation();
        RunFor(1);
    }

    static bool Sees(const ScreenTarget& target) { return target.IsVisible(); }
    static bool Reads(std::string text) { return ScreenTarget::Text(std::move(text)).IsVisible(); }
    void WaitToSee(const ScreenTarget& target) {
        WaitUntil([&] { return Sees(target); });
    }
    /// The first object of that name in the phone's interface.
    static Ref<Object> Part(std::string_view name) { return Conversation().Self()->FindDeep(name); }
    static SpeechDetectionControllerV2& Recorder() { return *Conversation().SpeechDetectionController; }
};

}  // namespace Velquor
