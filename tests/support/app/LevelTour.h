#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Shows the levels as a session would, for pictures and measurements. It needs the game manager, and outlives scene
/// loads. Each method is also a console command: "level", "weather", "view" and "spot".
class LevelTour : public Component {
public:
    void LoadLevel(const std::string& scene);
    /// A weather condition and an hour, as in "RainHeavy 18.5". The sun rises at 7 and sets at 19.
    void SetWeather(const std::string& conditionAndHour);
    /// By the name of its object, and optionally the degrees by which the camera has orbited.
    void ShowView(const std::string& nameAndOrbit);
    void ShowSpot(const std::string& nameAndOrbit);

private:
    void Created() override;

    void StandPeopleAt(const std::vector<Ref<Object>>& points);

    Ref<Object> _people;
};

}  // namespace Velquor
