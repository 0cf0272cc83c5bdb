#pragma once

#include "app/managers/CameraManager.h"
#include "conversation/stage/PlayerController.h"
#include "support/app/AppTest.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

/// The managers and a player at the origin who looks along +Z, but no level. The sun rises at 6 and sets at 20.
class CityTest : public AppTest {
protected:
    CityTest() {
        StartManagers();
        Instantiate("rigs/Player");
        Game().CameraManager->InitScene();
        RunFrames();
    }

    Ref<Object> Spawn(std::string_view templateName, Vec3 position = {0, 0, 12}) {
        return Instantiate(templateName, {}, Pose{position});
    }

    Ref<Object> SpawnXml(std::string_view content, Vec3 position = {0, 0, 12}) {
        const std::string name = fmt::format("Written{}", ++_written);
        WriteAsset("templates/" + name + ".xml", fmt::format(R"(<Object name="Root">{}</Object>)", content));
        return Spawn(name, position);
    }

    /// Raises a snapshot of `city` and `weather`, and lets what it starts settle.
    void Announce(double hour) {
        EnvironmentInfo info{{weather, DateTime().AddHours(hour), 0.5f}, city, weather, events};
        info.phaseOfDay = info.Phase();
        DynamicEnvironmentController::OnInitialized.Raise(info);
        DynamicEnvironmentController::OnLateInitialized.Raise(info);
        RunFrames(SETTLING_FRAMES);
    }

    static bool Shows(Ref<Object> root, std::string_view name) { return root->FindDeep(name)->IsActive(); }

    static constexpr int SETTLING_FRAMES = 12;

    CityGameDto city{.Key = "madrid", .Name = "Madrid"};
    CityWeatherInfoDto weather{.SunriseTimeLocalized = DateTime().AddHours(6),
                               .SunsetTimeLocalized = DateTime().AddHours(20),
                               .Temperature = 20};
    std::vector<SeasonalEventGameDto> events;

private:
    int _written = 0;
};

}  // namespace Velquor
