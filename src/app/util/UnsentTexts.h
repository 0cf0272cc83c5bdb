#pragma once

// What the learner typed and the backend does not have yet. It is kept on the device while it is typed, so that a
// window closed or a signal on the way loses none of it: it goes when its screen sends it, or else at the next start,
// and it is forgotten once the backend has it or has refused it for good. Main thread.
//
//   UnsentTexts::KeepPlayerName(field->Text());       at each change
//   UnsentTexts::SendKept();                          once signed in, at a start

#include "engine/Engine.h"
#include "records/feedback/SessionFeedback.h"

namespace Velquor {

struct ResponseStatus;

namespace UnsentTexts {

/// An empty comment forgets the one kept.
void KeepSessionComment(const SendSessionFeedbackDto& feedback);
/// Sends the comment, which stays kept until the backend answers. The flow has no owner, so it runs to its end when the
/// screen that started it is gone.
Task<> SendSessionComment(SendSessionFeedbackDto feedback);

/// An empty name forgets the one kept.
void KeepPlayerName(const std::string& name);
/// After the call that saves the name: forgets it once the backend has it or refused it.
void SettlePlayerName(const std::string& name, const ResponseStatus& response);

/// Sends what an earlier run kept.
void SendKept();

}  // namespace UnsentTexts
}  // namespace Velquor
