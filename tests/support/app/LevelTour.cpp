/*
 * Puts a level on show without a session: it loads the scene, sets the weather, stands people at
 * the spots and aims the player's camera. Each step is a console command taking one line of text.
 * City and season are remembered until the next weather command, which turns them into a full
 * weather record for the environment. Views and spots look up an object by name in the loaded
 * level, replace the people and raise the event that tells the rest of the app what was chosen.
 */
#include "support/app/LevelTour.h"

#include <ranges>
#include <sstream>

#include "app/GameManager.h"
#include "app/managers/CameraManager.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/ChooseableCharacterController.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/device/Console.h"
#include "services/localization/LocalizationManager.h"
#include "support/app/ServerCast.h"
#include "ui/common/transitions/TeleportEffectController.h"
#include "world/camera/CameraMobileTarget.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

constexpr double SUNRISE = 7;
constexpr double SUNSET = 19;
// At most this many spots are filled for a view, and the camera aims at their middle.
constexpr size_t GROUP_SIZE = 3;
constexpr float GROUP_FIELD_OF_VIEW = 70;
// Added to a character's position, which lies at its feet, to aim at the face.
constexpr float FACE_HEIGHT = 1.45f;

// What the tour knows of a city. The key is what the console command names, and the winter
// temperature applies when the season is winter or snow falls.
struct TourCity {
    std::string_view key;
    const char* name;
    const char* language;
    ClimateZone climate;
    double winterCelsius;
};

// Used for spring, summer and autumn alike, in all cities, unless it snows.
constexpr double MILD_CELSIUS = 20;
/// Snow falls only below freezing, so a snowy tour is a winter one, whatever season was set.
constexpr double SNOW_CELSIUS = -2;
constexpr TourCity CITIES[] = {{"madrid", "Madrid", "es", ClimateZone::Mediterranean, 4},
                               {"new-york", "New York", "en", ClimateZone::Temperate, -5},
                               {"cairo", "القاهرة", "ar", ClimateZone::Desert, 15}};

const TourCity& CityOf(std::string_view key) {
    const auto found = std::ranges::find(CITIES, key, &TourCity::key);
    if (found == std::end(CITIES)) throw std::runtime_error(fmt::format("The tour has no city {}", key));
    return *found;
}

// "RainHeavy 18.5" gives RainHeavy and 18.5. Without a number the second part stays 0, as the pair
// starts out zeroed, so a view given by name alone is not orbited. The word ends at the first
// space, so names containing one cannot be given.
std::pair<std::string, float> WordAndNumber(const std::string& text) {
    std::pair<std::string, float> parts;
    std::istringstream(text) >> parts.first >> parts.second;
    return parts;
}

// Looks up a component by the name of its object, among those that the scene's registry lists. The
// first match wins, and a missing name throws.
template <class Registry>
auto Named(const std::string& name) {
    for (const auto& item : Scenes::Find<Registry>()->All()) {
        if (item->Self()->Name() == name) return item;
    }
    throw std::runtime_error("The level has no " + name);
}

// Turns the eye about the vertical axis through the target, keeping its height and distance, and
// faces it back to the target. An eye 4 in front of the target with an orbit of 180 ends up 4
// behind it. The field of view is set on every call, so the wide one of a group does not carry
// over to a spot.
void Look(Vec3 from, Vec3 at, float orbit, float fieldOfView = 60) {
    GameManager::Instance->CameraManager->SetFieldOfView(fieldOfView);
    const Vec3 eye = at + AngleAxis(orbit, Axis::UP) * (from - at);
    GameManager::Instance->PlayerController->SetPlayerPosition(eye, LookRotation(at - eye));
}

}  // namespace

VQ_REGISTER(LevelTour);

void LevelTour::Created() {
    // The commands below capture this object, so it has to outlive the scenes that they load.
    Self()->KeepAcrossScenes();
    Console::Register(*this, "level", "Loads a scene", [this](const std::string& text) { LoadLevel(text); });
    Console::Register(*this, "city", "Sets city and season", [this](const std::string& text) { SetCity(text); });
    Console::Register(*this, "weather", "Sets weather and hour", [this](const std::string& text) { SetWeather(text); });
    Console::Register(*this, "view", "Looks from a view", [this](const std::string& text) { ShowView(text); });
    Console::Register(*this, "spot", "Talks at a spot", [this](const std::string& text) { ShowSpot(text); });
}

void LevelTour::LoadLevel(const std::string& scene) {
    Scenes::LoadNow(scene);
    // The camera is set up for the scene that has just been loaded, so the load comes first.
    GameManager::Instance->CameraManager->InitScene();
    UncoverAfterItsFirstFrame();
}

Task<> LevelTour::UncoverAfterItsFirstFrame() {
    // LoadLevel returns at this point; the fade screens are hidden a frame later.
    co_await NextFrame();
    for (const Ref<TeleportEffectController>& teleport : Scenes::FindAll<TeleportEffectController>())
        teleport->HideFadeScreenInstant();
}

void LevelTour::SetCity(const std::string& keySeasonAndEvent) {
    std::string season;
    // Extraction leaves a string untouched when the text has ended, so without this "cairo Autumn"
    // would keep the event of an earlier command.
    _seasonalEvent.clear();
    std::istringstream(keySeasonAndEvent) >> _cityKey >> season >> _seasonalEvent;
    _season = ParseEnum<ClimateSeason>(season).value();
    // The language changes at once, while city, season and event wait for the next weather.
    GameManager::Instance->LocalizationManager->SetTargetLanguage(CityOf(_cityKey).language);
}

void LevelTour::SetWeather(const std::string& conditionAndHour) {
    const auto [condition, hour] = WordAndNumber(conditionAndHour);
    // Serves as the zero of the day: 18.5 hours later is half past six in the evening.
    const DateTime midnight;
    CityWeatherInfoDto weather{.SunriseTimeLocalized = midnight.AddHours(SUNRISE),
                               .SunsetTimeLocalized = midnight.AddHours(SUNSET),
                               .WindSpeed = 6};
    weather.Condition = ParseEnum<WeatherCondition>(condition).value();
    const TourCity& city = CityOf(_cityKey);
    weather.ClimateZone = city.climate;
    const bool isSnowing = condition.starts_with("Snow");
    weather.CurrentSeason = isSnowing ? ClimateSeason::Winter : _season;
    // Snow in Madrid lowers its 4 degrees to -2, while New York keeps its colder -5. A winter
    // without snowfall uses the city's own value, and the other seasons the mild one.
    weather.TemperatureCelsius = isSnowing ? std::min(city.winterCelsius, SNOW_CELSIUS)
                                 : weather.CurrentSeason == ClimateSeason::Winter ? city.winterCelsius
                                                                                  : MILD_CELSIUS;
    // Besides falling snow, this covers a dry winter in New York, whose -5 leaves snow on the
    // ground.
    if (weather.TemperatureCelsius < 0 || isSnowing) weather.SnowCoverage = SnowCoverage::Moderate;
    DynamicEnvironmentController::SeasonalEvents events;
    if (!_seasonalEvent.empty()) events.push_back({_seasonalEvent});

    const auto environment = Scenes::Find<DynamicEnvironmentController>();
    // Nothing in this class enables the updates again, so the chosen hour stays in place.
    environment->SetUpdatesEnabled(false);
    environment->Initialize({.Key = _cityKey, .Name = city.name}, weather, events, midnight.AddHours(hour));
}

void LevelTour::ShowView(const std::string& nameAndOrbit) {
    const auto [name, orbit] = WordAndNumber(nameAndOrbit);
    const Ref<View> view = Named<ViewController>(name);
    const Vec3 eye = view->Self()->Position();
    // The closing view shows no people and has a camera target of its own. Other views aim at the
    // group.
    if (view->Type == View::ViewType::SessionEnd) {
        StandPeopleAt({});
        Look(eye, view->CameraTarget->Self()->Position(), orbit);
    } else {
        std::vector<Ref<Object>> points;
        Vec3 sum{0};
        // A level with fewer spots gives a smaller group, but there must be at least one, because
        // the sum is divided by their number.
        for (const Ref<Spot>& spot : Scenes::Find<SpotController>()->All() | std::views::take(GROUP_SIZE)) {
            sum += points.emplace_back(spot->GetCharacterPositionTransform())->Position();
        }
        StandPeopleAt(points);
        // The middle of the group's positions, raised by the view's own height. People at 0, 3 and
        // 6 along a line are aimed at from 3.
        Look(eye, sum / static_cast<float>(points.size()) + Axis::UP * view->cameraTargetMaxY, orbit,
             GROUP_FIELD_OF_VIEW);
    }
    // Without a session there is no group to put the weather around, so it goes straight ahead, as for a summary.
    SessionSummaryState::OnViewChoosen.Raise(view);
}

void LevelTour::ShowSpot(const std::string& nameAndOrbit) {
    const auto [name, orbit] = WordAndNumber(nameAndOrbit);
    const Ref<Spot> spot = Named<SpotController>(name);
    const Ref<Object> character = spot->GetCharacterPositionTransform();
    const Vec3 offset = GameManager::Instance->PlayerController->GetPlayerGroundOffset();
    StandPeopleAt({character});
    // The ground offset is taken along the axes of the player's mark, so it turns with the mark.
    Look(spot->GetPlayerPositionTransform()->ToWorldPoint(offset), character->Position() + Axis::UP * FACE_HEIGHT,
         orbit);
    // Raised last, once the person and the camera are in place.
    SessionState::OnSpotChosen.Raise(spot);
}

void LevelTour::StandPeopleAt(const std::vector<Ref<Object>>& points) {
    // Everyone stands below one object, so destroying it clears the previous group at once.
    if (_people) _people->DestroyNow();
    _people = Object::Create("People");
    const auto cast = ServerCast();
    for (const Ref<Object>& point : points) {
        // The person depends on the place of the spot among its siblings: with a cast of 5, the
        // spot at index 7 gets person 2. The same spot thus shows the same person in a view and by
        // itself.
        const size_t index = point->Parent()->SiblingIndex() % cast.size();
        Instantiate("stage/ChooseableCharacter", _people, Pose{point->Position(), point->Rotation()})
            ->Find<ChooseableCharacterController>()
            ->Initialize(cast[index], {});
    }
}

}  // namespace Velquor
