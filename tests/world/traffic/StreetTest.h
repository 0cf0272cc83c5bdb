/*
 * Sets up a downtown scene with sound and gives tests the two things they add to it: objects built
 * from XML and announcements of the environment.
 */
#pragma once

#include "services/audio/AudioFixture.h"

namespace Velquor {

/// An empty scene with the levels' sounds, in which the environment is announced by hand.
class StreetTest : public AudioFixture {
protected:
    using PhaseOfDay = VelquorShared::PhaseOfDay;
    using WeatherCondition = VelquorShared::WeatherCondition;

    StreetTest() {
        Start();
        EnterScene("Level_Downtown");
    }

    Ref<Object> Make(std::string_view xml) {
        // A fresh name for each call keeps one template from overwriting another.
        const std::string name = fmt::format("Made{}", ++_made);
        WriteAsset("templates/" + name + ".xml", xml);
        return Instantiate(name);
    }

    static void Announce(PhaseOfDay phase, WeatherCondition weather = WeatherCondition::Clear,
                         std::string city = "madrid") {
        EnvironmentInfo info;
        info.phaseOfDay = phase;
        info.weatherInfo.Condition = weather;
        info.cityInfo.Key = std::move(city);
        // The event is static, so one call reaches its listeners without the test having to know
        // them.
        DynamicEnvironmentController::OnInitialized.Raise(info);
    }

private:
    int _made = 0;
};

}  // namespace Velquor
