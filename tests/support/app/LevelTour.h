#pragma once

#include "engine/Engine.h"
#include "records/city/CityWeatherInfoDto.h"

namespace Velquor {

/// Shows the levels as a session would, for pictures and measurements. It needs the game manager, and outlives scene
/// loads. Each method is also a console command: "level", "city", "weather", "view" and "spot".
class LevelTour : public Component {
public:
    void LoadLevel(const std::string& scene);
    /// For the next weather: a city's key, a season and perhaps a seasonal event, as in "cairo Autumn halloween". It is
    /// Madrid in spring until then. A level keeps the houses of its first weather.
    void SetCity(const std::string& keySeasonAndEvent);
    /// A weather condition and an hour, as in "RainHeavy 18.5". The sun rises at 7 and sets at 19. Snow makes it
    /// winter.
    void SetWeather(const std::string& conditionAndHour);
    /// By the name of its object, and optionally the degrees by which the camera has orbited.
    void ShowView(const std::string& nameAndOrbit);
    void ShowSpot(const std::string& nameAndOrbit);

private:
    void Created() override;

    void StandPeopleAt(const std::vector<Ref<Object>>& points);
    /// A level starts covered, for a state to uncover; this tour has none.
    Task<> UncoverAfterItsFirstFrame();

    Ref<Object> _people;
    std::string _cityKey = "madrid";
    ClimateSeason _season = ClimateSeason::Spring;
    std::string _seasonalEvent;
};

}  // namespace Velquor
