/*
 * Leads a learner from the list of cities through the two parts of a city's intro. State is split
 * in two: the course of a city holds the stage reached and the answers about skill, motivation and
 * ambition, while the learner holds the selected city and the part that is open now. Start opens a
 * part, and Finish or Cancel closes it. The stage only moves forward here, because both handlers
 * that write it go through std::max. Course and learner are saved separately, so a handler that
 * changes both has to save both.
 */
#include "server/home/IntroEndpoints.h"

#include <cmath>

#include "server/account/LearnerRouter.h"
#include "server/http/Checks.h"
#include "server/progress/Course.h"
#include "server/progress/Weather.h"
#include "server/session/Session.h"

namespace Velquor::Server {
namespace {

GameMenuCitiesResponseDto GetCities(Learner& learner, const GetGameMenuCitiesDto&) {
    GameMenuCitiesResponseDto reply;
    for (const City& city : learner.content.cities) reply.AvailableCities.push_back(Course(learner, city).CityRecord());
    return reply;
}

// Part 1 counts as finished at FirstPartFinished and at Finished, so the comparison depends on the
// order of the IntroStage values. A change of that order would also break the std::max calls in
// Start and Finish.
GetCityIntroStateResponseDto GetState(Learner& learner, const GetCityIntroState& body) {
    const Course course(learner, body.CityId);
    return {.HasFinishedIntroPart1 = course.introStage >= IntroStage::FirstPartFinished,
            .HasFinishedIntroPart2 = course.introStage == IntroStage::Finished,
            .HasFinishedFirstSession = !course.Results().empty(),
            .IntroSessionLevelId = course.FirstLevel().id};
}

GetActiveIntroResponseDto GetActive(Learner& learner, const GetActiveIntro&) {
    // The order of the checks decides the answer: without a selected city there is nothing to
    // report, a part opened by Start comes next, and only then is a resumable session looked for.
    if (!learner.cityId) return {};
    if (learner.activeIntro) return {learner.cityId, learner.activeIntro};
    const auto session = Session::FindResumable(learner, *learner.cityId);
    // A resumable session of another kind is no intro, so it gives the same empty reply as none at
    // all.
    if (!session || session->specialKey != Session::INTRO_KEY) return {};
    return {.ActiveIntroSessionUuid = session->uuid};
}

GameMenuIntroLevelResponseDto GetIntroLevel(Learner& learner, const GetGameMenuIntroLevelDto& body) {
    const Course course = Course::OfLanguage(learner, body.LanguageShortName);
    return {course.StoredLevelRecord(course.FirstLevel()), Weather::On(course.city, learner.Today()),
            Weather::EventsOn(learner.Today())};
}

StartIntroResponseDto Start(Learner& learner, const StartIntroDto& body) {
    Course course(learner, body.CityId);
    // An intro can be started again after it was finished. The larger stage wins, so Finished does
    // not fall back to Started.
    course.introStage = std::max(course.introStage, IntroStage::Started);
    course.Save();
    // The city is selected as soon as its intro starts, which is why Cancel has to put the home
    // city back.
    learner.cityId = course.city.id;
    learner.activeIntro = CheckEnum(body.IntroType, IntroType::Part2);
    learner.Save();

    StartIntroResponseDto reply{.IntroLevel = course.StoredLevelRecord(course.FirstLevel()),
                                .City = course.CityRecord(),
                                .WeatherInfo = Weather::On(course.city, learner.Today()),
                                .SeasonalEvents = Weather::EventsOn(learner.Today()),
                                .Profile = learner.Profile(),
                                .SelectableInterests = learner.content.interests,
                                .ExistingInterests = learner.interests,
                                .ExistingSkillSelfAssessment = course.skill,
                                .ExistingMotivation = course.motivation,
                                .ExistingAmbition = course.ambition,
                                .CityNameLocalized = course.city.name.In(learner.originLanguage)};
    if (body.IntroType == IntroType::Part2) {
        // The first result is the earliest one. A course without results gets a default
        // SessionResult, because front() on an empty list is undefined.
        const SessionResult first = course.Results().empty() ? SessionResult() : course.Results().front();
        reply.WordsUsedInFirstSession = first.words;
        reply.SecondsSpokenInFirstSession = static_cast<int>(std::lround(first.spokenSeconds));
    }
    return reply;
}

/// The answers are kept for the next attempt, and the learner is back in the city where they were at home.
CancelIntroResponseDto Cancel(Learner& learner, const CancelIntroDto& body) {
    // A cancel for a city that is not the selected one changes nothing, so it cannot close the
    // part that is open elsewhere. The same holds when no city is selected, since an empty
    // optional equals no id.
    if (Require(learner.content.cities, &City::id, body.CityId).id != learner.cityId) return {};
    learner.activeIntro.reset();
    // Without a home city, which Finish sets, the selection stays on the city whose intro was
    // cancelled.
    if (learner.homeCityId) learner.cityId = learner.homeCityId;
    learner.Save();
    return {};
}

FinishIntroResponseDto Finish(Learner& learner, const FinishIntroDto& body) {
    const bool isLastPart = CheckEnum(body.IntroType, IntroType::Part2) == IntroType::Part2;
    Course course(learner, body.CityId);
    // Repeating part 1 after part 2 leaves the stage at Finished, the larger of the two.
    course.introStage = std::max(course.introStage, isLastPart ? IntroStage::Finished : IntroStage::FirstPartFinished);
    course.Save();
    learner.cityId = course.city.id;
    // The stage of the course decides, not the part just finished, so repeating part 1 in a city
    // whose intro is complete makes it the home city again.
    if (course.introStage == IntroStage::Finished) learner.homeCityId = course.city.id;
    learner.activeIntro.reset();
    learner.Save();
    return {learner.Profile()};
}

SetInitialLanguageSkillResponseDto SetSkill(Learner& learner, const SetInitialLanguageSkillDto& body) {
    // The request names a language instead of a city id. This answer and the two below are stored
    // as soon as they are given, without touching the stage or the open part.
    Course course = Course::OfLanguage(learner, body.LanguageShortName);
    course.skill = CheckEnum(body.SelfAssessment, SkillSelfAssessment::Intermediate);
    course.Save();
    return {};
}

SetLanguageMotivationResponseDto SetMotivation(Learner& learner, const SetLanguageMotivationDto& body) {
    Course course = Course::OfLanguage(learner, body.LanguageShortName);
    course.motivation = CheckEnum(body.Motivation, LearningMotivation::Other);
    course.Save();
    return {};
}

SetLanguageAmbitionResponseDto SetAmbition(Learner& learner, const SetLanguageAmbitionDto& body) {
    Course course = Course::OfLanguage(learner, body.LanguageShortName);
    course.ambition = CheckEnum(body.Ambition, LearningAmbition::Intense);
    course.Save();
    return {};
}

}  // namespace

void IntroEndpoints::AddRoutes(LearnerRouter& router) {
    router.Post("/gameMenu/cities", GetCities);
    router.Post("/gameMenu/getCityIntroState", GetState);
    router.Post("/gameMenu/getActiveIntro", GetActive);
    router.Post("/gameMenu/introLevel", GetIntroLevel);
    router.Post("/gameMenu/initialLanguageSkill", SetSkill);
    router.Post("/gameMenu/setLanguageMotivation", SetMotivation);
    router.Post("/gameMenu/setLanguageAmbition", SetAmbition);
    router.Post("/intro/start", Start);
    router.Post("/intro/cancel", Cancel);
    router.Post("/intro/finish", Finish);
}

}  // namespace Velquor::Server
