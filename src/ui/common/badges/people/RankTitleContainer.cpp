/*
 * Finds a rank's title by language first and rank second, with English as the second try.
 */
#include "ui/common/badges/people/RankTitleContainer.h"

namespace Velquor {

VQ_REGISTER(RankTitleContainer);

std::optional<std::string> RankTitleContainer::GetTitleForRank(std::string_view languageCode, int rank) const {
    for (const auto& [code, titles] : localizedTitles) {
        if (code != languageCode) continue;
        const auto found = std::ranges::find(titles, rank, &RankTitle::rankNumber);
        // A language entry without the rank does not end the search, so titles of one language may
        // be spread over several entries.
        if (found != titles.end()) return found->rankTitle;
    }
    return std::nullopt;
}

std::optional<std::string> RankTitleContainer::GetTitleForRankWithFallback(std::string_view languageCode,
                                                                           int rank) const {
    const std::optional<std::string> title = GetTitleForRank(languageCode, rank);
    // An empty title that was found still counts as found.
    return title ? title : GetTitleForRank("en", rank);
}

}  // namespace Velquor
