/*
 * Chooses which weather effects and sounds play, and where. New weather is stored first, then the
 * particles are placed for the current spot or view and the sounds are replaced. Choosing another
 * spot or view moves only the particles. Indoors the effect goes to authored locations in the
 * viewer's sight, outdoors to a single location created for the occasion. Placement begins by
 * clearing what was shown before, so effects from two places do not mix.
 */
#include "world/environment/weather/WeatherEffectsController.h"

#include "app/GameManager.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/Spot.h"
#include "conversation/stage/View.h"
#include "onboarding/intro/IntroStateOne.h"
#include "world/camera/CameraMobileTarget.h"
#include "world/environment/weather/WeatherHelper.h"
#include "world/environment/weather/WeatherSoundEffect.h"

namespace Velquor {

using enum VelquorShared::WeatherCondition;

namespace {

// Compared with the last accepted reading, so slow drift still adds up: after 20.00, a reading of
// 20.04 is ignored, and a following 20.08 is taken.
constexpr double TEMPERATURE_TOLERANCE = 0.05;

// The threshold is below zero Celsius, so 30 degrees Fahrenheit, about -1.1 Celsius, counts as
// freezing and 32 does not.
bool IsFreezing(const VelquorShared::CityWeatherInfoDto& weather) {
    const bool isFahrenheit = weather.UnitSystem == VelquorShared::UnitSystem::Imperial;
    return (isFahrenheit ? WeatherHelper::FahrenheitToCelsius(weather.Temperature) : weather.Temperature) < 0;
}

// Needs at least one point, since it divides by their number.
Vec3 Mean(const std::vector<Vec3>& points) {
    Vec3 sum{0};
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

const Object& Player() {
    return *GameManager::Instance->PlayerController->Self();
}

}  // namespace

VQ_REGISTER(WeatherEffectsController);

void WeatherEffectsController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, soundEffectsParent, weatherEffectLocationsParent, weatherEffectLocationTemplate);
    VQ_FIELDS(fields, weatherEffectConeAngle, weatherEffectConeDistance, weatherEffectProximityDistance,
              weatherEffectSpotOffset, weatherEffectSpotHeight, weatherEffectViewHeight,
              weatherEffectViewRadiusMultiplier, weatherEffectViewSessionSummaryOffset,
              weatherEffectViewSessionSummaryHeight);
    VQ_REQUIRED(fields, rainLightReference, rainMediumReference, rainHeavyReference, icyRainReference,
                snowLightReference, snowMediumReference, snowHeavyReference, airColdReference);
    VQ_REQUIRED(fields, rainLightSoundTemplate, rainMediumSoundTemplate, rainHeavySoundTemplate,
                thunderStormSoundTemplate, windSoundTemplate, iceAndSnowSoundTemplate);
}

void WeatherEffectsController::Created() {
    // Gathered once, before this class adds its own location under the same parent, so the list
    // holds the authored ones only.
    _weatherEffectStaticLocations = weatherEffectLocationsParent->FindAllInChildren<WeatherEffectLocation>();
    Listen(SessionState::OnSpotChosen, &WeatherEffectsController::HandleSpotChosen);
    Listen(SessionState::OnViewChosen, &WeatherEffectsController::HandleViewChosen);
    Listen(SessionSummaryState::OnViewChoosen, &WeatherEffectsController::HandleSummaryViewChosen);
}

void WeatherEffectsController::Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo) {
    if (_weatherInfo && _weatherInfo->Condition == weatherInfo.Condition &&
        std::abs(_weatherInfo->Temperature - weatherInfo.Temperature) < TEMPERATURE_TOLERANCE) {
        return;
    }
    // Has to be stored before the next two calls, which read the condition and temperature from
    // here.
    _weatherInfo = weatherInfo;
    PlaceForCurrentView();
    SpawnSounds();
}

// The first match wins: a conversation spot, then the session's active view, then the summary's
// view, then the intro's spot. The clear at the top matters when none of them exists, because then
// no handler runs to remove the old effect.
void WeatherEffectsController::PlaceForCurrentView() {
    ClearLocations();
    const GameManager& game = *GameManager::Instance;
    if (const Ref<Spot> spot = game.SessionState->GetCurrentConversationSpot()) {
        HandleSpotChosen(spot);
    } else if (const Ref<View> view = game.SessionState->GetActiveView()) {
        HandleViewChosen(view);
    } else if (const Ref<View> summaryView = game.SessionSummaryState->GetActiveView()) {
        HandleSummaryViewChosen(summaryView);
    } else if (const Ref<Spot> introSpot = game.IntroStateOne->GetSpot()) {
        HandleSpotChosen(introSpot);
    }
}

void WeatherEffectsController::HandleSpotChosen(Ref<Spot> spot) {
    const Object& learner = *spot->GetPlayerPositionTransform();
    if (spot->Environment == Spot::SpotEnvironmentType::Indoor) {
        ShowAuthoredLocations(learner);
        return;
    }
    ClearLocations();
    // Only x and z are used, so the height comes from the setting alone. With direction (0.6, 0,
    // 0.8) and offset 5, a learner at (10, 0, 10) gets the effect at (13, 2, 14).
    const Vec3 ahead = Normalized(spot->GetDirection()) * weatherEffectSpotOffset;
    CreateLocation(learner.Position() + Vec3(ahead.x, weatherEffectSpotHeight, ahead.z));
}

void WeatherEffectsController::HandleViewChosen(Ref<View> view) {
    if (view->Environment == View::ViewEnvironmentType::Indoor) {
        ShowAuthoredLocations(Player());
        return;
    }
    ClearLocations();
    std::vector<Vec3> points;
    for (const auto& placement : GameManager::Instance->SessionState->GetChooseableCharacterPlacements()) {
        points.push_back(placement.Spot->GetCharacterPositionTransform()->Position());
    }
    // Without characters there is no mean to take, and the view stays without particles.
    if (points.empty()) return;

    // Adds the point halfway between the player and the characters, which stretches the area
    // towards the player. With the player at x = 0 and characters at 8 and 12, the mean is 10 and
    // the added point 5. The centre is then 8.33, the farthest point 3.67 away, and the multiplier
    // 1.5 makes the radius 5.5.
    points.push_back((Player().Position() + Mean(points)) / 2.f);
    const Vec3 centre = Mean(points);
    float radius = 0;
    for (const Vec3& point : points) radius = std::max(radius, glm::distance(centre, point));
    CreateLocation(centre + Axis::UP * weatherEffectViewHeight, radius * weatherEffectViewRadiusMultiplier);
}

void WeatherEffectsController::HandleSummaryViewChosen(Ref<View> view) {
    if (view->Environment == View::ViewEnvironmentType::Indoor) {
        ShowAuthoredLocations(Player());
        return;
    }
    ClearLocations();
    const Vec3 origin = Player().Position();
    // A camera target sets the direction from the player to it; otherwise the view's own forward
    // is used. Height is added separately afterwards.
    const Vec3 direction =
        view->HasCameraTarget() ? Normalized(view->CameraTarget->Self()->Position() - origin) : view->Self()->Forward();
    CreateLocation(origin + direction * weatherEffectViewSessionSummaryOffset +
                   Axis::UP * weatherEffectViewSessionSummaryHeight);
}

// Empty before the first weather arrives, so a spot chosen early shows nothing until Initialize
// places it again.
std::optional<WeatherEffectsController::Effect> WeatherEffectsController::ChooseEffect() const {
    if (!_weatherInfo) return std::nullopt;
    switch (_weatherInfo->Condition) {
        case RainLight:
        case ThunderstormRainLight: return Effect{WeatherEffectType::Rain, rainLightReference};
        case RainMedium:
        case ThunderstormRainMedium: return Effect{WeatherEffectType::Rain, rainMediumReference};
        case RainHeavy:
        case ThunderstormRainHeavy: return Effect{WeatherEffectType::Rain, rainHeavyReference};
        // Counts as Rain, so locations that support rain show it, although it has its own asset.
        case IcyRain: return Effect{WeatherEffectType::Rain, icyRainReference};
        case SnowLight: return Effect{WeatherEffectType::Snow, snowLightReference};
        case SnowMedium: return Effect{WeatherEffectType::Snow, snowMediumReference};
        case SnowHeavy: return Effect{WeatherEffectType::Snow, snowHeavyReference};
        // Any condition without falling rain or snow ends here, a dry thunderstorm included. It
        // shows cold air below freezing and nothing otherwise.
        default:
            if (!IsFreezing(*_weatherInfo)) return std::nullopt;
            return Effect{WeatherEffectType::Temperature, airColdReference};
    }
}

bool WeatherEffectsController::IsInSight(const Object& viewer, Vec3 position) const {
    const Vec3 way = position - viewer.Position();
    const float distance = glm::length(way);
    // Close locations count in every direction. Returning here also keeps a location exactly at
    // the viewer from reaching the angle test with a zero vector.
    if (distance <= weatherEffectProximityDistance) return true;
    // The cone angle is the full opening, so 100 allows 50 degrees to either side. At distance 30,
    // a location 45 degrees off is in sight and one 60 degrees off is not.
    return distance <= weatherEffectConeDistance && Angle(viewer.Forward(), way) <= weatherEffectConeAngle / 2;
}

void WeatherEffectsController::ShowAuthoredLocations(const Object& viewer) {
    ClearLocations();
    const std::optional<Effect> effect = ChooseEffect();
    if (!effect) return;
    for (const Ref<WeatherEffectLocation>& location : _weatherEffectStaticLocations) {
        if (IsInSight(viewer, location->Self()->Position()) && location->SupportsWeatherEffect(effect->type)) {
            // The loop does not wait for the load. If the place changes first, ClearLocations
            // makes the location discard it.
            location->SetWeatherEffect(*_weatherInfo, effect->reference, true);
        }
    }
}

// Expects ClearLocations to have run, because the field holds just one created location and is
// overwritten. Without a radius the location keeps the one from its template.
void WeatherEffectsController::CreateLocation(Vec3 position, std::optional<float> radius) {
    const std::optional<Effect> effect = ChooseEffect();
    // Checked before anything is instantiated, so weather without an effect leaves no empty
    // location behind.
    if (!effect) return;
    const Ref<WeatherEffectLocation> original = weatherEffectLocationTemplate->Find<WeatherEffectLocation>();
    if (!original)
        throw std::runtime_error("WeatherEffectLocation template is missing WeatherEffectLocation component");

    _currentDynamicWeatherLocation = Instantiate(original, weatherEffectLocationsParent, Pose{position});
    _currentDynamicWeatherLocation->SetWeatherEffect(*_weatherInfo, effect->reference, true, radius);
}

void WeatherEffectsController::ClearLocations() {
    for (const Ref<WeatherEffectLocation>& location : _weatherEffectStaticLocations) location->ClearWeatherEffect();
    // Emptying the field in the same step leaves no reference to a destroyed location. Authored
    // locations are only cleared, as they are used again.
    if (const Ref<WeatherEffectLocation> created = std::exchange(_currentDynamicWeatherLocation, nullptr)) {
        created->ClearWeatherEffect();
        created->Self()->Destroy();
    }
}

// Needs _weatherInfo to be set. A condition may match several rows: IcyRain yields light rain, ice
// and snow, and wind, while SnowLight matches none and yields wind alone.
std::vector<Ref<Object>> WeatherEffectsController::ChooseSounds() const {
    const std::pair<Ref<Object>, std::vector<VelquorShared::WeatherCondition>> soundsByWeather[] = {
        {rainLightSoundTemplate, {RainLight, ThunderstormRainLight, IcyRain}},
        {rainMediumSoundTemplate, {RainMedium, ThunderstormRainMedium}},
        {rainHeavySoundTemplate, {RainHeavy, ThunderstormRainHeavy}},
        {iceAndSnowSoundTemplate, {IcyRain, SnowMedium, SnowHeavy}},
        {thunderStormSoundTemplate,
         {Thunderstorm, ThunderstormRainLight, ThunderstormRainMedium, ThunderstormRainHeavy}},
    };
    std::vector<Ref<Object>> sounds;
    for (const auto& [sound, conditions] : soundsByWeather) {
        if (std::ranges::count(conditions, _weatherInfo->Condition) > 0) sounds.push_back(sound);
    }
    sounds.push_back(windSoundTemplate);
    return sounds;
}

void WeatherEffectsController::SpawnSounds() {
    // The sounds are rebuilt from nothing, so those of the previous weather do not play on.
    soundEffectsParent->DestroyChildren();
    for (const Ref<Object>& sound : ChooseSounds()) {
        const Ref<WeatherSoundEffect> original = sound->Find<WeatherSoundEffect>();
        if (!original) throw std::runtime_error("WeatherSoundEffect template is missing WeatherSoundEffect component");
        Instantiate(original, soundEffectsParent)->Initialize(*_weatherInfo);
    }
}

}  // namespace Velquor
