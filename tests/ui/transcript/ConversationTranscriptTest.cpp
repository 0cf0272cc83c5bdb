/*
 * Drives the transcript popup with taps, clicks on session entries, slow or refused replies and
 * window resizes, then checks its rows, its exported text and the number of requests. One plain
 * test covers the order of the rows; the rest share a fixture that shows the popup first and loads
 * a transcript once Ask raises the click event. Rows are addressed by data index with the session
 * info at 0, so row 1 is the first message.
 */
#include "cityhome/CityHomeTest.h"
#include "cityhome/profile/SessionEntryUI.h"
#include "engine/device/Device.h"
#include "engine/ui/UiSpace.h"
#include "speech/synthesis/CharacterVoiceController.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/transcript/ChatScrollerController.h"
#include "ui/transcript/cells/ChatCharacterMessageUI.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* TRANSCRIPT = "/session/transcript";
constexpr const char* FEEDBACK = "/conversation/getCoachInputFeedbackV2";
constexpr const char* TRANSLATE = "/translation/translateConversationMessage";

TEST(ChatRows, FeedbackFollowsItsMessageAndTheHintFollowsTheSummary) {
    const DateTime noon(2025, 5, 14, 12);
    SessionTranscriptDto transcript{.ConversationTranscripts = {{}}, .SessionSummary = SessionSummaryDto{}};
    auto& conversation = transcript.ConversationTranscripts[0];
    // Rows follow the times and not the lists: the greeting is a second before noon and the answer
    // a millisecond after it. The two player messages share one time and keep their listed order.
    conversation.CharacterMessages = {{"answer", {}, noon.AddMilliseconds(1)}, {"greeting", {}, noon.AddSeconds(-1)}};
    conversation.PlayerMessages = {{"first", {}, false, noon}, {"second", {}, false, noon}};
    // The last value names the message a feedback answers. Only "tip" names a player's message;
    // "stray" names a character's and "blank" names none, and neither gets a row.
    conversation.CoachInputFeedbacks = {{"tip", "Good", "", "first"}, {"stray", "", "", "greeting"}, {"blank"}};

    std::vector<std::string> order;
    for (const ChatRow& row : CreateChatRows(transcript, true)) {
        order.push_back(row->IsMessage() ? row->Uuid : EnumName(row->Type));
    }
    EXPECT_THAT(order, ElementsAre("SessionInfo", "greeting", "first", "tip", "second", "answer", "SessionSummaryInfo",
                                   "ContinueHint"));
}

class TranscriptTest : public CityHomeTest {
protected:
    void SetUp() override {
        CityHomeTest::SetUp();
        popup = Show("transcript/TranscriptPopup");
        // Points into this popup, so a test that replaces the popup has to look the list up again
        // before using it.
        list = popup->FindInChildren<VirtualList>();
    }

    static void Ask(std::string uuid) { SessionEntryUI::OnSessionEntryClicked.Raise({.SessionUuid = std::move(uuid)}); }
    void Open(std::string uuid = "session-20") {
        Ask(std::move(uuid));
        WaitUntil([&] { return !popup->FindInChildren<LoadingContentUI>()->IsLoading(); });
        RunFor(0.3);
    }
    // The edit is copied into the handler because replies come in after this call has returned.
    void EditTranscript(std::function<void(SessionTranscriptDto&)> edit) {
        EditReply<GetSessionTranscriptResponseDto>(TRANSCRIPT, [edit](auto& reply) { edit(reply.SessionTranscript); });
    }

    // Looked up on each call because cells are recycled: after a scroll or a reload, the object
    // that showed row 1 may show another row.
    Ref<Object> Part(int row, std::string_view name) const {
        return list->GetCellViewAtDataIndex(row)->Self()->FindDeep(name);
    }
    void TapIn(int row, std::string_view name, double seconds = 0.4) {
        hand.Tap(Part(row, name));
        RunFor(seconds);
    }
    static std::string Export() { return The<ChatScrollerController>().GetSessionTranscriptAsText(); }
    static bool IsOpen() { return The<ConversationTranscriptUI>().IsShown(); }

    Ref<Object> popup;
    Ref<VirtualList> list;
};

TEST_F(TranscriptTest, LoadsOnceFitsItsContentAndIsCopiedAsText) {
    Open();
    EXPECT_TRUE(Sees("¡Hola! ¿Te gusta el tiempo de hoy?"));
    EXPECT_GE(popup->FindDeep("Panel")->Height(), 940);
    hand.Tap("Share");
    EXPECT_THAT(Device::Clipboard(), HasSubstr("tiempo de hoy?\nAlex: Hace mucho calor.\n"));

    hand.Tap("Close");
    RunFor(0.5);
    Open();
    EXPECT_EQ(CallCount(TRANSCRIPT), 1u);
}

// Compares three shapes for each length and direction: the open popup after a resize, the same
// popup closed and opened again, and a new popup opened at the final size, which is the reference.
TEST_F(TranscriptTest, AfterTheWindowChangesShapeItHasTheShapeOfAFreshOpening) {
    // The canvas is 1600 units high in the first window and 1280 in the second. A short transcript is centred at its
    // height, and a long one reaches the margins.
    constexpr std::pair<ScreenSize, ScreenSize> RESIZES[] = {{{450, 1000}, {1280, 800}}, {{1280, 800}, {450, 1000}}};
    const auto panel = [&] {
        const Rect rect = UiSpace::ScreenRect(*popup->FindDeep("Panel"));
        return std::array{std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size.x),
                          std::lround(rect.size.y)};
    };
    const auto openAfresh = [&] {
        popup->Destroy();
        RunFrames(1);
        popup = Show("transcript/TranscriptPopup");
        Open();
    };
    const auto close = [&] {
        hand.Tap("Close");
        RunFor(0.5);
    };
    // The long transcript goes first because the edit that shortens it is never taken back.
    for (const bool isShort : {false, true}) {
        if (isShort)
            EditTranscript([](auto& transcript) { transcript.ConversationTranscripts[0].PlayerMessages.clear(); });
        for (const auto& [before, after] : RESIZES) {
            SCOPED_TRACE(fmt::format("{} transcript, {}x{} to {}x{}", isShort ? "a short" : "a long", before.width,
                                     before.height, after.width, after.height));
            Device::SetScreenSize(before);
            RunFrames(2);
            openAfresh();
            Device::SetScreenSize(after);
            RunFrames(2);
            const auto resized = panel();
            close();
            Open();
            const auto reopened = panel();
            close();
            openAfresh();
            EXPECT_EQ(resized, panel());
            EXPECT_EQ(reopened, panel());
        }
    }
}

TEST_F(TranscriptTest, OnlyTheLatestLoadIsShown) {
    tap->Delay(TRANSCRIPT, 1);
    Ask("session-1");
    RunFor(0.1);
    Open("session-20");
    RunFor(3);
    EXPECT_EQ(CallCount(TRANSCRIPT), 3u);
    EXPECT_THAT(Export(), HasSubstr("Hace mucho calor."));

    // Also when the older one is already being measured.
    Ask("session-1");
    // While rows are measured the list is far taller than any screen, so this height tells that
    // session-1 has got that far.
    WaitUntil([&] { return list->Self()->Height() > 1e6f; });
    Open("session-20");
    EXPECT_LT(list->Self()->Height(), 1280);
    EXPECT_TRUE(Sees("Hace mucho calor."));
}

TEST_F(TranscriptTest, AFailedOrEmptyLoadClosesItAndIsTriedAgain) {
    Refuse(TRANSCRIPT);
    Ask("session-20");
    RunFor(1);
    EXPECT_FALSE(IsOpen());

    EditTranscript([](auto& transcript) { transcript.ConversationTranscripts.clear(); });
    Ask("session-20");
    RunFor(1);
    EXPECT_FALSE(IsOpen());

    // Element 0 has to exist again, so this edit must take the place of the one that cleared the
    // list.
    EditTranscript([](auto& transcript) { transcript.ConversationTranscripts[0].Mission.reset(); });
    Open();
    EXPECT_TRUE(Shows("Setting/Level"));
    EXPECT_FALSE(Shows("Setting/Mission"));
}

TEST_F(TranscriptTest, TheDateOfAMessageIsThatOfTheLearnersClock) {
    const auto textOf = [](DateTime time) {
        return ChatMessageUI::GetMessageTimestampText(time, TimeSystem::TwelveHour, 2);
    };
    // Two hours are added first: 23:30 on the 13th is 1:30 on the 14th, shown without a date, and
    // 23:30 on the 12th falls on the 13th, so the text has 05/13 and not 05/12.
    EXPECT_EQ(textOf({2025, 5, 13, 23, 30}), "1:30 AM");
    EXPECT_EQ(textOf({2025, 5, 12, 23, 30}), "05/13, 1:30 AM");
}

TEST_F(TranscriptTest, QuickTapsExpandOneAfterTheOtherAndARecycledCellHoldsNothingUp) {
    Open();
    const float height = list->Content()->Height();
    const Vec2 first = hand.Reach(Part(1, "Bubble"));
    hand.TapAt(hand.Reach(Part(2, "Bubble")));
    hand.TapAt(first);
    RunFor(1);
    EXPECT_FLOAT_EQ(list->Content()->Height(), height + 2 * 85);

    TapIn(1, "Bubble", 0.1);
    // Cuts off the closing of row 1 after 0.1 s. If row 2 had to wait for an end that never comes,
    // its 85 units would stay in the height.
    list->ReloadData();
    RunFrames();
    TapIn(2, "Bubble");
    EXPECT_FLOAT_EQ(list->Content()->Height(), height);
}

TEST_F(TranscriptTest, ALateTranslationShowsOnlyOnTheMessageThatAsked) {
    // The same text everywhere means that neither the words nor their height can tell the messages
    // apart; only the Uuid can.
    EditTranscript([](auto& transcript) {
        auto& messages = transcript.ConversationTranscripts[0].CharacterMessages;
        for (auto& message : messages) message.TextWithTokenInfo = messages[0].TextWithTokenInfo;
    });
    Open();
    TapIn(1, "Bubble");
    tap->Delay(TRANSLATE, 1);
    TapIn(1, "Translate", 0);
    // This hands the cells to other rows.
    list->SetScrollPosition(list->ScrollSize());
    list->ReloadData();
    RunFor(2);

    EXPECT_TRUE(Part(1, "Translation")->IsActive());
    EXPECT_EQ(Part(1, "Words")->Height(), Part(3, "Words")->Height());
    EXPECT_EQ(ScreenTarget("Translation").Find().size(), 1u);
    EXPECT_EQ(Sent<TranslateConversationMessageDto>(TRANSLATE).back().MessageUuid, "message-20-0");
    TapIn(1, "Translate", 0.6);
    TapIn(1, "Translate", 0.6);
    EXPECT_EQ(CallCount(TRANSLATE), 2u);
}

TEST_F(TranscriptTest, RepeatsAreSlowerAndAnInterruptedReadingLeavesTheNextAlone) {
    Open();
    TapIn(3, "Bubble");
    TapIn(1, "Bubble");
    std::vector<float> lengths;
    const Ref<SpeechSynthesisController> speaker = popup->FindInChildren<SpeechSynthesisController>();
    Listen(speaker->OnSpeechPlaybackStarted,
           [&](const SpeechPlaybackInfo& info) { lengths.push_back(info.LengthInSeconds); });
    // The first two readings run to their end. The third is only started, so that the tap on row 3
    // interrupts it.
    for (int count = 0; count < 2; ++count) {
        TapIn(1, "Read");
        WaitFor(speaker->OnSpeechPlaybackFinished);
    }
    TapIn(1, "Read");
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_LT(lengths[0], lengths[1]);
    EXPECT_LT(lengths[1], lengths[2]);

    TapIn(3, "Read", 1);
    EXPECT_FALSE(Part(1, "Stop")->IsActive());
    EXPECT_TRUE(Part(3, "Stop")->IsActive());
    hand.Tap("Close");
    RunFor(0.5);
    EXPECT_FALSE(speaker->IsSpeaking());
}

TEST_F(TranscriptTest, AReadingThatNeverStartsDoesNotBlockTheNext) {
    Open();
    TapIn(1, "Bubble");
    ExpectError("");
    tap->Refuse("/speech/synthesis");
    TapIn(1, "Read", 0);
    // Waits until the speaker is free, as restoring the service earlier could let the first
    // reading succeed late and pass for the second.
    WaitUntil([&] { return !popup->FindInChildren<SpeechSynthesisController>()->IsSpeaking(); }, 120);

    tap->Restore("/speech/synthesis");
    TapIn(1, "Read");
    EXPECT_TRUE(Part(1, "Stop")->IsActive());
}

TEST_F(TranscriptTest, FeedbackThatArrivesOutOfOrderLandsBelowItsOwnMessage) {
    Open();
    // The lower row is handled first: feedback takes a row of its own, so asking for row 2 first
    // would move row 4 to index 5.
    TapIn(4, "Bubble");
    TapIn(2, "Bubble");
    tap->Delay(FEEDBACK, 2);
    TapIn(4, "AskCoach", 1.5);
    TapIn(2, "AskCoach", 1);
    // Feedback still on its way already has its row, with the name and no text.
    EXPECT_THAT(Export(), HasSubstr("Nieva en invierno.\nDrennic: \n"));
    RunFor(5);

    EXPECT_THAT(Export(),
                testing::ContainsRegex("calor.\nDrennic: [^\n]+\n[^\n]+\nAlex: Nieva en invierno.\nDrennic: [^\n]+\n"));
    EXPECT_FALSE(Shows("AskCoach"));
    EXPECT_EQ(list->TrailingSpacer()->MinHeight(), 0);
}

TEST_F(TranscriptTest, FeedbackThatEndsWhileItIsClosedIsUndoneOrLoadedAfresh) {
    Open();
    TapIn(2, "Bubble");
    const float height = list->Content()->Height();
    const auto askAndClose = [&] {
        tap->Delay(FEEDBACK, 1);
        TapIn(2, "AskCoach", 0.1);
        hand.Tap("Close");
    };
    askAndClose();
    // Set while the request is held back, so the feedback fails after the popup has closed.
    Refuse(FEEDBACK);
    RunFor(2);
    Open();
    EXPECT_FLOAT_EQ(list->Content()->Height(), height);

    askAndClose();
    RunFor(2);
    Open();
    // Three openings, two loads: the feedback that failed is undone in place, while the one that
    // arrived makes the next opening load again.
    EXPECT_EQ(CallCount(TRANSCRIPT), 2u);
    EXPECT_THAT(Export(), testing::ContainsRegex("calor.\nDrennic: [^\n]+"));
}

TEST_F(TranscriptTest, AMessageWithoutItsPartsNamesTheKindOfMessageThatNeedsThem) {
    // The base class checks first, so the error names the topmost class that lacks something:
    // metaInfoText belongs to ChatMessageUI, translateButtonUI to ChatTranslatableMessageUI and
    // readMessageButtonUI to ChatCharacterMessageUI.
    const RefusedTemplate cases[] = {
        {R"(<Object name="Bare" template="transcript/CharacterMessage">
              <ChatCharacterMessageUI metaInfoText="" translateButtonUI="" readMessageButtonUI=""/>
            </Object>)",
         "ChatMessageUI is missing required references"},
        {R"(<Object name="Bare" template="transcript/PlayerMessage">
              <ChatPlayerMessageUI translateButtonUI="" getFeedbackButtonUI=""/>
            </Object>)",
         "ChatTranslatableMessageUI is missing required references!"},
        {R"(<Object name="Bare" template="transcript/CharacterMessage"><ChatCharacterMessageUI readMessageButtonUI=""/></Object>)",
         "ChatCharacterMessageUI is missing required references"},
    };
    ExpectEachRefused(cases, [](const std::string& name) { Instantiate(name); });
}

}  // namespace
}  // namespace Velquor
