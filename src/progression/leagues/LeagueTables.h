#pragma once

#include "engine/Engine.h"
#include "records/progress/League.h"

namespace Velquor {

/// What the previews and the full lists of both leagues agree on.
namespace LeagueTables {

constexpr int PREVIEW_ROWS = 4;

/// The learner's row, and that of the selected city.
bool IsOwn(const CityLeaguePlacement& placement);
bool IsOwn(const GlobalLeaguePlacement& placement);

/// Where a preview begins, so that one row follows the learner's own if there is one.
int FirstPreviewRow(std::optional<int> ownIndex, int count);

/// Of the highest score in the table, or 0 while nobody has scored.
float FractionOfHighestScore(const GlobalLeaguePlacement& placement, const std::vector<GlobalLeaguePlacement>& table);

/// For the selected city.
std::string CityLeagueTitle();

}  // namespace LeagueTables

}  // namespace Velquor
