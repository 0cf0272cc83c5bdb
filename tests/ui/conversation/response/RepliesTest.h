#pragma once

#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "support/app/ConversationTest.h"

namespace Velquor {

class RepliesTest : public ConversationTest {
protected:
    /// Continues the open session with these options and, unless it is empty, this as the character's line.
    void Continue(ConversationContextGameInfoDto options, std::string line = "") {
        EditReply<ContinueConversationResponseDto>("/conversation/continue", [options, line](auto& reply) {
            reply.Context = options;
            if (line.empty()) return;
            reply.FirstMessage = line;
            reply.FirstMessageWithTokenInfo->Text = line;
            reply.FirstMessageWithTokenInfo->Tokens.clear();
        });
        ContinueSession();
        WaitUntil([] { return Sees("Screen"); });
    }

    static bool Sees(const ScreenTarget& target) { return target.IsVisible(); }
    static Ref<Object> Seen(const ScreenTarget& target) { return target.Find().at(0).object; }
    static std::string TextOf(const ScreenTarget& target) { return Seen(target)->Find<TextField>()->Text(); }

    /// Until it is there and has come to rest.
    void WaitToSee(const ScreenTarget& target) {
        WaitUntil([&] { return Sees(target); });
        RunFor(0.6);
    }

    /// The characters that are nearer to the highlight than to their text's look.
    static std::string LitText(TextField& field) {
        std::string lit;
        for (int index = 0; index < field.CharacterCount(); ++index) {
            if (field.EffectOf(index).scale > 1.05f) lit += Utf16::Substring(field.Text(), index, 1);
        }
        return lit;
    }
};

}  // namespace Velquor
