#pragma once

#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "server/content/Line.h"

namespace Velquor::Server {

VQ_ENUM(MissionUse, Regular, Intro, FreeTalk);

/// The lines that belong to no one mission. assets/server/phrases.xml says what each kind is for.
VQ_ENUM(PhraseKind, Nudge, NotRecognized, HelpRequest, Reassurance, Farewell, Goodbye, CoachFits, CoachClose,
        CoachMisses, CoachAskedForHelp, CoachExcellent, CoachGood, CoachEncouraging, UnknownWord, UnknownCategory,
        Masculine, Feminine, MasculineShort, FeminineShort, Singular, Plural, FirstPerson, SecondPerson, ThirdPerson,
        Stranger, Acquaintance, Friend, BestFriend, Enemy, Nemesis, TierSeen, TierFamiliar, TierPracticed, TierMastered,
        PhraseCategory, GlobalLeague);

/// A scripted dialogue. It can be played in every city, in that city's language.
struct Mission {
    /// Stands for the character's name in what the character says.
    static constexpr const char* NAME_PLACEHOLDER = "{name}";

    struct Turn {
        /// Its last sentence is the question.
        Line say;
        std::vector<Line> answers;
    };

    int id;
    std::string key;
    std::string icon;
    MissionUse use;
    /// The key of the role that a character needs for it.
    std::string role;
    std::optional<std::string> disclaimer;
    std::vector<std::string> levels;
    std::vector<std::string> interests;
    Line name;
    Line description;
    /// The message with which a character proposes it. None for missions with someone at work, and for the intro.
    std::optional<Line> invitation;
    std::vector<Turn> turns;
    /// Said after the last answer.
    Line closing;

    int Goal() const { return static_cast<int>(turns.size()); }

    /// What is said in it: what the character says and the answers.
    std::vector<const Line*> SpokenLines() const {
        std::vector<const Line*> lines;
        if (invitation) lines.push_back(&*invitation);
        for (const Turn& turn : turns) {
            lines.push_back(&turn.say);
            for (const Line& answer : turn.answers) lines.push_back(&answer);
        }
        lines.push_back(&closing);
        return lines;
    }
};

}  // namespace Velquor::Server
