#pragma once

// Everything that is authored below assets/server/. It is loaded once and never changes, so any thread may read it.
//
//   const Level* level = Find(content.levels, &Level::id, request.LevelId);          // null when there is none
//   const City& city = Require(content.cities, &City::key, request.CityKey);         // or a 404 for the caller

#include <algorithm>

#include "server/content/Glossary.h"
#include "server/content/Mission.h"
#include "server/content/People.h"
#include "server/content/Places.h"
#include "server/http/HttpError.h"

namespace Velquor::Server {

struct Content {
    std::vector<Language> languages;
    std::vector<City> cities;
    std::vector<RivalCity> rivalCities;
    /// City by city, in the order in which they unlock. A city's first level is free and hosts its intro.
    std::vector<Level> levels;
    std::vector<Role> roles;
    std::vector<Character> characters;
    /// By id.
    std::vector<Mission> missions;
    std::vector<std::string> interests;
    std::vector<SampleLearner> sampleLearners;
    /// At least one of each kind.
    std::map<PhraseKind, std::vector<Line>> phrases;
    /// The shorter ways that a learner may say each way to ask for help, by its place among them.
    std::vector<std::vector<Line>> shortHelpRequests;

    /// Each shorter way to ask for help, with the way that it says.
    std::vector<std::pair<const Line*, const Line*>> ShortHelpRequests() const;
    Glossary glossary;

    /// Throws `AssetError`.
    static Content Load();

    std::vector<const Level*> LevelsOf(const City& city) const;
    std::vector<const Character*> CharactersOf(const City& city) const;
    /// What a character in that role offers there, free talk last. Never empty, and never the intro's mission.
    std::vector<const Mission*> MissionsAt(const Level& level, const Role& role) const;
    const Mission& IntroMission() const;
    const Role& CivilianRole() const;
    /// For a kind that has only one line.
    const Line& Label(PhraseKind kind) const { return phrases.at(kind).front(); }
    /// One of the kind, drawn at random.
    const Line& DrawPhrase(PhraseKind kind) const;
    /// Everything said in the missions, and the phrases, by language. A text with a placeholder is left out, since it
    /// is never said as it is written.
    std::map<std::string, std::vector<std::string>> SpokenTexts() const;
};

template <class Item, class Member, class Value>
const Item* Find(const std::vector<Item>& items, Member Item::* member, const Value& value) {
    const auto item = std::ranges::find(items, value, member);
    return item == items.end() ? nullptr : &*item;
}

template <class Item, class Member, class Value>
const Item& Require(const std::vector<Item>& items, Member Item::* member, const Value& value) {
    const Item* item = Find(items, member, value);
    if (!item) throw HttpError::NotFound("An id or key of the request is unknown.");
    return *item;
}

}  // namespace Velquor::Server
