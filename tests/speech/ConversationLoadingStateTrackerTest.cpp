/*
 * Raises the events of a conversation, a speech detector and a speech synthesizer by hand and
 * compares what the tracker reports after each one. The tracker holds a set of reasons for loading
 * and hands its listener the whole set on each report; an empty set means idle. The raises
 * overlap, so that one reason ends while another still holds.
 */
#include "speech/ConversationLoadingStateTracker.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

class ConversationLoadingStateTrackerTest : public EngineTest {};

TEST_F(ConversationLoadingStateTrackerTest, IsLoadingUntilTheLastReasonHasEnded) {
    // The sources stay inactive: only their events matter here.
    WriteAsset("templates/Tracked.xml", R"(
        <Object name="Tracked">
          <ConversationLoadingStateTracker conversationController="#Sources" speechDetectionController="#Sources"
                                           speechSynthesisController="#Sources"/>
          <Object name="Sources" active="false">
            <ConversationController/>
            <SpeechDetectionControllerV2/>
            <SpeechSynthesisController/>
          </Object>
        </Object>)");
    const Ref<Object> root = Instantiate("Tracked");
    const auto tracker = root->Find<ConversationLoadingStateTracker>();
    // The sources sit under an inactive object, so this search has to include inactive ones; the
    // other two are then found beside the first.
    const auto conversation = root->FindInChildren<ConversationController>(Inactive::Include);
    const auto detection = conversation->Find<SpeechDetectionControllerV2>();
    const auto speaker = conversation->Find<SpeechSynthesisController>();
    std::vector<std::string> reports;
    Listen(tracker->OnConversationLoadingChanged, [&](bool isLoading, const std::set<std::string>& keys) {
        reports.emplace_back(isLoading ? "loading" : "idle");
        // A std::set iterates in sorted order, so speakInConversation is listed before
        // speechDetectionProcessing although it was added later.
        for (const std::string& key : keys) reports.back() += " " + key;
    });

    // Ending a reason that was not there still gives a report, the first "idle", so the nine
    // raises give nine reports.
    conversation->OnStartConversationLoadingChanged.Raise(false);
    detection->OnPushToTalkStopped.Raise(std::nullopt);
    conversation->OnSpeakInConversationLoadingChanged.Raise(true);
    detection->OnSpeechDetectionStopped.Raise();
    speaker->OnSpeechSynthesisQueued.Raise({});
    conversation->OnSpeakInConversationLoadingChanged.Raise(false);
    speaker->OnSpeechSynthesisFinished.Raise({});
    speaker->OnSpeechBufferingStarted.Raise();
    speaker->OnSpeechBufferingEnded.Raise();

    EXPECT_THAT(reports, ElementsAre("idle", "loading speechDetectionProcessing",
                                     "loading speakInConversation speechDetectionProcessing",
                                     "loading speakInConversation", "loading speakInConversation speechSynthesis",
                                     "loading speechSynthesis", "idle", "loading speechBuffering", "idle"));
}

}  // namespace
}  // namespace Velquor
