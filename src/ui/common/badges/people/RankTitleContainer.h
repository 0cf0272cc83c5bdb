/*
 * Holds rank titles grouped by language code, as data that is looked up and not changed through
 * its public methods.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// What each rank is called in each language.
class RankTitleContainer : public DataAsset {
public:
    // Matches the code exactly, so "EN" does not find "en". Empty when the language or the rank is
    // not listed.
    std::optional<std::string> GetTitleForRank(std::string_view languageCode, int rank) const;
    /// Falls back to English.
    std::optional<std::string> GetTitleForRankWithFallback(std::string_view languageCode, int rank) const;

private:
    struct RankTitle {
        int rankNumber = 0;
        std::string rankTitle;

        void Describe(Fields& fields) { VQ_FIELDS(fields, rankNumber, rankTitle); }
    };

    struct LocalizedRankTitles {
        std::string languageCode;
        std::vector<RankTitle> rankTitles;

        void Describe(Fields& fields) { VQ_FIELDS(fields, languageCode, rankTitles); }
    };

    void Describe(Fields& fields) override { VQ_FIELDS(fields, localizedTitles); }

    // Order matters only for duplicates, where the first match wins.
    std::vector<LocalizedRankTitles> localizedTitles;
};

}  // namespace Velquor
