#pragma once

// A conversation's mission in its language: what the character says at each step, and what the learner may answer.
// The step after the last turn is the closing, which the learner answers with a farewell.

#include "server/content/Content.h"
#include "server/conversation/Conversation.h"

namespace Velquor::Server {

class Script {
public:
    Script(const Content& content, const Conversation& conversation);

    std::string Say(int step) const;
    /// The last sentence of `Say`, after a phrase of the given kind.
    std::string AskAgain(int step, PhraseKind leadIn) const;
    std::string Goodbye() const;

    const std::vector<Line>& Answers(int step) const;
    /// The answers, then the ways to ask for help.
    std::vector<Line> Options(int step) const;

    /// A text that the recogniser was not sure of may not be what was said, so it counts as a miss; so does one that
    /// differs from the answer that it is most like by a word that turns its meaning (yes or no, a negation).
    Fit Judge(int step, const std::string& text, bool isHeardSurely = true) const;
    /// Whether a text is like none of the answers and ways to ask for help, shorter ones too: something else, not one
    /// of them said wrong.
    bool IsOffScript(int step, const std::string& text) const;
    /// The option that says the text word for word in one of the languages.
    std::optional<Line> Matching(int step, const std::string& text, const std::vector<std::string>& languages) const;
    /// The answer that means most nearly what a text in any language says; the first when it is like none.
    const std::string& ClosestAnswer(int step, const std::string& text) const;

    int Goal() const { return _mission.Goal(); }
    const std::string& Language() const { return _language; }
    ConversationMissionGameInfoDto Progress(int step) const;

private:
    /// How much a text is like a way to ask for help, from 0 to 1.
    float AsRequestForHelp(const std::string& text) const;
    /// The share of what was said, each word weighed by how much it tells, that an answer's wording also says.
    float Meaning(int step, const std::string& language, const std::string& answer, const std::string& said) const;

    const Content& _content;
    const Mission& _mission;
    const Character& _character;
    std::string _language;
};

}  // namespace Velquor::Server
