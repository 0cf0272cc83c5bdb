/*
 * Builds a ConversationManager twice from templates written on the spot and checks how it reacts
 * to its set of template attributes. With ChooseableCharacterTemplate left out, the error about
 * required components must be logged once; with it added, the manager must report itself created.
 */
#include "conversation/ConversationManager.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

using ConversationManagerTest = AppTest;

TEST_F(ConversationManagerTest, NeedsEveryTemplateButTheCharacterChoice) {
    const std::string error = "ConversationManager cannot find required components";
    // Has to come before Instantiate, because the error is logged while the object is being built.
    ExpectError(error);
    WriteAsset("templates/Bare.xml", R"(<Object name="Bare">
        <ConversationManager ConversationTemplate="conversation/Conversation" SessionSummaryTemplate="summary/SessionSummary"
                             ChooseMissionTemplate="conversation/ChooseMission"/>
      </Object>)");
    Instantiate("Bare");
    EXPECT_EQ(CountInLog(error), 1);

    WriteAsset("templates/Complete.xml", R"(<Object name="Complete">
        <ConversationManager ConversationTemplate="conversation/Conversation" SessionSummaryTemplate="summary/SessionSummary"
                             ChooseMissionTemplate="conversation/ChooseMission"
                             ChooseableCharacterTemplate="stage/ChooseableCharacter"/>
      </Object>)");
    EXPECT_TRUE(Instantiate("Complete")->Find<ConversationManager>()->IsCreated());
}

}  // namespace
}  // namespace Velquor
