#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace VelquorShared {

/// The table behind `VocabularyInfoHelper`: what it knows of one language.
struct Grammar {
    /// In the order of `WordCategory`.
    using ByCategory = std::array<std::string_view, 18>;
    /// Singular, then plural.
    using ByNumber = std::array<std::string_view, 2>;

    /// What is written with a capital. Each includes those before it.
    enum class Capitals { Unstated, Names, NamesAndDates, AllNouns };

    struct NounClass {
        std::string_view abbreviation;
        std::string_view name;
        ByNumber determiners;
    };

    std::string_view languageCode;
    ByCategory categoryNames;
    ByCategory categoryAbbreviations;
    ByNumber numberNames;
    std::vector<NounClass> nounClasses;
    /// Where one serves every class.
    std::string_view pluralDeterminer;
    ByNumber nounExamples;
    std::string_view verbExample;
    Capitals capitals = Capitals::Unstated;
    std::string_view properNounExamples;

    /// An empty entry for a language that the table lacks.
    static const Grammar& Of(std::string_view languageCode);
};

}  // namespace VelquorShared
