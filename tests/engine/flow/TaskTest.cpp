/*
 * Checks how coroutine tasks wait, fail, stop and share results, and how owners, events,
 * semaphores and posts work with them. Most tests start flows that add a note when they resume,
 * run some frames, and compare the notes, whose order shows what ran and when. Flows run only as
 * far as their first unfinished wait until frames are run or a source completes. A flow whose
 * owner ends is unwound, and those who await it are abandoned with it.
 */
#include "engine/Probe.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;

class TaskTest : public EngineTest {
protected:
    // Leaves a note only if the wait completes. A wait that fails, is cancelled or is abandoned
    // never reaches the second line, so a missing note is a result too.
    Task<> NoteAfter(Task<> wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    std::function<void()> Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    std::vector<std::string> notes;
};

// Takes the text by value because it is used after a wait, when a caller's temporary would be
// gone.
Task<int> FailAfterAFrame(std::string text) {
    co_await NextFrame();
    throw std::runtime_error(text);
}

Task<> Collect(Task<std::string> task, std::vector<std::string>* into) {
    into->push_back(co_await task);
}

TEST_F(TaskTest, EveryAwaiterOfATaskGetsItsResultEarlyOrLate) {
    const TaskSource<std::string> source;
    const Task<std::string> task = source.GetTask();
    std::vector<std::string> seen;
    // Two flows wait before the result exists and a third comes after it. No frame runs in
    // between, so completing the source resumes the waiting flows at once.
    Collect(task, &seen);
    Collect(task, &seen);
    source.Complete("shared");
    Collect(task, &seen);
    EXPECT_THAT(seen, ElementsAre("shared", "shared", "shared"));
    EXPECT_EQ(Await(task), "shared");
}

TEST_F(TaskTest, WaitsEndOnTheirOwnClockAndNeverInTheFrameTheyBegan) {
    NoteAfter(Task<>(), "at once");
    NoteAfter(Seconds(0), "no time");
    NoteAfter(Until([] { return true; }), "condition");
    NoteAfter(Frames(2), "frames");
    NoteAfter(Seconds(0.2f), "scaled");
    NoteAfter(RealMilliseconds(200), "real");
    EXPECT_THAT(notes, ElementsAre("at once"));

    // Scaled time stands still now, while frames and real time go on. Only the wait of 0.2 scaled
    // seconds is left over; the wait of zero seconds has nothing to wait for and ends with the
    // next frame.
    Clock::SetTimeScale(0);
    RunFor(0.2);
    EXPECT_THAT(notes, ElementsAre("at once", "no time", "condition", "frames", "real"));

    Clock::SetTimeScale(1);
    // The wait ends with the twelfth frame, as steps of a sixtieth of a second would have it:
    // eleven make 0.183 seconds, twelve make 0.2.
    RunFrames(11);
    EXPECT_EQ(notes.back(), "real");
    RunFrames(1);
    EXPECT_EQ(notes.back(), "scaled");
}

TEST_F(TaskTest, AnEndedOwnerUnwindsItsFlowAndThoseWhoAwaitIt) {
    const Ref<Probe> owner = Probe::Make("Owner");
    int polls = 0;
    // Awaits a finished task and so completes at once; the end of its owner later leaves that
    // status as it is.
    const Task<int> flow = owner->AwaitThen(Task<>(), [] {});
    // Would resume at the sixth poll, but the owner ends after the first. The last argument is
    // called even when the flow is unwound, which is how "guard" gets noted without "resumed".
    const Task<> inner = owner->AwaitThen(Until([&] { return ++polls > 5; }), Note("resumed"), Note("guard"));
    const Task<> outer = NoteAfter(WhenAll(inner, Seconds(0.1f)), "outer");
    // Settled ends however the inner task ends, so this note comes where "outer" does not.
    NoteAfter(Settled(inner), "settled");

    RunFrames(1);
    owner->Self()->DestroyNow();
    RunFor(1);

    EXPECT_THAT(notes, ElementsAre("guard", "settled"));
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(outer.Status(), TaskStatus::Abandoned);
    EXPECT_EQ(flow.Status(), TaskStatus::Completed);
}

TEST_F(TaskTest, AFlowOutlivesItsAwaiterAndCanBeHandedOn) {
    const Ref<Probe> button = Probe::Make("Button");
    // Stopping the button ends the flow that waits, not the one it waits for: "awaited" is noted
    // and "button" is not.
    button->AwaitThen(NoteAfter(Seconds(0.1f), "awaited"), Note("button"));
    // Passes the flow from the button to the test, so that StopFlows below no longer reaches it.
    button->AwaitThen(Seconds(0.1f), Note("handed on")).SetOwner(*this);
    NoteAfter(Seconds(0.1f), "stopped").Stop();
    button->StopFlows();
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("awaited", "handed on"));
}

TEST_F(TaskTest, AnOwnerMayDestroyItselfInsideAnyOfItsCallbacks) {
    Event<> event;
    using Start = std::function<void(Probe&, std::function<void()>)>;
    const Start starts[] = {
        [](Probe& probe, auto action) { probe.AwaitThen(NextFrame(), action); },
        [](Probe& probe, auto action) { probe.After(0, action); },
        [](Probe& probe, auto action) { probe.AnimateValue(0.f, 1.f, 1, [action](float) { action(); }); },
        [](Probe& probe, auto action) { probe.NewSequence().AppendCallback(action).AppendCallback(action); },
        [](Probe& probe, auto action) { probe.Post(action); },
        [&](Probe& probe, auto action) { probe.Listen(event, action); },
    };
    for (const Start& start : starts) {
        const Ref<Probe> probe = Probe::Make("Doomed");
        int calls = 0;
        // The second of each pair is still pending when the first destroys the owner.
        for (int twice = 0; twice < 2; ++twice) {
            start(*probe, [&] {
                ++calls;
                probe->Self()->DestroyNow();
            });
        }
        // Sets off the listening case; the frames run after it give the other cases time to call
        // back.
        event.Raise();
        RunFor(0.1);
        EXPECT_EQ(calls, 1);
        // The reference outlives the object and throws when it is used, instead of reaching freed
        // memory.
        EXPECT_THROW(probe->Self(), EmptyReference);
    }
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
    ExpectError("dropped");
    FailAfterAFrame("dropped");
    CancellationSource source;
    // A cancelled wait leaves neither a note nor a logged error; "dropped" is the only error this
    // test expects.
    NoteAfter(Seconds(5, source.Token()), "cancelled");
    source.Cancel();

    // Fails while nobody awaits it yet, but the task is kept, so the exception waits for the later
    // Await and is not logged.
    const Task<int> kept = FailAfterAFrame("awaited late");
    RunFor(0.1);
    EXPECT_THROW(Await(kept), std::runtime_error);
    EXPECT_THROW(Await(WhenAll(FailAfterAFrame("among others"), Seconds(1))), std::runtime_error);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TaskTest, CombinatorsAndSources) {
    // The result is the index of the task that ended first: the wait of one second, at index 1.
    EXPECT_EQ(Await(WhenAny(Seconds(2), Seconds(1))), 1);

    const double start = Clock::Time();
    // The value is there at once but is held back until half a second has passed.
    EXPECT_EQ(Await(WithMinimumDelay(CompletedTask(7), 0.5f)), 7);
    EXPECT_NEAR(Clock::Time() - start, 0.5, 1e-3);

    // The source is a temporary and dies at the end of this statement without a result, which
    // abandons its task.
    const Task<int> orphan = TaskSource<int>().GetTask();
    EXPECT_EQ(orphan.Status(), TaskStatus::Abandoned);
}

TEST_F(TaskTest, ASemaphoreSkipsAWaiterThatHasEnded) {
    // Starts with one place, which "first" takes at once. The release then passes over the stopped
    // waiter and gives the place to "third", so the count stays 0 until the second release.
    Semaphore semaphore;
    NoteAfter(semaphore.Acquire(), "first");
    NoteAfter(semaphore.Acquire(), "gone").Stop();
    NoteAfter(semaphore.Acquire(), "third");
    semaphore.Release();
    EXPECT_THAT(notes, ElementsAre("first", "third"));
    EXPECT_EQ(semaphore.CurrentCount(), 0);
    semaphore.Release();
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST_F(TaskTest, WorkersAndPostsComeBackToTheMainThread) {
    EXPECT_FALSE(Await(RunOnWorker(MainThread::IsCurrent)));
    EXPECT_THROW(Await(RunOnWorker([] { throw std::range_error("worker"); })), std::range_error);
    EXPECT_EQ(Await(ReadFileAsync("/no/such/file")), std::nullopt);

    // A post made from within a post waits for the next frame, so "second" overtakes "reposted".
    Post([this] { Post(Note("reposted")); });
    Post(Note("second"));
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("second"));
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("second", "reposted"));
}

TEST_F(TaskTest, HandlersMayChangeOrDestroyTheEventThatIsBeingRaised) {
    ExpectError("handler");
    auto event = std::make_unique<Event<int>>();
    Subscription removed;
    // This handler ends a later one, adds a new one and throws, all during the raise. The ended
    // and the added handler must not be called, and the error must not keep the rest from running.
    Listen(*event, [&] {
        removed.End();
        Listen(*event, Note("added"));
        throw std::runtime_error("handler");
    });
    removed = Listen(*event, Note("removed"));
    // Destroys the event in the middle of its raise; the handler after it still gets its value and
    // notes "4".
    Listen(*event, [&] { event.reset(); });
    Listen(*event, [&](int value) { notes.push_back(std::to_string(value)); });
    event->Raise(4);
    // Ends it a second time, with the event already gone, which must do nothing.
    removed.End();
    EXPECT_THAT(notes, ElementsAre("4"));
}

}  // namespace
}  // namespace Velquor
