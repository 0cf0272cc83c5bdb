#include "server/conversation/Script.h"

#include "engine/core/Strings.h"
#include "server/speech/Recognizer.h"
#include "server/text/Tokenizer.h"

#include <cmath>
#include <set>

namespace Velquor::Server {
namespace {

/// Dictated speech rarely is a scripted answer word for word.
constexpr float CLOSE_SIMILARITY = 0.55f;

std::set<std::string> WordSet(std::string_view text) {
    const std::vector<std::string> words = Tokenizer::Words(text);
    return {words.begin(), words.end()};
}

/// Words that turn what a sentence means when they are put in, left out or swapped: yes and no, negations, good and
/// bad.
const std::map<std::string, std::set<std::string>> TURNING_WORDS = {
    {"en", {"yes", "no", "not", "don't", "doesn't", "can't", "never", "good", "bad"}},
    {"es", {"sí", "no", "nunca", "bien", "mal", "bueno", "buena", "malo", "mala"}},
    {"ar", {"نعم", "لا", "ليس", "لست"}},
};

float BestSimilarity(const std::vector<Line>& lines, const std::string& language, const std::string& text) {
    float best = 0;
    for (const Line& line : lines) best = std::max(best, Tokenizer::Similarity(line.In(language), text));
    return best;
}

/// Whether a text says the opposite of the line that it is most like, by a word that turns the meaning.
bool TurnsMeaning(const std::vector<Line>& lines, const std::string& language, const std::string& text) {
    const auto closest = std::ranges::max_element(
        lines, {}, [&](const Line& line) { return Tokenizer::Similarity(line.In(language), text); });
    const auto turning = TURNING_WORDS.find(language);
    if (closest == lines.end() || turning == TURNING_WORDS.end()) return false;
    const std::set<std::string> said = WordSet(text);
    const std::set<std::string> answer = WordSet(closest->In(language));
    std::vector<std::string> differing;
    std::ranges::set_symmetric_difference(said, answer, std::back_inserter(differing));
    return std::ranges::any_of(differing, [&](const std::string& word) { return turning->second.contains(word); });
}

}  // namespace

Script::Script(const Content& content, const Conversation& conversation)
    : _content(content),
      _mission(Require(content.missions, &Mission::id, conversation.missionId)),
      _character(Require(content.characters, &Character::id, conversation.characterId)),
      _language(conversation.language) {}

std::string Script::Say(int step) const {
    const Line& line = step < Goal() ? _mission.turns[step].say : _mission.closing;
    return Strings::Replace(line.In(_language), Mission::NAME_PLACEHOLDER, _character.name);
}

std::string Script::AskAgain(int step, PhraseKind leadIn) const {
    return _content.DrawPhrase(leadIn).In(_language) + ' ' + Tokenizer::Sentences(Say(step)).back();
}

std::string Script::Goodbye() const {
    return _content.DrawPhrase(PhraseKind::Goodbye).In(_language);
}

const std::vector<Line>& Script::Answers(int step) const {
    return step < Goal() ? _mission.turns[step].answers : _content.phrases.at(PhraseKind::Farewell);
}

std::vector<Line> Script::Options(int step) const {
    std::vector<Line> options = Answers(step);
    std::ranges::copy(_content.phrases.at(PhraseKind::HelpRequest), std::back_inserter(options));
    return options;
}

float Script::AsRequestForHelp(const std::string& text) const {
    // A shorter way to ask for help, typed or taken down by dictation, asks as its card does when it is said word for
    // word: most of its few words are "please" or "por favor", which many an answer says too.
    const std::vector<std::string> words = Tokenizer::Words(text);
    for (const auto& [shortForm, request] : _content.ShortHelpRequests()) {
        if (shortForm->texts.contains(_language) && Tokenizer::Words(shortForm->In(_language)) == words) return 1;
    }
    return BestSimilarity(_content.phrases.at(PhraseKind::HelpRequest), _language, text);
}

Fit Script::Judge(int step, const std::string& text, bool isHeardSurely) const {
    const float asAnswer = BestSimilarity(Answers(step), _language, text);
    const float asRequest = AsRequestForHelp(text);
    if (std::max(asAnswer, asRequest) < CLOSE_SIMILARITY) return Fit::Miss;
    if (asRequest > asAnswer) return Fit::HelpRequest;
    // What the recogniser was unsure of may be another sentence that sounds much the same, and mean otherwise. Where it
    // could not tell a changed word, an unsure line is the learner's at best close, so that a plainly said line that
    // it hears unsurely leaves no one stuck at a turn.
    if (!isHeardSurely && Recognizer::ChecksWordByWord(_language)) return Fit::Miss;
    if (TurnsMeaning(Answers(step), _language, text)) return Fit::Miss;
    return asAnswer == 1 && isHeardSurely ? Fit::Exact : Fit::Close;
}

bool Script::IsOffScript(int step, const std::string& text) const {
    return std::max(BestSimilarity(Answers(step), _language, text), AsRequestForHelp(text)) < CLOSE_SIMILARITY;
}

std::optional<Line> Script::Matching(int step, const std::string& text,
                                     const std::vector<std::string>& languages) const {
    // Only the same words will do: a line that differs by one ("no" for "yes", another place) means something else.
    const std::vector<std::string> words = Tokenizer::Words(text);
    if (words.empty()) return std::nullopt;
    for (const Line& option : Options(step)) {
        for (const std::string& language : languages) {
            if (option.texts.contains(language) && Tokenizer::Words(option.In(language)) == words) {
                return option;
            }
        }
    }
    return std::nullopt;
}

const std::string& Script::ClosestAnswer(int step, const std::string& text) const {
    const auto meaning = [&](const Line& answer) {
        float best = 0;
        for (const auto& [language, wording] : answer.texts)
            best = std::max(best, Meaning(step, language, wording, text));
        return best;
    };
    const auto similarity = [&](const Line& answer) {
        float best = 0;
        for (const auto& [language, wording] : answer.texts)
            best = std::max(best, Tokenizer::Similarity(wording, text));
        return best;
    };
    const auto closer = [&](const Line& first, const Line& second) {
        const float firstMeaning = meaning(first), secondMeaning = meaning(second);
        if (firstMeaning != secondMeaning) return firstMeaning < secondMeaning;
        return similarity(first) < similarity(second);
    };
    return std::ranges::max_element(Answers(step), closer)->In(_language);
}

float Script::Meaning(int step, const std::string& language, const std::string& answer, const std::string& said) const {
    // Someone who says what they mean frames it as everyone does ("I would like a coffee"), often in the words of the
    // question; what picks the answer is the rare word. So a word weighs as much as it is rare in the mission's lines,
    // and the question's own words weigh nothing.
    std::vector<std::set<std::string>> lines;
    for (const Mission::Turn& turn : _mission.turns) {
        lines.push_back(WordSet(turn.say.In(language)));
        for (const Line& line : turn.answers) lines.push_back(WordSet(line.In(language)));
    }
    const std::set<std::string> question =
        step < Goal() ? WordSet(_mission.turns[step].say.In(language)) : std::set<std::string>{};
    const auto weight = [&](const std::string& word) {
        if (question.contains(word)) return 0.0f;
        const auto count = std::ranges::count_if(lines, [&](const auto& line) { return line.contains(word); });
        return std::log((lines.size() + 1.0f) / (count + 1.0f));
    };

    const std::set<std::string> answerWords = WordSet(answer);
    float shared = 0, total = 0;
    for (const std::string& word : WordSet(said)) {
        total += weight(word);
        if (answerWords.contains(word)) shared += weight(word);
    }
    return total > 0 ? shared / total : 0;
}

ConversationMissionGameInfoDto Script::Progress(int step) const {
    ConversationMissionGameInfoDto progress{.MissionId = _mission.id,
                                            .MissionName = _mission.name.In(_language),
                                            .MissionIconKey = _mission.icon,
                                            .MissionProgressCurrent = step,
                                            .MissionProgressGoal = Goal()};
    for (const Line& answer : Answers(step)) progress.RelevantExpressions.push_back(answer.In(_language));
    return progress;
}

}  // namespace Velquor::Server
