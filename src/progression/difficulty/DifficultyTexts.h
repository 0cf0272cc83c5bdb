#pragma once

#include "records/progress/Difficulty.h"

namespace Velquor {

class RankTitleContainer;

/// The words for difficulty levels and their settings. Levels count from 0, and the learner sees them count from 1.
namespace DifficultyTexts {

/// An entry of the table "DifficultySettings".
std::string Entry(std::string_view key);
/// "Level 1" for level 0.
std::string NumberedTitle(int level);
/// In the target language.
std::string RankTitle(const RankTitleContainer& titles, int level);
std::string SettingName(VelquorShared::DifficultySettingType setting);
/// "4/12": the stars earned towards the next level, and those that it takes.
std::string StarCount(const VelquorShared::DifficultyLevelResponseDto& difficulty);

}  // namespace DifficultyTexts

}  // namespace Velquor
