#pragma once

#include "support/ManualEngine.h"
#include "support/ScreenTarget.h"

/// A synthetic learner at the microphone. What it says takes the real way through capture, encoding and upload.
namespace Velquor::LearnerVoice {

/// Speaks in a language such as "es", with a voice of the local server, and runs the frames that takes. The caller
/// holds the talk button meanwhile.
void Say(ManualEngine& engine, std::string_view language, std::string_view text);
/// Reads aloud what the first field of the target shows now, such as "Suggestion0/Text", and returns it. Throws when
/// none is shown.
std::string SayShown(ManualEngine& engine, std::string_view language, const ScreenTarget& target);
/// The same with the talk key held down. The outcome arrives over the next frames.
void SayWithTalkKey(ManualEngine& engine, std::string_view language, std::string_view text);
/// Runs frames until the microphone has heard all that it was fed. Throws when it stays closed.
void WaitUntilHeard(ManualEngine& engine);

}  // namespace Velquor::LearnerVoice
