#pragma once

// The state switches that need the backend's data first. Each takes at least `delayBySeconds` of game time, and runs
// to its end whether or not the caller is still there.

#include "app/GameManager.h"
#include "records/session/Intro.h"
#include "records/session/Session.h"

namespace Velquor::StateSwitchHelper {

struct StateSwitchResult {
    /// The state was entered, or the login screen is taking over. Otherwise the caller has to recover.
    bool Success = false;

    static StateSwitchResult CreateSuccess() { return {true}; }
    static StateSwitchResult CreateFailure() { return {false}; }
};

Task<StateSwitchResult> StartIntro(Ref<GameManager> context, IntroType type, int cityId, float delayBySeconds = 0);
Task<StateSwitchResult> StartSession(Ref<GameManager> context, StartSessionV2Dto startSessionDto,
                                     float delayBySeconds = 0);
Task<StateSwitchResult> ContinueSession(Ref<GameManager> context, ContinueSessionDto continueSessionDto,
                                        float delayBySeconds = 0);

}  // namespace Velquor::StateSwitchHelper
