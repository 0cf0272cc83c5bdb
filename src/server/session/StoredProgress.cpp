/*
 * Implements LearnerProgress on top of the stored learners, sessions and bookmarks. Each call
 * loads the learner anew from the account id, so it works on what is stored at that moment and
 * carries nothing over to the next call. Scoring itself is left to the Scoring rules, and the
 * practice of words to Bookmarks.
 */
#include "server/session/StoredProgress.h"

#include "server/bookmark/Bookmarks.h"
#include "server/progress/Course.h"
#include "server/session/Scoring.h"
#include "server/session/Session.h"

namespace Velquor::Server {

LearnerProgress::Session StoredProgress::GetSession(int64_t accountId, const std::string& sessionUuid) {
    const Learner learner(_services, accountId);
    // Within this class a plain Session is the record of LearnerProgress, so the stored session
    // has to be qualified.
    const auto session = Server::Session::Get(learner, sessionUuid);
    // Copied, because the course is a temporary that is gone after this line. The difficulty is
    // that of the session's city, which need not be the one the learner has selected now.
    const Difficulty::Options options = Course(learner, session.cityId).difficulty.options;
    return {.cityId = session.cityId,
            .originLanguage = learner.originLanguage,
            .isOpen = session.state == SessionState::Open,
            .responseTiming = options.response,
            .suggestionTiming = options.suggestions,
            .translationBehavior = options.translation};
}

// Not a mere calculation: it also practises the bookmarks found in the answer, even if the answer
// was rejected and earns no points. Call it once per answer.
LearnerProgress::Reward StoredProgress::ScoreAnswer(const Conversation& conversation, const Message& answer,
                                                    bool completesMission) {
    const Learner learner(_services, conversation.accountId);
    return {Scoring::ScoreAnswer(conversation, answer, completesMission),
            Bookmarks(learner, conversation.language).Practise(answer.text, Bookmarks::POINTS_FOR_SPEAKING)};
}

void StoredProgress::NoteListening(int64_t accountId, const std::string& language, const std::string& text) {
    const Learner learner(_services, accountId);
    // An empty language stands for that of the selected city. With no city selected either, there
    // is nothing to file the text under.
    if (language.empty() && !learner.cityId) return;
    Bookmarks(learner, language.empty() ? learner.SelectedCity().language : language)
        .Practise(text, Bookmarks::POINTS_FOR_LISTENING);
}

bool StoredProgress::HasPortrait(int64_t accountId, int characterId) {
    return Learner(_services, accountId).PortraitOf(characterId).has_value();
}

// The temporary learner lives until the end of the statement, which is long enough for the count.
int StoredProgress::CountBookmarks(int64_t accountId, const std::string& language) {
    return Bookmarks(Learner(_services, accountId), language).Count();
}

std::optional<LearnerProgress::SavedBookmark> StoredProgress::FindBookmark(int64_t accountId,
                                                                           const std::string& language,
                                                                           BookmarkType type, const std::string& text) {
    const auto bookmark = Bookmarks(Learner(_services, accountId), language).Find(type, text);
    if (!bookmark) return std::nullopt;
    return SavedBookmark{{bookmark->uuid}, bookmark->Tier()};
}

}  // namespace Velquor::Server
