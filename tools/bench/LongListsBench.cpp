// What the main thread does in each frame of a fast scroll through a very long transcript, and through very many
// bookmarks that arrive page by page. Nothing is drawn: a software rasteriser would drown the rest.

#include "FrameTimes.h"
#include "cityhome/profile/BookmarksProfileStatsUI.h"
#include "cityhome/profile/SessionEntryUI.h"
#include "engine/ui/controls/VirtualList.h"
#include "records/conversation/Transcript.h"
#include "support/app/ConversationTest.h"
#include "ui/bookmarks/BookmarksUI.h"

namespace Velquor {
namespace {

// Both sides of the conversation together; Multiply gives each side half.
constexpr int MESSAGES = 200;
// TotalPages comes from a whole-number division by PAGE_SIZE, so the page size must divide this
// evenly for the pages to hold every bookmark.
constexpr int BOOKMARKS = 2000;
constexpr float UNITS_A_FRAME = 60;
constexpr double OPENING_SECONDS = 3;

class LongList : public ConversationTest {
public:
    // No test runner drives this fixture, so the constructor calls SetUp itself, after it has
    // chosen the fixture's data.
    LongList() {
        Log::SetPrintThreshold(LogType::Error);
        fixture = "history";
        SetUp();
    }

    void OpenTranscript() {
        // The reply is edited before the popup is shown and the click raised, so that the request
        // they lead to meets the long transcript.
        EditReply<GetSessionTranscriptResponseDto>("/session/transcript", [](auto& reply) {
            auto& conversation = reply.SessionTranscript.ConversationTranscripts[0];
            Multiply(conversation.CharacterMessages);
            Multiply(conversation.PlayerMessages);
        });
        _list = Show("transcript/TranscriptPopup")->FindInChildren<VirtualList>();
        SessionEntryUI::OnSessionEntryClicked.Raise({.SessionUuid = "session-20"});
        RunFor(OPENING_SECONDS);
    }

    void OpenBookmarks() {
        EditReply<GetBookmarkListResponseDto>("/bookmark/getList", [](auto& reply) {
            reply.TotalCount = BOOKMARKS;
            reply.TotalPages = BOOKMARKS / BookmarksUI::PAGE_SIZE;
            reply.Bookmarks.clear();
            for (int index = 0; index < BookmarksUI::PAGE_SIZE; ++index) {
                // The page is part of the word, as in "palabra 2.0", so that entries of different
                // pages differ.
                const std::string word = fmt::format("palabra {}.{}", reply.CurrentPage, index);
                reply.Bookmarks.push_back({word, BookmarkType::Word, word, "the " + word, {{{}, "Noun", "N"}}});
            }
        });
        _list = Show("bookmarks/BookmarksPopup")->FindInChildren<VirtualList>();
        BookmarksProfileStatsUI::OnShowBookmarksClicked.Raise();
        RunFor(OPENING_SECONDS);
    }

    // Needs one of the Open methods first, since they set `_list`. Recording starts here, so the
    // frames spent opening the popup are not in the figures.
    void TimeScrolling(benchmark::State& state) {
        FrameTimes frames;
        for (auto _ : state) {
            // The size is read again at each step, because the list may grow as pages arrive. The
            // loop ends once the position that the list reports reaches that size.
            while (_list->ScrollPosition() < _list->ScrollSize()) {
                _list->SetScrollPosition(_list->ScrollPosition() + UNITS_A_FRAME);
                RunFrames();
            }
        }
        frames.Report(state);
        state.counters["rows"] = _list->NumberOfCells();
    }

private:
    void TestBody() override {}

    // Replaces the messages with MESSAGES / 2 copies, taking the originals in turn: with three of
    // them, copy 4 repeats original 1. There must be at least one original. Times count in minutes
    // from the first original, so they rise with the index, and the number added makes the texts
    // differ.
    static void Multiply(auto& messages) {
        const auto originals = std::exchange(messages, {});
        for (int index = 0; index < MESSAGES / 2; ++index) {
            auto& message = messages.emplace_back(originals[index % originals.size()]);
            message.CreatedAt = originals[0].CreatedAt.AddMinutes(index);
            message.TextWithTokenInfo.Text += fmt::format(" {}", index);
        }
    }

    Ref<VirtualList> _list;
};

void ScrollTranscript(benchmark::State& state) {
    LongList list;
    list.OpenTranscript();
    list.TimeScrolling(state);
}
// One iteration, because a second would find the list already at its end and scroll nothing.
BENCHMARK(ScrollTranscript)->Iterations(1)->Unit(benchmark::kMillisecond);

void ScrollBookmarks(benchmark::State& state) {
    LongList list;
    list.OpenBookmarks();
    list.TimeScrolling(state);
}
BENCHMARK(ScrollBookmarks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Velquor
