// Fills the kit scene's two pages of badges with every widget in each of its states.

#include "backend/BuildConfig.h"
#include "conversation/choosing/CharacterInfoUI.h"
#include "engine/core/DateTime.h"
#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/badges/people/RelationshipIconUI.h"
#include "ui/common/badges/people/RelationshipMeterUI.h"
#include "ui/common/badges/people/RelationshipStatusNameUI.h"
#include "ui/common/badges/people/StackedLanguagesUI.h"
#include "ui/common/badges/places/LevelIconUI.h"
#include "ui/common/badges/places/LevelInfoUI.h"
#include "ui/common/badges/places/MissionInfoUI.h"
#include "ui/common/badges/places/TimeInfoUI.h"
#include "ui/common/badges/places/WeatherIconUI.h"
#include "ui/common/badges/places/WeatherInfoUI.h"
#include "ui/common/badges/progress/MissionButtonProgressionUI.h"
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"
#include "ui/common/badges/progress/ProgressBarUI.h"
#include "ui/common/badges/progress/RatingDisplayUI.h"
#include "ui/common/badges/progress/ScoreModifierUI.h"
#include "ui/common/badges/progress/SessionDurationDisplayUI.h"
#include "ui/common/badges/progress/StarRatingSimpleControllerUI.h"
#include "ui/common/badges/progress/StatsChangeIndicatorUI.h"
#include "ui/common/images/CharacterProfileImage.h"
#include "ui/common/images/PlayerProfileImage.h"
#include "ui/common/images/StackedProfilesUI.h"

namespace Velquor {

// Shared helpers for the two pages. `BeginRow` chooses where the badges go and `Add` puts them
// there, so a row must be begun before the first `Add`, and it stays current until the next
// `BeginRow`, even across methods.
class BadgesDemo : public Component {
protected:
    // Rows are children of this object in the scene, so the names used below must match those
    // there.
    void BeginRow(std::string_view name) { _row = Self()->FindChild(name); }

    template <class T>
    Ref<T> Add(std::string_view badge, std::optional<Vec2> size = {}) const {
        // Badges are named relative to the "badges/" templates: "RankIcon" loads
        // "badges/RankIcon".
        const Ref<Object> object = Instantiate(fmt::format("badges/{}", badge), _row);
        // Without a size the copy keeps the one from its template.
        if (size) object->SetSize(*size);
        return object->FindInChildren<T>();
    }

    Ref<Object> _row;
};

// The page about people: portraits, cards, relationships, stacks, flags and ranks. The order of
// the calls does not matter, as each part begins its own rows.
class PeopleBadgesDemo : public BadgesDemo {
private:
    using Status = CharacterRelationshipStatus;

    static std::string Url(std::string_view animal) {
        // The host follows the build's current environment, so the pictures come from there: "fox"
        // gives the host followed by "/profiles/fox.png".
        const std::string host = DataAsset::Load<BuildConfig>()->GetStaticAssetUrlForCurrentEnvironment();
        return fmt::format("{}/profiles/{}.png", host, animal);
    }

    void FirstFrame() override {
        AddPortraits();
        AddRelationships();
        BeginRow("Stacks");
        // Each stack gets a single picture whatever its count, so 3 and 12 also show a count
        // larger than the list.
        for (const size_t count : {1, 3, 12}) {
            Add<StackedProfilesUI>("StackedProfiles")->Initialize({count, {ProfilePictureGameDto{Url("panda")}}});
        }
        BeginRow("Flags");
        Add<StackedLanguagesUI>("StackedLanguages")->Initialize({"es", "ar", "en", "de", "fr"});
        // Pairs a real language code with a word that is none.
        Add<StackedLanguagesUI>("StackedLanguages")->Initialize({"ja", "unknown"});
        BeginRow("Ranks");
        // Both ends are included, which makes six icons.
        for (int rank = 0; rank <= 5; ++rank) Add<RankIconUI>("RankIcon", Vec2(80))->Initialize(rank);
    }

    void AddPortraits() {
        const CharacterProfilePictureDto cat{Url("cat"), "#C9DDF2"};
        const Vec2 size(84);
        BeginRow("Portraits");
        Add<PlayerProfileImage>("PlayerPortrait", size)->Initialize(ProfilePictureGameDto{Url("fox")});
        Add<PlayerProfileImage>("PlayerPortrait", size)->Initialize(ProfilePictureGameDto{Url("nobody")});
        // An empty value, for a portrait without picture data.
        Add<PlayerProfileImage>("PlayerPortrait", size)->Initialize({});
        Add<CharacterProfileImage>("CharacterPortrait", size)->Initialize(cat, false);
        // The same picture as above with only the flag changed; the next line keeps the flag on
        // and leaves out the picture.
        Add<CharacterProfileImage>("CharacterPortrait", size)->Initialize(cat, true);
        Add<CharacterProfileImage>("CharacterPortrait", size)->Initialize({}, true);

        BeginRow("Cards");
        // Cards are not among the "badges/" templates, so they bypass `Add` and are copied into
        // the current row directly.
        const auto addCard = [this] {
            return Instantiate("conversation/CharacterInfo", _row)->Find<CharacterInfoUI>();
        };
        // The two cards go through different overloads: this one takes a single record, the next a
        // character, a relationship record and a role. They also cover a positive and a negative
        // relationship value.
        addCard()->Initialize({"", "María de los Ángeles Ruiz", "Profesora", cat, 0.7f, Status::BestFriend});
        addCard()->Initialize(CharacterGameDto{}, {"", "Iker", {}, {}, -0.35f, Status::Enemy},
                              CharacterRoleGameDto{.Name = "Barista", .IconKey = "hot-beverage", .ShowRole = true});
    }

    void AddRelationships() {
        // The name badge is given its text by the caller, so each status is paired with a name
        // here.
        const std::pair<Status, const char*> STATUSES[] = {
            {Status::Stranger, "Desconocido"},   {Status::Acquaintance, "Conocido"}, {Status::Friend, "Amigo"},
            {Status::BestFriend, "Mejor amigo"}, {Status::Enemy, "Enemigo"},         {Status::Nemesis, "Némesis"}};
        for (const auto& [status, name] : STATUSES) {
            // One pass fills two rows, so the row is switched twice for each status. Both rows end
            // up with six badges in the same order.
            BeginRow("Relationships");
            Add<RelationshipIconUI>("RelationshipIcon", Vec2(64))->Initialize(status);
            BeginRow("Names");
            Add<RelationshipStatusNameUI>("RelationshipStatusName")->Initialize(status, name);
        }
        BeginRow("Meters");
        // Covers a value above zero, zero itself and one below it.
        for (const float value : {0.6f, 0.f, -0.3f})
            Add<RelationshipMeterUI>("RelationshipMeter", Vec2(180, 12))->SetValue(value);
    }
};

// The page about places and progress: levels, missions, weather, clocks, scores and bars.
class PlaceBadgesDemo : public BadgesDemo {
private:
    void FirstFrame() override {
        AddPlaces();
        AddWeather();
        AddScores();
        // `AddScores` leaves "Numbers" as the current row, so the bars must begin their own.
        BeginRow("Bars");
        Add<ProgressBarUI>("GrowingBar")->UpdateProgress(0.4f, 0.5f);
        Add<ProgressBarFillImageUI>("FillBar", Vec2(280, 16))->UpdateProgress(0.8f, 0.5f);
    }

    void AddPlaces() {
        BeginRow("Levels");
        for (const char* level : {"Neighbourhood_1", "Cafe", "Park", "GroceryStore", "Restaurant", "Downtown", "Gym",
                                  "Office", "Hospital"}) {
            // Builds the full level name: "Cafe" becomes "Level_Cafe", the form that `StageScene`
            // has below.
            Add<LevelIconUI>("LevelIcon")->Initialize(fmt::format("Level_{}", level));
        }
        BeginRow("Titles");
        Add<LevelInfoUI>("LevelInfo")->Initialize({.Name = "El parque", .StageScene = "Level_Park"});
        Add<MissionInfoUI>("MissionInfo")
            ->Initialize(MissionGameDto{.Name = "Pide un café", .IconKey = "hot-beverage"});
        // The same badge as above without an icon key.
        Add<MissionInfoUI>("MissionInfo")->Initialize(MissionGameDto{.Name = "Sin icono"});
        // Shows a mission with no progress and one partly done, both at player level 1.
        for (const int percent : {0, 65}) {
            Add<MissionButtonProgressionUI>("MissionProgression")
                ->InitializeForMission({.PlayerLevel = 1, .PlayerLevelProgressPercent = percent});
        }
    }

    void AddWeather() {
        // All times on this page are offsets from this one value, so the pictures do not depend on
        // the real clock.
        const DateTime midnight;
        CityWeatherInfoDto weather{.SunriseTimeLocalized = midnight.AddHours(6),
                                   .SunsetTimeLocalized = midnight.AddHours(20),
                                   .Temperature = -3};
        BeginRow("Weather");
        // With sunrise at 6 and sunset at 20, hour 12 falls in the day and 23 in the night, so
        // each condition appears in both.
        for (const int hour : {12, 23}) {
            // Relies on the conditions being numbered without gaps from 0 with `Mist` last; one
            // added after it would not be shown.
            for (int condition = 0; condition <= static_cast<int>(WeatherCondition::Mist); ++condition) {
                weather.Condition = static_cast<WeatherCondition>(condition);
                Add<WeatherIconUI>("WeatherIcon")->Initialize(weather, midnight.AddHours(hour));
            }
        }
        BeginRow("Clocks");
        Add<TimeInfoUI>("TimeInfo")->Initialize(TimeSystem::TwentyFourHour, 1);
        Add<TimeInfoUI>("TimeInfo")->Initialize(TimeSystem::TwelveHour, 5);
        // The loop above has left `Mist` as the condition, so this badge shows it with -3 degrees,
        // at an hour before sunrise.
        Add<WeatherInfoUI>("WeatherInfo")->Initialize(weather, midnight);
        Add<SessionDurationDisplayUI>("SessionDuration")->Initialize(150);
    }

    void AddScores() {
        using enum StatsChangeIndicatorUI::IndicatorType;
        BeginRow("Stars");
        // Includes a fraction between two whole ratings.
        for (const float stars : {0.f, 1.5f, 3.f})
            Add<StarRatingSimpleControllerUI>("StarRating")->SetTargetStarRating(stars);
        // The coin is given no data, so the base type is enough to find a component and the result
        // is dropped.
        Add<Component>("Coin");
        BeginRow("Numbers");
        Add<RatingDisplayUI>("Rating")->Initialize(0.876f);
        // One multiplier raises a score and the other lowers it.
        for (const float multiplier : {1.2f, 0.8f})
            Add<ScoreModifierUI>("ScoreModifier")->SetModifier(multiplier, false);
        // The sign is part of the text, and the type is passed apart from it, so the two must be
        // kept in agreement.
        Add<StatsChangeIndicatorUI>("StatsChange")->Initialize("+4", Positive);
        Add<StatsChangeIndicatorUI>("StatsChange")->Initialize("0", Neutral);
        Add<StatsChangeIndicatorUI>("StatsChange")->Initialize("-2", Negative);
    }
};

// The base class is not registered, as it only lends its helpers to these two.
VQ_REGISTER(PeopleBadgesDemo);
VQ_REGISTER(PlaceBadgesDemo);

}  // namespace Velquor
