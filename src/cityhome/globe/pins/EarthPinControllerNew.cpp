/*
 * Makes a pin for each city that has data, keeps the pins in a map by city id, and decides in each
 * frame which of their labels may stand. InitCityPins fills the map over several frames, and the
 * selection, show and animation calls work on what the map holds at that moment. A tap reaches
 * this class through the pin's click event, changes the selection and is then passed on to
 * listeners, while a selection made from code raises no event here.
 */
#include "cityhome/globe/pins/EarthPinControllerNew.h"

#include "app/GameManager.h"
#include "cityhome/globe/CityDataContainer.h"
#include "cityhome/globe/pins/CityPinController.h"
#include "cityhome/globe/pins/CityPinLabel.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSpace.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"

namespace Velquor {
namespace {

constexpr float SHORTEST_PAUSE = 0.01f;
constexpr float LONGEST_PAUSE = 0.02f;
/// A label goes before its city reaches the globe's edge, where it would stand on the rim.
constexpr float LEAST_FACING = 0.3f;
/// Screen pixels between two labels.
constexpr float LABEL_GAP = 6;

/// A label is shown whole or not at all: one that the window's edge would cut waits until it comes inside.
bool LiesWithin(const Rect& area, const Rect& window) {
    return glm::all(glm::greaterThanEqual(area.min, window.min)) &&
           glm::all(glm::lessThanEqual(area.Max(), window.Max()));
}

bool Overlaps(const Rect& area, const std::vector<Rect>& taken) {
    // Only the new area is widened, so the gap counts once: an area from x 100 with width 50 is
    // tested as 94 to 156.
    const Rect spaced{area.min - Vec2(LABEL_GAP), area.size + Vec2(2 * LABEL_GAP)};
    return std::ranges::any_of(taken, [&](const Rect& other) { return spaced.Overlaps(other); });
}

}  // namespace

VQ_REGISTER(EarthPinControllerNew);

void EarthPinControllerNew::Describe(Fields& fields) {
    VQ_REQUIRED(fields, earthCenter, cityPinTemplate, hometownLocations);
    VQ_FIELDS(fields, cityData);
    fields.SetMissingText("EarthPinController is missing needed references");
}

void EarthPinControllerNew::Created() {
    cityPinTemplate->Self()->SetActive(false);
}

void EarthPinControllerNew::LateUpdate() {
    PlaceLabels();
}

void EarthPinControllerNew::PlaceLabels() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Self()->Position();

    struct Candidate {
        Ref<CityPinController> pin;
        float facing;
    };
    std::vector<Candidate> candidates;
    for (const auto& [id, pin] : _cityPins) {
        // Hidden pins take no room, and their labels keep the placed state they had.
        if (pin->IsShown()) candidates.push_back({pin, Facing(*pin, eye)});
    }
    // The selected label first, then those already standing, so that a label does not give way to one that comes
    // along later.
    std::ranges::stable_sort(candidates, std::greater(), [](const Candidate& candidate) {
        // True sorts before false, so facing decides only between labels equal in the first two: a
        // standing label at 0.4 goes before a new one at 0.9. IsPlaced still holds the last result
        // here, since SetPlaced follows below.
        return std::tuple(candidate.pin->IsSelected(), candidate.pin->GetLabel()->IsPlaced(), candidate.facing);
    });

    const Rect window = UiSpace::Screen();
    std::vector<Rect> taken;
    for (const auto& [pin, facing] : candidates) {
        const Ref<CityPinLabel> label = pin->GetLabel();
        const Rect area = label->ScreenRect();
        const bool placed = facing >= LEAST_FACING && LiesWithin(area, window) && !Overlaps(area, taken);
        label->SetPlaced(placed);
        // A refused label takes no room, so one further down the order may still stand there.
        if (placed) taken.push_back(area);
    }
}

float EarthPinControllerNew::Facing(const CityPinController& pin, Vec3 camera) const {
    const Vec3 ground = pin.GetCityTransform()->Position();
    // The cosine of the angle between the outward direction at the city and the direction to the
    // camera. The limit of 0.3 lies at about 73 degrees.
    return glm::dot(Normalized(ground - earthCenter->Position()), Normalized(camera - ground));
}

Task<> EarthPinControllerNew::InitCityPins(std::vector<CityGameDto> cities) {
    for (const CityGameDto& city : cities) {
        // The wait comes before the test, so a pin that another call added in the meantime is not
        // made twice. The list is taken by value because it must outlive these waits.
        co_await NextFrame();
        if (!HasCityPin(city.Id)) AddPin(city);
    }
}

void EarthPinControllerNew::AddPin(const CityGameDto& city) {
    // A city without data gets no map entry, so HasCityPin stays false for it.
    const auto data = cityData->GetCityDataForCityKey(city.Key);
    if (!data) return Log::Warning("EarthPinController: No data for city {}", city.Name);

    const Ref<CityPinController> pin = Instantiate(cityPinTemplate, GetTransformForCityKey(city.Key));
    pin->Self()->SetLocalPosition(Vec3(0));
    pin->Initialize(earthCenter, city, data->countryFlag);
    Listen(pin->OnCityPinClicked, &EarthPinControllerNew::HandleCityPinClicked);
    pin->SetSelected(false);
    pin->AnimateOutInstant();
    pin->Self()->SetActive(true);
    // Entered last, so that the loops over the map meet only pins that are initialized and hidden.
    _cityPins[city.Id] = pin;
}

Ref<Object> EarthPinControllerNew::GetTransformForCityKey(std::string_view cityKey) const {
    return hometownLocations->FindChild(cityKey);
}

void EarthPinControllerNew::HandleCityPinClicked(Ref<CityPinController> pin) {
    // Selects before raising, so that listeners find the pin already selected.
    SelectCityPin(pin);
    OnCityPinSelected.Raise(pin);
}

void EarthPinControllerNew::SelectCityPin(Ref<CityPinController> pin) {
    // A repeated selection gives no sound or haptics.
    if (pin == _selectedCityPin) return;
    GameManager::Instance->HapticsManager->TriggerCitySelection();
    GameManager::Instance->AudioManager->PlayButtonClickDefault();
    if (_selectedCityPin) _selectedCityPin->SetSelected(false);
    _selectedCityPin = pin;
    pin->SetSelected(true);
}

Ref<CityPinController> EarthPinControllerNew::SelectCityPinForCityId(int cityId) {
    // Keeps the lookup from throwing; an unknown city leaves the selection as it is.
    if (!HasCityPin(cityId)) return {};
    SelectCityPin(GetCityPinForCityId(cityId));
    return _selectedCityPin;
}

void EarthPinControllerNew::DeselectAll() {
    for (const auto& [id, pin] : _cityPins) pin->SetSelected(false);
}

void EarthPinControllerNew::SetPinsActive(bool active) {
    for (const auto& [id, pin] : _cityPins) pin->Self()->SetActive(active);
}

void EarthPinControllerNew::AnimateAllIn() {
    for (const auto& [id, pin] : _cityPins) {
        if (!pin->IsShown()) pin->AnimateIn();
    }
}

Task<> EarthPinControllerNew::AnimateAllInWithRandomizedDelays() {
    for (const auto& [id, pin] : _cityPins) {
        if (pin->IsShown()) continue;
        pin->AnimateIn();
        // Pins that were already shown cost no pause, so 50 hidden ones start within roughly half
        // a second to a second, plus what frame timing adds.
        co_await Seconds(Random::Range(SHORTEST_PAUSE, LONGEST_PAUSE));
    }
}

void EarthPinControllerNew::AnimateAllOutExcept(Ref<CityPinController> exception) {
    for (const auto& [id, pin] : _cityPins) {
        // With an empty exception, all shown pins go out.
        if (pin != exception && pin->IsShown()) pin->AnimateOut();
    }
}

}  // namespace Velquor
