#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// The steps that the two states of the globe's scene have in common.
namespace SpaceScene {

constexpr int SETTLING_FRAMES = 3;

/// Reports a failure to the learner. A scene that is already there, and was left covered, is uncovered.
Task<bool> LoadIfNeeded(std::string stateName);
/// Hides a scene that has just loaded behind the loading screen, and waits for its first frames.
Task<> CoverWhileSettling();
void Cover();
void Uncover();
void PlayMusic();

}  // namespace SpaceScene

}  // namespace Velquor
