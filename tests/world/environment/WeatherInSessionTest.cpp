/*
 * Runs a session whose start reply is edited to bring rain, and checks where that rain stands
 * while the learner chooses a character. The expected circle is worked out here from the positions
 * in the scene and compared with the one particle effect that is found.
 */
#include "app/GameManager.h"
#include "conversation/stage/PlayerController.h"
#include "conversation/stage/Spot.h"
#include "engine/render/ParticleSystem.h"
#include "records/session/Session.h"
#include "support/app/ConversationTest.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/environment/weather/WeatherParticleEffect.h"

namespace Velquor {
namespace {

constexpr int MODERATE_RAIN = 501;

class WeatherInSessionTest : public ConversationTest {};

// The rain stands over the characters to choose from and over half the way to them, a little larger than that area.
TEST_F(WeatherInSessionTest, RainCoversTheGroupToChooseFrom) {
    // The edit has to be in place before the session starts. Only the id is set, and Derive works
    // out the condition that is checked below.
    EditReply<StartSessionV2ResponseDto>("/session/start", [](auto& reply) {
        reply.CityWeatherInfo.ConditionId = MODERATE_RAIN;
        reply.CityWeatherInfo.Derive();
    });
    StartSession();
    WaitFor(SessionState::OnChooseCharactersStart);
    RunFrames(5);
    ASSERT_EQ(Scenes::Find<DynamicEnvironmentController>()->GetCurrentWeatherInfo()->Condition,
              WeatherCondition::RainMedium);

    std::vector<Vec3> points;
    for (const auto& placement : Session().GetChooseableCharacterPlacements()) {
        points.push_back(placement.Spot->GetCharacterPositionTransform()->Position());
    }
    ASSERT_GE(points.size(), 2);
    const auto mean = [](const std::vector<Vec3>& of) {
        Vec3 sum{0};
        for (const Vec3& point : of) sum += point;
        return sum / static_cast<float>(of.size());
    };
    const Vec3 learner = Game().PlayerController->Self()->Position();
    // The mean is taken before this point joins the list. With characters at (-2, 0, 10) and (2,
    // 0, 10) and the learner at the origin it adds (0, 0, 5), so the centre moves to z = 8.33, the
    // reach is 3.33 and the radius 5.
    points.push_back(learner + (mean(points) - learner) * 0.5f);
    const Vec3 centre = mean(points);
    float reach = 0;
    for (const Vec3& point : points) reach = std::max(reach, glm::distance(centre, point));

    const auto effects = Scenes::FindAll<WeatherParticleEffect>();
    ASSERT_EQ(effects.size(), 1);
    EXPECT_LT(glm::distance(effects[0]->Self()->Parent()->Position(), centre + Vec3(0, 4, 0)), 1e-3f);
    EXPECT_NEAR(effects[0]->FindInChildren<ParticleSystem>()->shapeRadius, reach * 1.5f, 1e-3f);
}

}  // namespace
}  // namespace Velquor
